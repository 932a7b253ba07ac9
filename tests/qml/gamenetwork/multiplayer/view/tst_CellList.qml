import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import DaxumTest
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// A stack of cells made from records: what each cell takes from its record, the order of
// a press's events, the selection of records sharing a value, and the selection setter.
MultiplayerScope {
    id: root

    property var events: []

    Item {
        id: holder

        width: 300
        height: 500

        CellList {
            id: list
        }
    }

    SignalSpy {
        id: pressedSpy

        target: list
        signalName: "pressed"
    }

    TestCase {
        name: "CellList"
        when: windowShown

        function init() {
            list.selectable = false
            list.cells = undefined
            root.events = []
            pressedSpy.clear()
        }

        function test_cells_take_their_records() {
            list.cells = [{"value": 1, "text": "Alice", "selected": true, "textColor": "#ff0000",
                           "unread": true, "suffixText": "new"},
                          {"value": 2, "text": "Bob"}]
            const cells = list.cellViews
            waitForItemPolished(list)
            compare(cells.map(cell => cell.text), ["Alice", "Bob"])
            compare(cells.map(cell => cell.value), [1, 2])
            compare(cells[0].selected, true)
            compare(cells[0].textColor, Qt.color("#ff0000"))
            compare(cells[0].unread, true)
            compare(cells[0].suffixText, "new")
            compare(cells[1].textColor, root.bodyColor)
            compare(cells[1].suffixText, "")
            compare(cells[0].width, holder.width)
            verify(cells[1].y > cells[0].y)
            compare(cells[1].y, cells[0].height + 1)
            compare(list.y + list.height, holder.height - 10)
            compare(list.selectedValues, [1])
        }

        function test_new_records_replace_every_cell() {
            list.cells = [{"value": 1, "text": "Alice"}]
            const first = list.cellViews[0]
            list.cells = [{"value": 2, "text": "Bob"}, {"value": 3, "text": "Carol"}]
            compare(list.cellViews.map(cell => cell.text), ["Bob", "Carol"])
            tryVerify(() => !Array.prototype.includes.call(list.children, first))
            list.cells = undefined
            compare(list.cellViews, [])
            compare(list.selectedValues, [])
        }

        function test_bad_records_build_nothing_and_warn_once() {
            LogMessages.clear()
            list.cells = {"value": 1}
            compare(list.cellViews, [])
            compare(LogMessages.texts.filter(text => text.includes("no array")).length, 1)
            list.cells = [null, {"value": 2, "text": "Bob"}]
            compare(list.cellViews.map(cell => cell.text), ["", "Bob"])
        }

        function test_a_press_runs_the_records_function_first() {
            const record = {"value": 7, "text": "Dave", "onPressed": () => root.events.push("record")}
            list.cells = [record]
            const recordList = () => root.events.push("list")
            list.pressed.connect(recordList)
            mousePress(list.cellViews[0])
            list.pressed.disconnect(recordList)
            compare(root.events, ["record", "list"])
            compare(pressedSpy.count, 1)
            compare(pressedSpy.signalArguments[0][0], 7)
            verify(pressedSpy.signalArguments[0][1] === record)
            compare(list.cellViews[0].opacity, 0.75)
            mouseRelease(list.cellViews[0])
            compare(list.cellViews[0].opacity, 1)
        }

        function test_a_press_flips_every_record_of_its_value() {
            const records = [{"value": "a", "text": "A1"}, {"value": "b", "text": "B"},
                             {"value": "a", "text": "A2", "selected": true}]
            list.cells = records
            mouseClick(list.cellViews[2])
            compare(records.map(record => !!record.selected), [false, false, false])
            mouseClick(list.cellViews[0])
            compare(records.map(record => !!record.selected), [true, false, true])
        }

        function test_selectable_reaches_every_cell() {
            list.cells = [{"value": 1, "text": "A", "selected": true}, {"value": 2, "text": "B"}]
            verify(list.cellViews[0].selected)
            list.selectable = true
            compare(list.cellViews.map(cell => cell.selectable), [true, true])
            list.selectable = false
            compare(list.cellViews.map(cell => cell.selected), [false, false])
        }

        function test_set_selected_values() {
            const records = [{"value": 1}, {"value": 2, "selected": true}, {"value": 3}, {"value": "1"}]
            list.cells = records
            list.setSelectedValues([1, 3])
            compare(records.map(record => record.selected), [true, false, true, false])
            list.setSelectedValues([])
            compare(records.map(record => record.selected), [true, false, true, false])
            compare(list.cellViews.map(cell => cell.selected), [false, true, false, false])
        }
    }
}
