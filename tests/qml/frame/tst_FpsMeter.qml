import QtQuick
import QtTest
import Daxum
import "../fixture"

// The frame-rate panel: its size and label over the native meter, dragging within
// the parent's bounds, and presses passing through while dragging is off.
AppTestCase {
    id: testCase
    name: "FpsMeter"

    property int pressesBehind: 0

    Component {
        id: stageComponent
        Item {
            property alias meter: meter
            property alias behind: behind

            MouseArea {
                id: behind
                anchors.fill: parent
                onPressed: testCase.pressesBehind++
            }

            FpsMeter {
                id: meter
            }
        }
    }

    function init() {
        pressesBehind = 0
    }

    function label(meter) {
        return meter.children[1]
    }

    function test_panel() {
        const stage = createTemporaryObject(stageComponent, testCase, { width: 400, height: 300 })
        const meter = stage.meter
        compare(meter.width, dp(256))
        compare(meter.height, dp(120))
        compare(meter.backgroundColor, Qt.color("#111122"))
        compare(meter.textColor, Qt.color("white"))
        tryVerify(() => meter.fps > 0, 5000)
        compare(label(meter).text, "FPS: " + meter.fps)

        meter.textColor = "red"
        meter.textVisible = false
        compare(label(meter).color, Qt.color("red"))
        verify(!label(meter).visible)
    }

    // Drags from the panel's centre by (dx, dy) and gives the panel's new place.
    function dragBy(meter, dx, dy) {
        mouseDrag(meter, meter.width / 2, meter.height / 2, dx, dy)
        return Qt.point(meter.x, meter.y)
    }

    function test_dragLimits_data() {
        return [
            { tag: "past bottom right", stage: Qt.size(800, 600), dx: 2000, dy: 2000, x: -1, y: -1 },
            { tag: "past top left", stage: Qt.size(800, 600), dx: -200, dy: -200, x: 0, y: 0 },
            { tag: "larger than parent", stage: Qt.size(20, 10), dx: 60, dy: 60, x: 0, y: 0 },
        ]
    }

    function test_dragLimits(data) {
        const stage = createTemporaryObject(stageComponent, testCase,
                                            { width: data.stage.width, height: data.stage.height })
        const meter = stage.meter
        const place = dragBy(meter, data.dx, data.dy)
        // -1 stands for the far edge of the parent.
        compare(place.x, data.x < 0 ? stage.width - meter.width : data.x)
        compare(place.y, data.y < 0 ? stage.height - meter.height : data.y)
        compare(pressesBehind, 0)
    }

    function test_dragDisabled() {
        const stage = createTemporaryObject(stageComponent, testCase, { width: 800, height: 600 })
        const meter = stage.meter
        meter.dragEnabled = false
        const place = dragBy(meter, 50, 50)
        compare(place, Qt.point(0, 0))
        compare(pressesBehind, 1)
    }
}
