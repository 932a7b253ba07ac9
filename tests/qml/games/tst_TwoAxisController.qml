import QtQuick
import QtTest
import Daxum

// Keys forwarded from the focused item to the controller: axes, pressed states and
// action signals.
TestCase {
    id: testCase
    name: "TwoAxisController"
    when: windowShown
    visible: true

    Component {
        id: playerComponent
        Item {
            property alias controller: controller
            property alias focusItem: focusItem
            property int keysReachingParent: 0
            Keys.onPressed: event => keysReachingParent++

            Item {
                id: focusItem
                focus: true
                Keys.forwardTo: [controller]
            }

            TwoAxisController {
                id: controller
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function actions(spy) {
        return spy.signalArguments.map(args => args[0])
    }

    function createPlayer() {
        const player = createTemporaryObject(playerComponent, testCase)
        player.focusItem.forceActiveFocus()
        return player
    }

    // Each step: press or release a key, then the axes and pressed states.
    function test_axesFollowKeys_data() {
        return [
            { tag: "left, right, release left, release right", steps: [
                    { press: Qt.Key_Left, x: -1, y: 0, left: true, right: false },
                    { press: Qt.Key_Right, x: 1, y: 0, left: true, right: true },
                    { release: Qt.Key_Left, x: 1, y: 0, left: false, right: true },
                    { release: Qt.Key_Right, x: 0, y: 0, left: false, right: false }] },
            { tag: "up and down", steps: [
                    { press: Qt.Key_Up, x: 0, y: 1, left: false, right: false },
                    { press: Qt.Key_Down, x: 0, y: -1, left: false, right: false },
                    { release: Qt.Key_Down, x: 0, y: 0, left: false, right: false },
                    { release: Qt.Key_Up, x: 0, y: 0, left: false, right: false }] }
        ]
    }

    function test_axesFollowKeys(data) {
        const player = createPlayer()
        const controller = player.controller
        compare(controller.objectName, "TwoAxisController")
        compare(controller.owningEntity, player)
        compare(controller.isPressed("left"), false)
        for (const step of data.steps) {
            if (step.press)
                keyPress(step.press)
            else
                keyRelease(step.release)
            compare(controller.xAxis, step.x)
            compare(controller.yAxis, step.y)
            compare(controller.isPressed("left"), step.left)
            compare(controller.isPressed("right"), step.right)
        }
        compare(player.keysReachingParent, 0, "mapped keys are accepted")
        compare(controller.isPressed("jump"), undefined)
    }

    function test_autoRepeatChangesNothing() {
        const player = createPlayer()
        const controller = player.controller
        const pressed = createTemporaryObject(spyComponent, testCase, { target: controller, signalName: "inputActionPressed" })
        keyPress(Qt.Key_Left)
        const repeat = { key: Qt.Key_Right, isAutoRepeat: true, accepted: true }
        controller._handleKey(repeat, true)
        verify(!repeat.accepted)
        compare(controller.xAxis, -1)
        compare(pressed.count, 1)
        controller.enabled = false
        keyPress(Qt.Key_Right)
        compare(controller.xAxis, -1, "a disabled controller ignores keys")
        compare(player.keysReachingParent, 1)
        keyRelease(Qt.Key_Right)
        controller.enabled = true
        keyRelease(Qt.Key_Left)
        compare(controller.xAxis, 0)
    }

    function test_fireAction() {
        const player = createPlayer()
        const controller = player.controller
        const pressed = createTemporaryObject(spyComponent, testCase, { target: controller, signalName: "inputActionPressed" })
        const released = createTemporaryObject(spyComponent, testCase, { target: controller, signalName: "inputActionReleased" })
        keyClick(Qt.Key_Return)
        compare(actions(pressed), ["fire"])
        compare(actions(released), ["fire"])
        compare(controller.xAxis, 0)
        compare(controller.yAxis, 0)
        controller.setInputActionPressedStatus("jump", true)
        compare(controller.isPressed("jump"), true)
        compare(pressed.count, 2)
        compare(controller.xAxis, 0)
    }

    // A replaced map is the whole map: its keys, shared keys included, and nothing else.
    function test_replacedMap() {
        const player = createPlayer()
        const controller = player.controller
        const pressed = createTemporaryObject(spyComponent, testCase, { target: controller, signalName: "inputActionPressed" })
        controller.inputActionsToKeyCode = { "left": Qt.Key_A, "right": Qt.Key_D, "fire": Qt.Key_Space, "shield": Qt.Key_Space }
        compare(controller.isPressed("up"), undefined)
        compare(controller.isPressed("shield"), false)
        keyClick(Qt.Key_Up)
        compare(controller.yAxis, 0)
        compare(player.keysReachingParent, 1, "Up is not accepted")
        keyPress(Qt.Key_A)
        compare(controller.xAxis, -1)
        keyRelease(Qt.Key_A)
        keyPress(Qt.Key_Space)
        compare(actions(pressed).slice(1), ["fire", "shield"])
        verify(controller.isPressed("shield"))
        keyRelease(Qt.Key_Space)
    }
}
