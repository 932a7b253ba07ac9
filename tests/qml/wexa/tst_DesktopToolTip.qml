import QtQuick
import QtTest
import Daxum
import "../../../app/qml/components"

// The desktop tool tip: shown after the press-and-hold interval while active, on the
// desktop only.
WexaTestCase {
    id: testCase
    name: "DesktopToolTip"

    Component {
        id: targetComponent
        Rectangle {
            property alias toolTip: toolTip
            x: 100
            y: 200
            width: 100
            height: 40

            DesktopToolTip {
                id: toolTip
                text: "Start <b>new</b> timer"
            }
        }
    }

    function cleanup() {
        useLook("desktop")
    }

    function test_desktop() {
        const target = createTemporaryObject(targetComponent, testCase)
        const toolTip = target.toolTip
        verify(!toolTip.opened)
        toolTip.active = true
        tryCompare(toolTip, "opened", true, 5000)
        // Centred above the item it describes; it stays while active.
        const topLeft = toolTip.contentItem.mapToItem(target, 0, 0)
        verify(topLeft.y < 0)
        wait(Qt.styleHints.mousePressAndHoldInterval + 200)
        verify(toolTip.opened)
        toolTip.active = false
        tryCompare(toolTip, "opened", false, 5000)
    }

    function test_neverOnTouch_data() {
        return [{ tag: "ios", look: "ios" }, { tag: "android", look: "android" }]
    }

    function test_neverOnTouch(data) {
        useLook(data.look)
        const target = createTemporaryObject(targetComponent, testCase)
        target.toolTip.active = true
        wait(Qt.styleHints.mousePressAndHoldInterval + 200)
        verify(!target.toolTip.opened)
        verify(!target.toolTip.visible)
    }
}
