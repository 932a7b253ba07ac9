import QtQuick
import QtTest
import "../gnview"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// A list cell: its title, suffix and unread marker, its background in views with and
// without a transparent tint, the toggle of a selectable cell, dimming, and its signals.
GameNetworkViewHost {
    id: view

    // A view that names its own transparent tint.
    component TintedView: Item {
        property color tintTransparentColor: "#80123456"
        property alias cell: tintedCell

        Cell {
            id: tintedCell
        }
    }

    Cell {
        id: cell

        y: 100
        z: 3
        width: 300
        text: "Email"
    }

    TintedView {
        id: tintedView

        y: 200
        z: 3
        width: 300
    }

    Flickable {
        id: list

        x: 320
        width: 150
        height: 300
        contentHeight: 900

        Cell {
            id: cellInList

            width: 150
            text: "Bob"
        }
    }

    Component {
        id: cellComponent

        Cell {}
    }

    SignalSpy {
        id: pressedSpy

        target: cell
        signalName: "pressed"
    }

    SignalSpy {
        id: clickedSpy

        target: cell
        signalName: "clicked"
    }

    TestCase {
        name: "Cell"
        when: windowShown

        function init() {
            for (const each of [cell, tintedView.cell]) {
                each.selectable = false
                each.selected = false
                each.toggleChecked = true
            }
            cell.suffixText = ""
            cell.unread = false
            cell.seperator = true
            cell.opacity = 1
            pressedSpy.clear()
            clickedSpy.clear()
        }

        function child(item, hasProperty) {
            return Array.prototype.find.call(item.children, each => each[hasProperty] !== undefined)
        }

        function toggle() {
            return child(cell, "source")
        }

        function test_title_and_line_in_the_view_colours() {
            const title = child(cell, "text")
            compare(title.text, "Email")
            compare(title.color, view.bodyColor)
            compare(title.font.pixelSize, Math.round(view.sp(16)))
            compare(cell.height, title.implicitHeight + view.dp(16))
            const line = Array.prototype.find.call(cell.children, each => each.height === 1)
            compare(line.color, view.separatorColor)
            compare(line.width, cell.width)
            compare(line.y, cell.height - 1)
        }

        function test_background_data() {
            const halfTint = Qt.rgba(view.tintColor.r, view.tintColor.g, view.tintColor.b, 0.5)
            return [
                {tag: "plain", selectable: false, selected: false, tinted: "white", untinted: "white"},
                {tag: "selected, not selectable", selectable: false, selected: true, tinted: "white",
                 untinted: "white"},
                {tag: "selectable", selectable: true, selected: false, tinted: "white", untinted: "white"},
                {tag: "selectable and selected", selectable: true, selected: true, tinted: "#80123456",
                 untinted: halfTint},
            ]
        }

        function test_background(data) {
            for (const each of [cell, tintedView.cell]) {
                each.selectable = data.selectable
                each.selected = data.selected
            }
            // The game network view has no transparent tint: the cell's own, never an undefined colour.
            compare(cell.color.toString(), Qt.color(data.untinted).toString())
            compare(tintedView.cell.color.toString(), Qt.color(data.tinted).toString())
        }

        function test_the_toggle_follows_the_selection() {
            compare(toggle().opacity, 0)
            cell.selectable = true
            compare(toggle().opacity, 1)
            compare(toggle().width, view.dp(24))
            fuzzyCompare(toggle().x + toggle().width, cell.width - 10, 0.5)
            verify(String(toggle().source).endsWith("img/toggle_off.png"))
            cell.selected = true
            verify(String(toggle().source).endsWith("img/toggle_on.png"))
            compare(toggle().status, Image.Ready)
            cell.selectable = false
            verify(!cell.selected)
            compare(toggle().opacity, 0)
        }

        function test_a_selected_cell_never_made_selectable_stays_selected() {
            const created = createTemporaryObject(cellComponent, view, {"selected": true})
            verify(created.selected)
        }

        function test_the_suffix_keeps_clear_of_the_toggle() {
            cell.suffixText = "3 min"
            const suffix = Array.prototype.find.call(cell.children, each => each.text === "3 min")
            compare(suffix.font.pixelSize, Math.round(view.sp(12)))
            compare(suffix.color, view.bodyColor)
            fuzzyCompare(suffix.x + suffix.width, cell.width - view.dp(16), 0.5)
            cell.selectable = true
            fuzzyCompare(suffix.x + suffix.width, toggle().x - view.dp(16), 0.5)
        }

        function test_title_colour_width_and_line() {
            const title = child(cell, "text")
            cell.textColor = "#ff0000"
            compare(title.color, Qt.color("#ff0000"))
            compare(cell.textWidth, title.implicitWidth)
            cell.textColor = Qt.binding(() => view.bodyColor)
            const line = Array.prototype.find.call(cell.children, each => each.height === 1)
            cell.seperator = false
            verify(!line.visible)
        }

        function test_the_unread_marker() {
            const marker = Array.prototype.find.call(cell.children, each => each.height === view.dp(12))
            compare(marker.opacity, 0)
            cell.unread = true
            compare(marker.opacity, 1)
            compare(marker.x, 2)
            compare(marker.width, view.dp(2))
            compare(marker.color, view.tintColor)
        }

        function test_a_plain_cell_dims_while_pressed_data() {
            return [
                {tag: "plain", selectable: false, pressedOpacity: 0.75},
                {tag: "selectable", selectable: true, pressedOpacity: 1},
            ]
        }

        function test_a_list_taking_the_press_over_undims_the_cell() {
            mousePress(cellInList, 20, 10)
            compare(cellInList.opacity, 0.75)
            for (let step = 1; step <= 10; ++step)
                mouseMove(cellInList, 20, 10 + 20 * step)
            compare(cellInList.opacity, 1)
            mouseRelease(cellInList, 20, 210)
            list.contentY = 0
        }

        function test_a_plain_cell_dims_while_pressed(data) {
            cell.selectable = data.selectable
            mousePress(cell)
            compare(cell.opacity, data.pressedOpacity)
            mouseRelease(cell)
            compare(cell.opacity, 1)
        }

        function test_a_click_data() {
            return [
                {tag: "not selectable", selectable: false, toggleChecked: true, selectedAfter: false},
                {tag: "selectable", selectable: true, toggleChecked: true, selectedAfter: true},
                {tag: "selection left to the user", selectable: true, toggleChecked: false, selectedAfter: false},
            ]
        }

        function test_a_click(data) {
            cell.selectable = data.selectable
            cell.toggleChecked = data.toggleChecked
            mousePress(cell)
            compare(pressedSpy.count, 1)
            compare(clickedSpy.count, 0)
            compare(cell.selected, false)
            mouseRelease(cell)
            compare(clickedSpy.count, 1)
            compare(cell.selected, data.selectedAfter)
            mouseClick(cell)
            compare(pressedSpy.count, 2)
            compare(clickedSpy.count, 2)
            compare(cell.selected, false)
        }
    }
}
