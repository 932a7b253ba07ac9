import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// One conversation row: its height, the user row kept clear of the right-aligned suffix,
// the unread marker, the line below, the background of a selected row, dimming while
// pressed and what a click does.
MultiplayerScope {
    id: root

    InboxItemDelegate {
        id: row

        width: 400
        text: "Bob"
        subtext: "See you"
        suffixText: "15:38"
    }

    SignalSpy {
        id: pressedSpy

        target: row
        signalName: "pressed"
    }

    SignalSpy {
        id: clickedSpy

        target: row
        signalName: "clicked"
    }

    TestCase {
        name: "InboxItemDelegate"
        when: windowShown

        function init() {
            row.selectable = false
            row.selected = false
            row.toggleChecked = true
            row.unread = false
            row.seperator = true
            row.suffixText = "15:38"
            pressedSpy.clear()
            clickedSpy.clear()
        }

        function childWith(hasProperty) {
            return Array.from(row.children).find(child => child[hasProperty] !== undefined)
        }

        function userRow() {
            return childWith("subtextItem")
        }

        function suffix() {
            return childWith("horizontalAlignment")
        }

        // The rectangles of the row: the unread marker at x 2, the line at the bottom.
        function marker() {
            return Array.from(row.children).find(child => child.x === 2 && child.color !== undefined)
        }

        function line() {
            return Array.from(row.children).find(child => child.height === 1 && child.color !== undefined)
        }

        function test_the_suffix_sits_right_and_the_user_row_keeps_clear() {
            compare(row.height, root.dp(48))
            for (const text of ["15:38", "Yesterday\n3 unread"]) {
                row.suffixText = text
                compare(suffix().x + suffix().width, row.width - root.dp(16))
                compare(suffix().horizontalAlignment, Text.AlignRight)
                compare(suffix().font.pixelSize, root.sp(12))
                compare(suffix().color, root.bodyColor)
                fuzzyCompare(suffix().y + suffix().height / 2, row.height / 2, 0.5)
                compare(userRow().x, root.dp(16))
                compare(userRow().height, row.height)
                compare(userRow().x + userRow().width, suffix().x - root.dp(16))
            }
            compare(suffix().lineCount, 2)
        }

        function test_marker_and_line() {
            compare(marker().width, root.dp(2))
            compare(marker().height, root.dp(16))
            compare(marker().color, root.tintColor)
            compare(marker().opacity, 0)
            row.unread = true
            compare(marker().opacity, 1)
            compare(line().y, row.height - 1)
            compare(line().width, row.width)
            compare(line().color, root.separatorColor)
            verify(line().visible)
            row.seperator = false
            verify(!line().visible)
        }

        function test_background() {
            compare(row.color, Qt.color("#ffffffff"))
            row.selected = true
            compare(row.color, Qt.color("#ffffffff"))
            row.selectable = true
            row.selected = true
            compare(row.color, root.tintTransparentColor)
            row.selectable = false
            verify(!row.selected)
            compare(row.color, Qt.color("#ffffffff"))
        }

        function test_a_click_data() {
            return [
                {tag: "not selectable", selectable: false, toggleChecked: true, pressedOpacity: 0.75,
                 selectedAfter: false},
                {tag: "selectable", selectable: true, toggleChecked: true, pressedOpacity: 1, selectedAfter: true},
                {tag: "selection left to the holder", selectable: true, toggleChecked: false, pressedOpacity: 1,
                 selectedAfter: false},
            ]
        }

        function test_a_click(data) {
            row.selectable = data.selectable
            row.toggleChecked = data.toggleChecked
            mousePress(row)
            compare(pressedSpy.count, 1)
            compare(row.opacity, data.pressedOpacity)
            compare(clickedSpy.count, 0)
            mouseRelease(row)
            compare(row.opacity, 1)
            compare(clickedSpy.count, 1)
            compare(row.selected, data.selectedAfter)
        }
    }
}
