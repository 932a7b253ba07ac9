import QtQuick
import QtTest
import Daxum

// Touches on the joystick: outputs and thumb offset from the centre, clamped to the
// ring, and the reset when the finger lifts.
TestCase {
    id: testCase
    name: "JoystickControllerHUD"
    when: windowShown
    width: 300
    height: 200
    visible: true

    Component {
        id: joystickComponent
        JoystickControllerHUD {}
    }

    Component {
        id: wideJoystickComponent
        JoystickControllerHUD {
            width: 200
            height: 100
        }
    }

    function thumbOf(joystick) {
        for (let i = 0; i < joystick.children.length; i++) {
            if (joystick.children[i].objectName === "thumbImage")
                return joystick.children[i]
        }
        return null
    }

    function test_touchPositions_data() {
        return [
            { tag: "inside", at: [60, 50], out: [0.2, 0], thumb: [10, 0] },
            { tag: "on the ring", at: [100, 50], out: [1, 0], thumb: [25, 0] },
            { tag: "beyond the ring", at: [150, 50], out: [1, 0], thumb: [25, 0] },
            { tag: "top", at: [50, 0], out: [0, 1], thumb: [0, -25] },
            { tag: "diagonal beyond", at: [150, 150], out: [Math.SQRT1_2, -Math.SQRT1_2], thumb: [25 * Math.SQRT1_2, 25 * Math.SQRT1_2] }
        ]
    }

    function test_touchPositions(data) {
        const joystick = createTemporaryObject(joystickComponent, testCase)
        compare(Qt.size(joystick.width, joystick.height), Qt.size(100, 100))
        compare(joystick.thumbRadius, 25)
        const thumb = thumbOf(joystick)
        compare(thumb.width, 50)
        verify(String(joystick.source).endsWith("/input/joystick_background.png"))
        verify(String(joystick.thumbSource).endsWith("/input/joystick_thumb.png"))
        mousePress(joystick, 50, 50)
        verify(joystick.pressed)
        mouseMove(joystick, data.at[0], data.at[1])
        fuzzyCompare(joystick.controllerXPosition, data.out[0], 1e-9)
        fuzzyCompare(joystick.controllerYPosition, data.out[1], 1e-9)
        fuzzyCompare(thumb.x, data.thumb[0], 1e-9)
        fuzzyCompare(thumb.y, data.thumb[1], 1e-9)
        mouseRelease(joystick, data.at[0], data.at[1])
        verify(!joystick.pressed)
        compare([joystick.controllerXPosition, joystick.controllerYPosition, thumb.x, thumb.y], [0, 0, 0, 0])
    }

    // A wide joystick measures from its centre and draws the thumb centred there.
    function test_wideJoystick() {
        const joystick = createTemporaryObject(wideJoystickComponent, testCase)
        const thumb = thumbOf(joystick)
        mousePress(joystick, 110, 50)
        fuzzyCompare(joystick.controllerXPosition, 0.2, 1e-9)
        compare(joystick.controllerYPosition, 0)
        const centre = thumb.mapToItem(joystick, thumb.width / 2, thumb.height / 2)
        compare(Qt.point(centre.x, centre.y), Qt.point(110, 50))
        mouseRelease(joystick, 110, 50)
    }

    function test_disabledJoystickIgnoresTouches() {
        const joystick = createTemporaryObject(joystickComponent, testCase, { enabled: false })
        mousePress(joystick, 90, 50)
        verify(!joystick.pressed)
        compare(joystick.controllerXPosition, 0)
        mouseRelease(joystick, 90, 50)
    }
}
