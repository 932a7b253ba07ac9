import QtQuick
import QtTest
import Daxum
import "../fixture/pointers.js" as Pointers

// Building entities by dragging them from a button into a level with a physics
// world. The button sits over the bottom right of the level; the grid is 1.
TestCase {
    id: testCase
    name: "BuildEntityButton"
    when: windowShown
    width: 480
    height: 320
    visible: true

    readonly property url towerUrl: Qt.resolvedUrl("Tower.qml")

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

    BuildEntityButton {
        id: button
        x: 400
        y: 260
        width: 40
        height: 40
        toCreateEntityTypeUrl: testCase.towerUrl
        creationProperties: ({ levelDraggingMode: true })
    }

    Flickable {
        id: flickable
        x: 400
        width: 40
        height: 200
        contentHeight: 1000

        BuildEntityButton {
            id: flickedButton
            y: 51
            width: 40
            height: 40
            toCreateEntityTypeUrl: testCase.towerUrl
        }
    }

    Component {
        id: buttonComponent
        BuildEntityButton {
            width: 40
            height: 40
        }
    }

    SignalSpy { id: pressedSpy; target: button; signalName: "pressed" }
    SignalSpy { id: releasedSpy; target: button; signalName: "released" }
    SignalSpy { id: clickedSpy; target: button; signalName: "clicked" }
    SignalSpy { id: entityPressedSpy; target: button; signalName: "entityPressed" }
    SignalSpy { id: entityReleasedSpy; target: button; signalName: "entityReleased" }
    SignalSpy { id: builtSpy; target: button; signalName: "entityWasBuilt" }

    function init() {
        for (const spy of [pressedSpy, releasedSpy, clickedSpy, entityPressedSpy, entityReleasedSpy, builtSpy])
            spy.clear()
    }

    function cleanup() {
        entityManager.removeEntitiesByFilter(["tower"])
        button.visible = true
        flickable.contentY = 0
        physicsWorld.step(1 / 60)
    }

    function towers() {
        return entityManager.getEntityArrayByType("tower")
    }

    // Presses a button (`button` unless another is given) at its centre and drags to x, y
    // of the level in small steps; the template's place and red mark before the release.
    function dragFromButton(x, y, from) {
        const pressed = from || button
        const start = pressed.mapToItem(container, pressed.width / 2, pressed.height / 2)
        mousePress(pressed, pressed.width / 2, pressed.height / 2)
        const steps = 10
        for (let i = 1; i <= steps; ++i) {
            mouseMove(container, start.x + (x - start.x) * i / steps, start.y + (y - start.y) * i / steps)
            physicsWorld.step(1 / 60)
        }
        const template = pressed.createdEntity
        const dragged = { x: template.x, y: template.y, marked: template.notAllowedRectangle.visible }
        mouseRelease(container, x, y)
        return dragged
    }

    function test_templateRestsHiddenUnderTheButton() {
        const template = button.createdEntity
        verify(template)
        verify(!template.visible)
        verify(template.preventFromRemovalFromEntityManager)
        verify(!template.collidersActive)
        verify(template.levelDraggingMode)
        verify(!template.clickingAllowed)
        verify(template.draggingAllowed)
        compare(template.x, 420)
        compare(template.y, 280)
        compare(template.selectionMouseArea.width, 40)
        compare(template.selectionMouseArea.x, -20)
        // Neither stored with a level nor among its entities.
        verify(!(template.entityId in entityManager.storeEntitiesAsJson()))
    }

    function test_pressShowsTheTemplate_data() {
        return Pointers.inputs
    }

    function test_pressShowsTheTemplate(data) {
        const template = button.createdEntity
        const pointer = Pointers.pointer(testCase, button, data.input)
        pointer.press(20, 20)
        verify(template.visible)
        compare(template.x, 420)
        compare(template.y, 280 + data.offsetY)
        compare(entityPressedSpy.count, 1)
        pointer.release(20, 20)
        verify(!template.visible)
        compare(template.y, 280)
        compare(builtSpy.count, 0)
    }

    function test_freePlaceBuildsOneEntity() {
        const template = button.createdEntity
        const dragged = dragFromButton(200, 150)
        compare(builtSpy.count, 1)
        compare(entityReleasedSpy.count, 1)
        const built = entityManager.getEntityById(builtSpy.signalArguments[0][0])
        verify(built)
        verify(built !== template)
        // Pressed at the button's centre and moved with the pointer, a step behind it.
        verify(dragged.x >= 200 && dragged.x < 250 && dragged.y >= 150 && dragged.y < 180, dragged)
        compare(built.x, dragged.x)
        compare(built.y, dragged.y)
        verify(built.visible)
        verify(built.collidersActive)
        verify(built.levelDraggingMode)
        verify(!built.preventFromRemovalFromEntityManager)
        verify(built.entityId in entityManager.storeEntitiesAsJson())

        verify(!template.visible)
        compare(template.x, 420)
        compare(template.y, 280)

        entityManager.removeEntityById(built.entityId)
        compare(entityManager.getEntityById(builtSpy.signalArguments[0][0]), undefined)
    }

    function test_refusedPlaceBuildsNothing_data() {
        return [
            { tag: "onto an entity", obstacle: true, x: 200, y: 150 },
            { tag: "outside the level", obstacle: false, x: 470, y: 100 }
        ]
    }

    function test_refusedPlaceBuildsNothing(data) {
        if (data.obstacle)
            entityManager.createEntityFromUrlWithProperties(towerUrl, { x: data.x, y: data.y })
        physicsWorld.step(1 / 60)
        const before = towers().length
        // Beyond the right edge: the drag holds the template on the level's last place,
        // and the pointer is beside the level.
        dragFromButton(data.x + (data.obstacle ? 0 : 100), data.y)
        compare(builtSpy.count, 0)
        compare(entityReleasedSpy.count, 1)
        compare(towers().length, before)
        verify(!button.createdEntity.visible)
        compare(button.createdEntity.x, 420)
    }

    // On a grid of 16 a tower 32 wide has its last place 16 short of the level's right
    // edge. Dragged past it, the template waits there, wholly inside the level: built
    // there while the pointer is over the level, refused while it is beside it.
    function test_dragPastTheLastPlace_data() {
        return [
            { tag: "over the level", x: 476, built: true },
            { tag: "beside the level", x: 500, built: false }
        ]
    }

    function test_dragPastTheLastPlace(data) {
        const gridded = createTemporaryObject(buttonComponent, testCase, {
            x: 440, y: 260, toCreateEntityTypeUrl: towerUrl, creationProperties: { gridSize: 16, colliderSize: 32 }
        })
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"entityWasBuilt\" }", testCase)
        spy.target = gridded
        const before = towers().length
        const dragged = dragFromButton(data.x, 150, gridded)
        compare(dragged.x, 464)
        compare(dragged.marked, !data.built)
        compare(spy.count, data.built ? 1 : 0)
        compare(towers().length, before + (data.built ? 1 : 0))
        if (data.built) {
            const built = entityManager.getEntityById(spy.signalArguments[0][0])
            compare(built.x, 464)
            compare(built.y, 16 * Math.round(dragged.y / 16))
        }
        verify(!gridded.createdEntity.visible)
    }

    function test_clickBuildsNothing() {
        mouseClick(button, 20, 20)
        compare(pressedSpy.count, 1)
        compare(releasedSpy.count, 1)
        compare(clickedSpy.count, 1)
        compare(entityReleasedSpy.count, 0)
        compare(builtSpy.count, 0)
        verify(!button.createdEntity.visible)
        compare(button.createdEntity.x, 420)
        compare(button.createdEntity.y, 280)
        compare(button.createdEntity.entityState, "")
    }

    function test_hiddenButtonsTemplateIsNotDraggable() {
        button.visible = false
        verify(!button.createdEntity.draggingAllowed)
        button.visible = true
        verify(button.createdEntity.draggingAllowed)
    }

    // A finger's press shows the template 70 above the button's centre, on the level's
    // first place at the top (1 on a grid of 1): the drag cannot move it further up, so
    // an upward flick takes the touch.
    function test_flickStealingTheTouchBuildsNothing() {
        const template = flickedButton.createdEntity
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"entityWasBuilt\" }", testCase)
        spy.target = flickedButton
        const before = towers().length
        const rest = flickedButton.mapToItem(container, 20, 20)
        const finger = Pointers.pointer(testCase, flickedButton, "touch")
        finger.press(20, 20)
        verify(template.visible)
        compare(template.y, 1)
        // A finger has to go further than a mouse before the flickable takes it; the
        // window passes its moves on with its next frame.
        for (let i = 1; i <= 20; ++i)
            finger.move(20, 70 - 5 * i, flickable)
        tryVerify(() => flickable.contentY > 0)
        verify(!template.visible)
        compare(template.entityState, "")
        compare(template.x, rest.x)
        compare(template.y, rest.y)
        finger.release(20, -30, flickable)
        compare(spy.count, 0)
        compare(towers().length, before)
        verify(!template.visible)
    }

    function test_typeKnownToTheManagerByName() {
        const named = createTemporaryObject(buttonComponent, testCase, { toCreateEntityTypeString: "tower",
                                                                         variationType: "cannon" })
        verify(named.createdEntity)
        compare(named.createdEntity.entityType, "tower")
        compare(named.createdEntity.variationType, "cannon")
    }

    function test_withoutTypeNoTemplate() {
        const untyped = createTemporaryObject(buttonComponent, testCase)
        verify(!untyped.createdEntity)
    }

    function test_destroyedButtonRemovesItsTemplate() {
        const temporary = createTemporaryObject(buttonComponent, testCase, { toCreateEntityTypeUrl: towerUrl })
        const templateId = temporary.createdEntity.entityId
        verify(entityManager.getEntityById(templateId))
        temporary.destroy()
        tryVerify(() => entityManager.getEntityById(templateId) === undefined)
    }
}
