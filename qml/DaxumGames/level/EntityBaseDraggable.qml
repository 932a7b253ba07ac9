import QtQuick
import Daxum

// An entity that a player places while editing a level: a click selects it, a drag
// moves it. While dragged by a finger it is shifted by `dragOffset` so that the finger
// does not hide it (a mouse pointer hides nothing: there is no shift), its place is snapped to the grid, a slightly smaller copy of its collider
// tests for overlap with other fixtures and a red rectangle shows when the place is
// not allowed. The drag keeps it on the level's places: past the last place it waits
// on that place, and while the pointer is outside the level the place is refused. On
// release it settles on the snapped place when building is allowed there, else it goes
// back to where the drag began; so it does when the drag ends without a release.
EntityBase {
    id: draggable

    readonly property var _scene: typeof scene !== "undefined" ? scene : null
    readonly property var _entityContainer: typeof entityManager !== "undefined" && entityManager
                                            ? entityManager.entityContainer : null

    property bool inLevelEditingMode: _scene ? _scene.state === "levelEditing" : true
    property bool clickingAllowed: inLevelEditingMode
    property bool draggingAllowed: inLevelEditingMode
    property real levelWidth: _entityContainer && _entityContainer.width ? _entityContainer.width : 10000
    property real levelHeight: _entityContainer && _entityContainer.height ? _entityContainer.height : 10000
    property point dragOffset: Qt.point(0, -70)
    property bool delayDragOffset: false
    property alias selectionMouseArea: selectionMouseArea
    property var colliderComponent
    property real gridSize: _scene ? _scene.gridSize : 1
    property int colliderSize: Math.trunc(gridSize)
    property bool ignoreBounds: false
    property bool forbidBuild: false
    readonly property bool allowedToBuild: !__collidingWithOtherTowers && !forbidBuild
                                           && (ignoreBounds || (!__outOfBoundsX && !__outOfBoundsY
                                                                && !__pointerOutsideLevel))
    property bool showRectangleWhenBuildingNotAllowed: true
    property alias notAllowedRectangle: notAllowedRectangle
    property int colliderCategoriesWhileDragged: Box.All
    property int colliderCollidesWithWhileDragged: Box.All
    property string entityState: ""
    property alias opacityChangeItemWhileSelected: selection.opacityChangeItem
    property alias entitySelection: selection

    property int __collidingObstacles: 0
    property bool __collidingWithOtherTowers: false
    property bool __outOfBoundsX: false
    property bool __outOfBoundsY: false
    property bool __entityPositionChanged: false
    // Whether the press that drags the entity came from a touch screen.
    property bool __pressedByTouch: false
    readonly property point __appliedDragOffset: __pressedByTouch ? dragOffset : Qt.point(0, 0)
    property point __initialEntityPosition
    property bool __initialColliderTestingOnlyMode: false
    readonly property real __towerSizeInGridsHalf: colliderSize / (2 * gridSize)
    readonly property real __maxX: levelWidth / gridSize - __towerSizeInGridsHalf
    readonly property real __maxY: levelHeight / gridSize - __towerSizeInGridsHalf
    // The limits of a drag by the pointer (of this entity's mouse area and of a build
    // button's): the first and last places inside the level, so that a dragged entity
    // never stands half outside it.
    readonly property real __firstPlace: gridSize * Math.ceil(__towerSizeInGridsHalf)
    readonly property real __dragMinimumX: ignoreBounds ? -Number.MAX_VALUE : __firstPlace
    readonly property real __dragMaximumX: ignoreBounds ? Number.MAX_VALUE : gridSize * Math.floor(__maxX)
    readonly property real __dragMinimumY: ignoreBounds ? -Number.MAX_VALUE : __firstPlace
    readonly property real __dragMaximumY: ignoreBounds ? Number.MAX_VALUE : gridSize * Math.floor(__maxY)
    // The pointer that drags the entity has left the level (it is over what lies beside
    // it): the entity waits on the level's edge, and there it may not be placed.
    property bool __pointerOutsideLevel: false
    property real __snappedX: 0
    property real __snappedY: 0
    // The item the test collider follows: the snapped pose while dragged, else the entity.
    property Item __testColliderOwner: draggable

    signal entityPressed()
    signal entityReleased()
    signal entityClicked()
    signal entityPressAndHold()
    signal beginContactWhileDragged(var other)
    signal endContactWhileDragged(var other)

    function pressEntity(mouseX, mouseY) {
        if (!draggingAllowed) {
            console.debug("EntityBaseDraggable: selectionMouseArea was pressed, but dragging is not allowed")
            return
        }
        __entityPositionChanged = false
        startDraggingFromScenePosition(mapToItem(parent, mouseX, mouseY))
    }

    function startDraggingFromScenePosition(scenePosition) {
        __followPointer(scenePosition)
        __collidingObstacles = 0
        __collidingWithOtherTowers = false
        entityState = "entityDragged"
        __initialEntityPosition = Qt.point(x, y)
        x = scenePosition.x + __appliedDragOffset.x
        y = scenePosition.y + __appliedDragOffset.y
        // A move to the same place reports no change; the snapped pose is set anyway.
        _snapX()
        _snapY()
        if (colliderComponent) {
            __initialColliderTestingOnlyMode = colliderComponent.collisionTestingOnlyMode
            colliderComponent.collisionTestingOnlyMode = true
            __testColliderOwner = snappedPose
        }
        entityPressed()
    }

    // Where the pointer that drags the entity is, in the entity container.
    function __followPointer(position) {
        __pointerOutsideLevel = position.x < 0 || position.x > levelWidth
                                || position.y < 0 || position.y > levelHeight
    }

    function changeEntityPosition() {
        __entityPositionChanged = true
    }

    function releaseEntity() {
        if (!draggingAllowed) {
            console.debug("EntityBaseDraggable: selectionMouseArea was released, but dragging is not allowed")
            return
        }
        const dragBegan = entityState === "entityDragged"
        entityState = ""
        if (allowedToBuild && __entityPositionChanged) {
            x = __snappedX
            y = __snappedY
        } else if (dragBegan) {
            x = __initialEntityPosition.x
            y = __initialEntityPosition.y
        }
        if (colliderComponent) {
            __testColliderOwner = draggable
            colliderComponent.collisionTestingOnlyMode = __initialColliderTestingOnlyMode
        }
        entityReleased()
    }

    // The drag ended without a release: the window lost the pointer (it was deactivated)
    // or another item took it. The entity goes back to where the drag began instead of
    // staying where the pointer had left it, unsnapped and maybe outside the level.
    function cancelEntityDrag() {
        __entityPositionChanged = false
        releaseEntity()
    }

    function clickEntity() {
        if (!clickingAllowed) {
            console.debug("EntityBaseDraggable: selectionMouseArea was clicked, but clicking is not allowed")
            return
        }
        entityClicked()
    }

    // The grid index of a position, halves rounded upwards.
    function _gridIndex(position) {
        return Math.floor(position / gridSize + 0.5)
    }

    function _snapX() {
        const index = _gridIndex(x)
        __outOfBoundsX = index < __towerSizeInGridsHalf || index > __maxX
        __snappedX = gridSize * index
    }

    function _snapY() {
        const index = _gridIndex(y)
        __outOfBoundsY = index < __towerSizeInGridsHalf || index > __maxY
        __snappedY = gridSize * index
    }

    // The entity's own fixtures move with it and would count as an overlap.
    function _isOwnFixture(fixture) {
        const body = fixture.getBody()
        return !!body && body.target === draggable
    }

    onEntityClicked: {
        entityState = "entitySelected"
        console.debug("EntityBaseDraggable: entityClicked")
    }

    Connections {
        target: draggable
        enabled: draggable.entityState === "entityDragged"
        function onXChanged() { draggable._snapX() }
        function onYChanged() { draggable._snapY() }
    }

    MouseArea {
        id: selectionMouseArea

        enabled: draggable.clickingAllowed || draggable.draggingAllowed
        drag.target: draggable.draggingAllowed ? draggable : null
        drag.minimumX: draggable.__dragMinimumX
        drag.maximumX: draggable.__dragMaximumX
        drag.minimumY: draggable.__dragMinimumY
        drag.maximumY: draggable.__dragMaximumY

        function pressAt(mouseX, mouseY) {
            const point = mapToItem(draggable, mouseX, mouseY)
            draggable.pressEntity(point.x, point.y)
        }

        onPressed: mouse => {
            draggable.__pressedByTouch = mouse.source !== Qt.MouseEventNotSynthesized
            if (!draggable.delayDragOffset)
                pressAt(mouse.x, mouse.y)
        }
        onPositionChanged: mouse => {
            draggable.__followPointer(mapToItem(draggable.parent, mouse.x, mouse.y))
            if (drag.active && draggable.delayDragOffset) {
                draggable.x += draggable.__appliedDragOffset.x
                draggable.y += draggable.__appliedDragOffset.y
            }
            draggable.changeEntityPosition()
        }
        onReleased: draggable.releaseEntity()
        onCanceled: draggable.cancelEntityDrag()
        onClicked: draggable.clickEntity()
        onPressAndHold: draggable.entityPressAndHold()
    }

    Connections {
        target: selectionMouseArea.drag
        function onActiveChanged() {
            if (selectionMouseArea.drag.active && draggable.delayDragOffset)
                selectionMouseArea.pressAt(selectionMouseArea.mouseX, selectionMouseArea.mouseY)
        }
    }

    // Where the entity would settle: follows the entity, and holds the snapped
    // position while it is dragged.
    Item {
        id: snappedPose
        property bool collidersActive: true
        x: draggable.entityState === "entityDragged" ? draggable.__snappedX : draggable.x
        y: draggable.entityState === "entityDragged" ? draggable.__snappedY : draggable.y
        width: draggable.width
        height: draggable.height
        rotation: draggable.rotation
        visible: false
    }

    Loader {
        id: testCollider
        z: 4
        sourceComponent: {
            switch (draggable.colliderComponent ? draggable.colliderComponent.colliderType : "") {
            case "box": return boxTestCollider
            case "circle": return circleTestCollider
            case "polygon": return polygonTestCollider
            default: return null
            }
        }
    }

    Connections {
        target: testCollider.item ? testCollider.item.fixture : null
        enabled: draggable.entityState === "entityDragged"
        function onBeginContact(other) {
            if (draggable._isOwnFixture(other))
                return
            draggable.__collidingObstacles++
            if (draggable.__collidingObstacles > 0)
                draggable.__collidingWithOtherTowers = true
            draggable.beginContactWhileDragged(other)
        }
        function onEndContact(other) {
            if (draggable._isOwnFixture(other))
                return
            draggable.__collidingObstacles--
            if (draggable.__collidingObstacles <= 0)
                draggable.__collidingWithOtherTowers = false
            draggable.endContactWhileDragged(other)
        }
    }

    Component {
        id: boxTestCollider
        BoxCollider {
            owningEntity: draggable.__testColliderOwner
            active: draggable.inLevelEditingMode
            collisionTestingOnlyMode: true
            categories: draggable.colliderCategoriesWhileDragged
            collidesWith: draggable.colliderCollidesWithWhileDragged
            x: draggable.colliderComponent.x + 1
            y: draggable.colliderComponent.y + 1
            width: draggable.colliderComponent.width - 2
            height: draggable.colliderComponent.height - 2
        }
    }

    Component {
        id: circleTestCollider
        CircleCollider {
            owningEntity: draggable.__testColliderOwner
            active: draggable.inLevelEditingMode
            collisionTestingOnlyMode: true
            categories: draggable.colliderCategoriesWhileDragged
            collidesWith: draggable.colliderCollidesWithWhileDragged
            x: draggable.colliderComponent.x
            y: draggable.colliderComponent.y
            radius: draggable.colliderComponent.radius - 1
        }
    }

    Component {
        id: polygonTestCollider
        PolygonCollider {
            owningEntity: draggable.__testColliderOwner
            active: draggable.inLevelEditingMode
            collisionTestingOnlyMode: true
            categories: draggable.colliderCategoriesWhileDragged
            collidesWith: draggable.colliderCollidesWithWhileDragged
            x: draggable.colliderComponent.x
            y: draggable.colliderComponent.y
            vertices: draggable.colliderComponent.vertices
        }
    }

    Rectangle {
        id: notAllowedRectangle
        color: "red"
        opacity: 0.5
        z: 5
        width: draggable.colliderComponent ? draggable.colliderComponent.width : 0
        height: draggable.colliderComponent ? draggable.colliderComponent.height : 0
        x: -width / 2
        y: -height / 2
        visible: draggable.showRectangleWhenBuildingNotAllowed && draggable.entityState === "entityDragged"
                 && !draggable.allowedToBuild
    }

    EntitySelection {
        id: selection
        state: draggable.entityState === "entitySelected" ? "selected" : ""
    }
}
