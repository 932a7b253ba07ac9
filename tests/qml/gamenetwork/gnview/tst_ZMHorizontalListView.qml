import QtQuick
import QtTest
import "qrc:/qml/DaxumGames/gamenetwork/gnView"

// The row list: the entries side by side, 2 pixels apart, the row centred.
TestCase {
    id: testCase
    name: "ZMHorizontalListView"
    when: windowShown
    visible: true
    width: 300
    height: 100

    ZMHorizontalListView {
        id: list

        width: 300
        height: 100
        model: 3
        delegate: Rectangle {
            property int position: index

            width: 40
            height: 40
        }
    }

    function test_entries_side_by_side() {
        const items = Array.from(list.column.children).filter(child => child.position !== undefined)
        tryVerify(() => items[2].x === 84)
        compare(items.map(item => item.x), [0, 42, 84])
        compare(items.map(item => item.y), [0, 0, 0])
        compare(list.flickable.contentWidth, 124)
        compare(list.column.x, (300 - 124) / 2)
    }
}
