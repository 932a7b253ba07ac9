import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// A row of a user list: what it shows of its entry, its action button and which action
// wins, the clicks it reports, and dimming while pressed, also when a list scrolls.
MultiplayerScope {
    id: root

    property var entries: []
    property var defaultAction

    Flickable {
        id: list

        width: 400
        height: 400
        contentHeight: 1000

        Column {
            Repeater {
                id: repeater

                model: root.entries

                ActionCell {
                    width: 400
                    defaultAction: root.defaultAction
                }
            }
        }
    }

    SignalSpy {
        id: clickedSpy

        signalName: "clicked"
    }

    SignalSpy {
        id: actionSpy

        signalName: "actionClicked"
    }

    SignalSpy {
        id: pressedSpy

        signalName: "pressed"
    }

    TestCase {
        name: "ActionCell"
        when: windowShown

        function show(entry) {
            root.entries = [entry]
            const cell = repeater.itemAt(0)
            for (const spy of [clickedSpy, actionSpy, pressedSpy]) {
                spy.clear()
                spy.target = cell
            }
            return cell
        }

        function userRow(cell) {
            return cell.children[0]
        }

        function cleanup() {
            root.defaultAction = undefined
            list.contentY = 0
        }

        function test_the_entry_fills_the_row() {
            const cell = show({"text": "Alice", "subText": "Friend", "locale": "at",
                               "profile_picture": "https://example.invalid/a.png"})
            compare(cell.height, root.dp(54))
            compare(cell.color, Qt.color("white"))
            compare(userRow(cell).text, "Alice")
            compare(userRow(cell).subtext, "Friend")
            compare(userRow(cell).locale, "at")
            compare(userRow(cell).userImageSource, "https://example.invalid/a.png")
            compare(userRow(cell).height, cell.height)
        }

        function test_missing_fields_give_empty_texts_data() {
            return [
                {tag: "no optional fields", entry: {"text": "Bob"}, text: "Bob"},
                {tag: "null entry", entry: null, text: ""},
                {tag: "undefined entry", entry: undefined, text: ""},
            ]
        }

        function test_missing_fields_give_empty_texts(row) {
            const cell = show(row.entry)
            compare(cell.text, row.text)
            compare(cell.subtext, "")
            compare(cell.locale, "")
            compare(String(cell.userImageSource), "")
            verify(!cell.actionButton.visible)
        }

        function test_which_action_shows_data() {
            return [
                {tag: "own action", entry: {"text": "A", "action": {"text": "Accept"}},
                 defaultAction: {"text": "Add as Friend"}, label: "Accept", color: root.tintLightColor},
                {tag: "own colour", entry: {"text": "A", "action": {"text": "Unfriend", "backgroundColor": "#123456"}},
                 defaultAction: undefined, label: "Unfriend", color: Qt.color("#123456")},
                {tag: "default action", entry: {"text": "A"},
                 defaultAction: {"text": "Add as Friend"}, label: "Add as Friend", color: root.tintLightColor},
            ]
        }

        function test_which_action_shows(row) {
            root.defaultAction = row.defaultAction
            const cell = show(row.entry)
            const button = cell.actionButton
            verify(button.visible)
            compare(button.text, row.label)
            compare(button.color, row.color)
            compare(button.textSize, root.sp(15))
            compare(button.mapToItem(cell, button.width, 0).x, cell.width - root.dp(16))
            compare(userRow(cell).mapToItem(cell, userRow(cell).width, 0).x, button.x - root.dp(16))
            mouseClick(button)
            compare(actionSpy.count, 1)
            verify(actionSpy.signalArguments[0][0] === button.action)
            compare(clickedSpy.count, 0)
            compare(pressedSpy.count, 0)
        }

        function test_without_an_action_the_row_takes_every_click() {
            const cell = show({"text": "Carol"})
            verify(!cell.actionButton.visible)
            compare(userRow(cell).mapToItem(cell, userRow(cell).width, 0).x, cell.width - root.dp(16))
            mouseClick(cell, cell.width - 5, cell.height / 2)
            compare(clickedSpy.count, 1)
            compare(pressedSpy.count, 1)
        }

        function test_a_hidden_button_leaves_the_row_as_it_was() {
            const cell = show({"text": "A", "action": {"text": "Accept"}})
            const rightEdge = userRow(cell).mapToItem(cell, userRow(cell).width, 0).x
            cell.actionButton.visible = false
            compare(userRow(cell).mapToItem(cell, userRow(cell).width, 0).x, rightEdge)
        }

        function test_a_press_dims_the_row_until_released_or_scrolled() {
            const cell = show({"text": "Dave"})
            mousePress(cell, 50, cell.height / 2)
            compare(cell.opacity, 0.75)
            mouseRelease(cell, 50, cell.height / 2)
            compare(cell.opacity, 1)

            mousePress(cell, 50, 10)
            compare(cell.opacity, 0.75)
            for (let step = 1; step <= 10; ++step)
                mouseMove(cell, 50, 10 + 20 * step)
            mouseRelease(cell, 50, 210)
            compare(cell.opacity, 1)
            compare(clickedSpy.count, 1)
        }
    }
}
