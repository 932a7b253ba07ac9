import QtQuick
import QtTest
import Daxum
import "../fixture/pointers.js" as Pointers

// Dragging entities while editing a level: snapping, level bounds, overlaps with
// other entities in a physics world, and the mouse. The test file declares an
// entity manager but no scene, so editing is on and the grid is 1 unless a case
// sets one.
TestCase {
    id: testCase
    name: "EntityBaseDraggable"
    when: windowShown
    width: 480
    height: 320
    visible: true

    Item {
        id: container
        anchors.fill: parent
    }

    EntityManager {
        id: entityManager
        entityContainer: container
    }

    PhysicsWorld {
        id: physicsWorld
        running: false
    }

    Component {
        id: towerComponent
        Tower {}
    }

    Component {
        id: colliderlessComponent
        EntityBaseDraggable {
            entityType: "marker"
        }
    }

    // The same 32 × 32 foundation centred on the origin as a circle and as a polygon.
    Component {
        id: roundTowerComponent
        EntityBaseDraggable {
            entityType: "roundTower"
            width: 32
            height: 32
            colliderComponent: circle
            CircleCollider {
                id: circle
                x: -16
                y: -16
                radius: 16
            }
        }
    }

    Component {
        id: polygonTowerComponent
        EntityBaseDraggable {
            entityType: "polygonTower"
            width: 32
            height: 32
            colliderComponent: polygon
            PolygonCollider {
                id: polygon
                vertices: [Qt.point(-16, -16), Qt.point(16, -16), Qt.point(16, 16), Qt.point(-16, 16)]
            }
        }
    }

    Component {
        id: sceneComponent
        LevelEditingScene {}
    }

    SignalSpy { id: pressedSpy; signalName: "entityPressed" }
    SignalSpy { id: releasedSpy; signalName: "entityReleased" }
    SignalSpy { id: clickedSpy; signalName: "entityClicked" }

    function createEntity(component, properties) {
        const entityId = entityManager.createEntityFromComponentWithProperties(component, properties)
        return entityManager.getEntityById(entityId)
    }

    function createTower(properties) {
        return createEntity(towerComponent, properties)
    }

    function step() {
        physicsWorld.step(1 / 60)
    }

    function pointer(input) {
        return Pointers.pointer(testCase, container, input)
    }

    // Presses the entity where it stands and moves it, as a drag does, to x, y.
    function dragTo(entity, x, y) {
        entity.pressEntity(0, 0)
        entity.x = x
        entity.y = y
        entity.changeEntityPosition()
        step()
    }

    function cleanup() {
        entityManager.removeAllEntities()
        step()
    }

    function test_positionSnapsToTheGrid_data() {
        return [
            { tag: "1.5625 grids up", gridSize: 16, x: 25, snappedX: 32 },
            { tag: "1.25 grids down", gridSize: 16, x: 20, snappedX: 16 },
            { tag: "half a grid up", gridSize: 16, x: 24, snappedX: 32 },
            { tag: "grid 1 rounds down", gridSize: 1, x: 20.4, snappedX: 20 },
            { tag: "grid 1 rounds up", gridSize: 1, x: 20.6, snappedX: 21 }
        ]
    }

    function test_positionSnapsToTheGrid(data) {
        const tower = createTower({ x: 100, y: 200, gridSize: data.gridSize })
        dragTo(tower, data.x, 150)
        compare(tower.__snappedX, data.snappedX)
        // The entity itself follows the pointer until it is released.
        compare(tower.x, data.x)
        verify(tower.allowedToBuild)
        tower.releaseEntity()
        compare(tower.x, data.snappedX)
    }

    function test_levelBounds_data() {
        return [
            { tag: "x 8 is grid 1", x: 8, y: 160, allowed: true, settledX: 16 },
            { tag: "x 7 is grid 0", x: 7, y: 160, allowed: false, settledX: 100 },
            { tag: "x 472 is grid 30", x: 472, y: 160, allowed: false, settledX: 100 },
            { tag: "x 463 is grid 29", x: 463, y: 160, allowed: true, settledX: 464 },
            { tag: "y 7 is grid 0", x: 240, y: 7, allowed: false, settledX: 100 },
            { tag: "y 312 is grid 20", x: 240, y: 312, allowed: false, settledX: 100 }
        ]
    }

    function test_levelBounds(data) {
        const tower = createTower({ x: 100, y: 200, gridSize: 16, colliderSize: 32 })
        compare(tower.levelWidth, 480)
        compare(tower.levelHeight, 320)
        dragTo(tower, data.x, data.y)
        compare(tower.allowedToBuild, data.allowed)
        compare(tower.notAllowedRectangle.visible, !data.allowed)
        tower.releaseEntity()
        compare(tower.x, data.settledX)
        compare(tower.notAllowedRectangle.visible, false)
    }

    function test_overlapsAreCounted() {
        createTower({ x: 200, y: 100 })
        createTower({ x: 240, y: 100 })
        const tower = createTower({ x: 100, y: 250 })
        step()
        // Over both obstacles, then over the second only: still forbidden.
        dragTo(tower, 220, 100)
        verify(!tower.allowedToBuild)
        verify(tower.notAllowedRectangle.visible)
        tower.x = 256
        step()
        verify(!tower.allowedToBuild)
        tower.x = 320
        step()
        verify(tower.allowedToBuild)
        verify(!tower.notAllowedRectangle.visible)
        tower.releaseEntity()
        compare(tower.x, 320)
        compare(tower.y, 100)
    }

    function test_droppedOntoAnotherEntityGoesBack() {
        createTower({ x: 200, y: 100 })
        const tower = createTower({ x: 100, y: 250 })
        step()
        dragTo(tower, 210, 110)
        verify(!tower.allowedToBuild)
        tower.releaseEntity()
        compare(tower.x, 100)
        compare(tower.y, 250)
        compare(tower.entityState, "")
    }

    // An entity dragged at once after its creation meets its own collider only then.
    function test_ownColliderIsNoObstacle() {
        const tower = createTower({ x: 100, y: 250 })
        dragTo(tower, 300, 150)
        step()
        verify(tower.allowedToBuild)
        tower.releaseEntity()
        compare(tower.x, 300)
        compare(tower.y, 150)
    }

    function test_ownColliderOnlyTestsWhileDragged() {
        const tower = createTower({ x: 100, y: 250 })
        verify(!tower.collider.collisionTestingOnlyMode)
        tower.pressEntity(0, 0)
        verify(tower.collider.collisionTestingOnlyMode)
        tower.releaseEntity()
        verify(!tower.collider.collisionTestingOnlyMode)
    }

    // The overlap test follows the collider's shape; box and circle are one smaller
    // so that neighbours may stand edge to edge.
    function test_colliderShapes_data() {
        return [
            { tag: "box on a neighbour", component: towerComponent, x: 224, allowed: false },
            { tag: "box edge to edge", component: towerComponent, x: 232, allowed: true },
            { tag: "box apart", component: towerComponent, x: 300, allowed: true },
            { tag: "circle on a neighbour", component: roundTowerComponent, x: 224, allowed: false },
            { tag: "circle edge to edge", component: roundTowerComponent, x: 232, allowed: true },
            { tag: "circle apart", component: roundTowerComponent, x: 300, allowed: true },
            { tag: "polygon on a neighbour", component: polygonTowerComponent, x: 224, allowed: false },
            { tag: "polygon apart", component: polygonTowerComponent, x: 300, allowed: true }
        ]
    }

    function test_colliderShapes(data) {
        createEntity(data.component, { x: 200, y: 100 })
        const dragged = createEntity(data.component, { x: 100, y: 250 })
        step()
        dragTo(dragged, data.x, 100)
        step()
        compare(dragged.allowedToBuild, data.allowed)
        compare(dragged.notAllowedRectangle.width, 32)
        dragged.releaseEntity()
        compare(dragged.x, data.allowed ? data.x : 100)
    }

    function test_gameRules_data() {
        return [
            { tag: "forbidden on a free place", properties: { forbidBuild: true }, x: 300, y: 150, allowed: false },
            { tag: "bounds ignored outside", properties: { ignoreBounds: true }, x: 2, y: 150, allowed: true },
            { tag: "bounds ignored on an entity", properties: { ignoreBounds: true }, x: 200, y: 100, allowed: false }
        ]
    }

    function test_gameRules(data) {
        createTower({ x: 200, y: 100 })
        const properties = Object.assign({ x: 100, y: 250, gridSize: 16, colliderSize: 32 }, data.properties)
        const tower = createTower(properties)
        step()
        dragTo(tower, data.x, data.y)
        compare(tower.allowedToBuild, data.allowed)
    }

    function test_pressWithoutMoveStays_data() {
        return Pointers.inputs
    }

    function test_pressWithoutMoveStays(data) {
        const tower = createTower({ x: 100, y: 250, gridSize: 16 })
        const input = pointer(data.input)
        pressedSpy.target = tower
        releasedSpy.target = tower
        clickedSpy.target = tower
        pressedSpy.clear()
        releasedSpy.clear()
        clickedSpy.clear()
        input.press(100, 250)
        compare(tower.y, 250 + data.offsetY)
        compare(tower.x, 100)
        compare(tower.entityState, "entityDragged")
        input.release(100, 250)
        compare(tower.x, 100)
        compare(tower.y, 250)
        compare(pressedSpy.count, 1)
        compare(releasedSpy.count, 1)
        compare(clickedSpy.count, 1)
        compare(tower.entityState, "entitySelected")
        compare(tower.entitySelection.state, "selected")
    }

    function test_mouseDragSettlesOnTheSnappedPlace() {
        const tower = createTower({ x: 100, y: 250, gridSize: 16 })
        mousePress(container, 100, 250)
        for (let i = 1; i <= 10; ++i)
            mouseMove(container, 100 + 10 * i, 250 - 5 * i)
        step()
        const dragged = Qt.point(tower.x, tower.y)
        // Moved with the pointer, 50 up, from the press place under it.
        verify(dragged.x > 160, dragged.x)
        verify(dragged.y < 250 && dragged.y > 190, dragged.y)
        mouseRelease(container, 200, 200)
        compare(tower.x, 16 * Math.round(dragged.x / 16))
        compare(tower.y, 16 * Math.round(dragged.y / 16))
        compare(tower.entityState, "")
    }

    // With a grid of 16 and a foundation of 32 the places run from 16 to 464 across the
    // level of 480. A drag holds the entity on them: past the last one it waits on it,
    // wholly inside the level, and settles there; with the pointer beside the level it is
    // refused there and goes back.
    function test_mouseDragKeepsTheEntityOnTheLevelsPlaces_data() {
        return [
            { tag: "past the last place", toX: 476, draggedX: 464, allowed: true, settledX: 464 },
            { tag: "past the first place", toX: 4, draggedX: 16, allowed: true, settledX: 16 },
            { tag: "the pointer beside the level", toX: 500, draggedX: 464, allowed: false, settledX: 100 }
        ]
    }

    function test_mouseDragKeepsTheEntityOnTheLevelsPlaces(data) {
        const tower = createTower({ x: 100, y: 250, gridSize: 16, colliderSize: 32 })
        mousePress(container, 100, 250)
        // Past the drag threshold upwards: from there on the entity follows the pointer
        // across exactly.
        mouseMove(container, 100, 230)
        for (let i = 1; i <= 10; ++i)
            mouseMove(container, 100 + (data.toX - 100) * i / 10, 230)
        step()
        compare(tower.x, data.draggedX)
        compare(tower.allowedToBuild, data.allowed)
        compare(tower.notAllowedRectangle.visible, !data.allowed)
        mouseRelease(container, data.toX, 230)
        compare(tower.x, data.settledX)
        compare(tower.y, data.allowed ? 256 : 250)
    }

    // A press that ends without a release, as when the window is deactivated mid-drag
    // (hiding the mouse area ends the press the same way), leaves the entity neither
    // dragged nor where the pointer had taken it: past the edge it stood half outside
    // the level, and a save stored it there.
    function test_canceledDragGoesBack_data() {
        return [
            { tag: "past the level's right edge", toX: 560, draggedX: 464 },
            { tag: "on a free place", toX: 300, draggedX: 280 }
        ]
    }

    function test_canceledDragGoesBack(data) {
        const tower = createTower({ x: 100, y: 250, gridSize: 16, colliderSize: 32 })
        releasedSpy.target = tower
        releasedSpy.clear()
        mousePress(container, 100, 250)
        for (let i = 1; i <= 10; ++i)
            mouseMove(container, 100 + (data.toX - 100) * i / 10, 250)
        compare(tower.x, data.draggedX)
        tower.selectionMouseArea.visible = false
        tower.selectionMouseArea.visible = true
        compare(tower.entityState, "")
        compare(tower.x, 100)
        compare(tower.y, 250)
        verify(!tower.notAllowedRectangle.visible)
        compare(releasedSpy.count, 1)
        mouseRelease(container, data.toX, 250)
        compare(tower.x, 100)
    }

    function test_delayedOffsetAppliesOnceTheDragStarts_data() {
        return Pointers.inputs
    }

    function test_delayedOffsetAppliesOnceTheDragStarts(data) {
        const tower = createTower({ x: 100, y: 250, delayDragOffset: true })
        const input = pointer(data.input)
        input.press(100, 250)
        compare(tower.y, 250)
        compare(tower.entityState, "")
        for (let i = 1; i <= 20; ++i)
            input.move(100 + 10 * i, 250)
        // The window passes a finger's moves on with its next frame.
        tryVerify(() => tower.x > 160, 5000, "x " + tower.x)
        compare(tower.entityState, "entityDragged")
        compare(tower.y, 250 + data.offsetY)
        input.release(300, 250)
        compare(tower.y, 250 + data.offsetY)
    }

    function test_noDraggingWhenNotAllowed() {
        const tower = createTower({ x: 100, y: 250, draggingAllowed: false })
        tower.pressEntity(0, 0)
        compare(tower.entityState, "")
        compare(tower.y, 250)
        mousePress(container, 100, 250)
        for (let i = 1; i <= 10; ++i)
            mouseMove(container, 100 + 10 * i, 250)
        mouseRelease(container, 200, 250)
        compare(tower.x, 100)
        compare(tower.y, 250)
    }

    function test_withoutSceneEditingIsOnAndGridIsOne() {
        const tower = createTower({ x: 100, y: 250 })
        verify(tower.inLevelEditingMode)
        verify(tower.draggingAllowed)
        compare(tower.gridSize, 1)
        compare(tower.colliderSize, 1)
    }

    function test_sceneSwitchesEditingAndSetsTheGrid() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        const tower = scene.tower
        compare(tower.gridSize, 8)
        verify(!tower.inLevelEditingMode)
        verify(!tower.draggingAllowed)
        verify(!tower.selectionMouseArea.enabled)
        scene.state = "levelEditing"
        verify(tower.inLevelEditingMode)
        verify(tower.clickingAllowed)
        verify(tower.selectionMouseArea.enabled)
    }

    function test_withoutColliderNoOverlap() {
        createTower({ x: 200, y: 100 })
        const marker = createEntity(colliderlessComponent, { x: 100, y: 250 })
        step()
        dragTo(marker, 200, 100)
        step()
        verify(marker.allowedToBuild)
        compare(marker.notAllowedRectangle.width, 0)
        compare(marker.notAllowedRectangle.height, 0)
        marker.releaseEntity()
        compare(marker.x, 200)
    }
}
