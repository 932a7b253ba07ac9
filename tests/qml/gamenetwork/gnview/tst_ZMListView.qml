import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/gnView"

// The simple list: one row per entry, 2 pixels apart, then the bottom item; a new model
// rebuilds the rows; rows see their entry and position.
TestCase {
    id: testCase
    name: "ZMListView"
    when: windowShown
    visible: true
    width: 300
    height: 400

    ZMListView {
        id: list

        width: 300
        height: 400
        model: ["first", "second", "third"]
        delegate: Rectangle {
            property string entry: modelData
            property int position: index

            width: 200
            height: 30
        }
        bottomDelegate: Rectangle {
            objectName: "bottom"
            height: 20
        }
    }

    function init() {
        list.model = ["first", "second", "third"]
        list.backgroundRectVisible = true
    }

    function rows() {
        return Array.from(list.column.children).filter(child => child.entry !== undefined)
    }

    function test_rows_two_pixels_apart_then_the_bottom_item() {
        const shown = rows()
        compare(shown.map(row => row.entry), ["first", "second", "third"])
        compare(shown.map(row => row.position), [0, 1, 2])
        tryVerify(() => shown[2].y === 64)
        compare(shown.map(row => row.y), [0, 32, 64])
        const bottom = findChild(list, "bottom")
        compare(bottom.parent.y, 96)
        compare(bottom.width, list.column.width)
        compare(list.flickable.contentHeight, 116)
        compare(list.column.x, (list.width - list.column.width) / 2)
    }

    function test_replacing_the_model_rebuilds_the_rows() {
        const before = rows()
        list.model = ["other"]
        compare(rows().map(row => row.entry), ["other"])
        verify(rows()[0] !== before[0])
        tryCompare(findChild(list, "bottom").parent, "y", 32)
    }

    function test_background() {
        compare(list.backgroundRect.color, Qt.color("darkgrey"))
        compare(list.backgroundRect.opacity, 0.4)
        verify(list.backgroundRectVisible)
        list.backgroundRectVisible = false
        verify(!list.backgroundRect.visible)
    }
}
