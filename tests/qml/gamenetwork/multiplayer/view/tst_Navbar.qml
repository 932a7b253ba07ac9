import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import DaxumTest
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// The navigation bar heading a view: its place and size, the back signal from the arrow
// and the title, the action buttons from the right edge leftwards with their colours and
// functions, the entries it refuses, and the loading line.
MultiplayerScope {
    id: view

    property var calls: []

    function record(name) {
        return () => calls.push(name)
    }

    Navbar {
        id: navbar

        z: 10
        onBackAction: view.calls.push("default back")
    }

    // A holder state that replaces the reaction to going back while it is active.
    states: State {
        name: "chat"

        PropertyChanges {
            target: navbar
            onBackAction: view.calls.push("inbox")
        }
    }

    Component {
        id: navbarComponent

        Navbar {}
    }

    SignalSpy {
        id: backSpy

        target: navbar
        signalName: "backAction"
    }

    TestCase {
        name: "Navbar"
        when: windowShown

        function init() {
            navbar.titleText = "Friends"
            navbar.actions = undefined
            navbar.loading = false
            view.calls = []
            view.state = ""
            backSpy.clear()
        }

        function child(hasProperty) {
            return Array.prototype.find.call(navbar.children, item => item[hasProperty] !== undefined)
        }

        // The buttons from the first action to the last.
        function buttons() {
            const row = child("layoutDirection")
            waitForItemPolished(row)
            const shown = Array.prototype.filter.call(row.children, child => child.text !== undefined)
            return shown.sort((a, b) => b.x - a.x)
        }

        function rightEdge(button) {
            return button.mapToItem(navbar, button.width, 0).x
        }

        function chevron() {
            return findChild(navbar, text => text.text === "\uf104")
        }

        function findChild(item, test) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.text !== undefined && child.font !== undefined && test(child))
                    return child
                const found = findChild(child, test)
                if (found)
                    return found
            }
            return null
        }

        function titleLabel() {
            return findChild(navbar, text => text.text === navbar.titleText)
        }

        function test_a_white_bar_across_the_top_of_its_view() {
            compare(navbar.y, 0)
            compare(navbar.width, view.width)
            compare(navbar.height, view.dp(54))
            compare(navbar.color, Qt.color("white"))
        }

        function test_the_arrow_and_the_title_go_back() {
            mouseClick(navbar, 8, navbar.height / 2)
            compare(backSpy.count, 1)
            mouseClick(navbar, navbar.width / 2, navbar.height / 2)
            compare(backSpy.count, 2)
        }

        function test_a_holder_state_replaces_going_back_while_active() {
            mouseClick(navbar, 8, navbar.height / 2)
            view.state = "chat"
            mouseClick(navbar, 8, navbar.height / 2)
            mouseClick(navbar, navbar.width / 2, navbar.height / 2)
            view.state = ""
            mouseClick(navbar, navbar.width / 2, navbar.height / 2)
            compare(view.calls, ["default back", "inbox", "inbox", "default back"])
        }

        function test_a_held_press_lights_the_arrow_and_the_title_data() {
            return [
                {tag: "on the title", x: navbar.width / 2},
                {tag: "on the arrow", x: 8},
            ]
        }

        // Colours compare by name: a derived colour may be held in another colour model.
        function test_a_held_press_lights_the_arrow_and_the_title(row) {
            compare(chevron().color.toString(), view.tintColor.toString())
            compare(titleLabel().color.toString(), view.tintColor.toString())
            mouseMove(navbar, row.x, navbar.height / 2)
            compare(chevron().color.toString(), view.tintColor.toString())
            mousePress(navbar, row.x, navbar.height / 2)
            compare(chevron().color.toString(), view.tintLightColor.toString())
            compare(titleLabel().color.toString(), view.tintLightColor.toString())
            mouseRelease(navbar, row.x, navbar.height / 2)
            compare(chevron().color.toString(), view.tintColor.toString())
            compare(titleLabel().color.toString(), view.tintColor.toString())
        }

        function test_the_title_reads_title_until_set() {
            const english = createTemporaryObject(navbarComponent, view)
            compare(english.titleText, "Title")
            translation.selectLanguage("de_DE")
            const german = createTemporaryObject(navbarComponent, view)
            translation.selectLanguage("en_EN")
            compare(german.titleText, "Titel")
        }

        function test_a_bottom_line_across_the_bar() {
            const line = Array.prototype.find.call(navbar.children,
                                                   child => child.height === 1 && child.width === navbar.width)
            verify(line)
            compare(line.color, Qt.color("#f4f4f4"))
            compare(line.y, navbar.height - 1)
        }

        function test_actions_stand_from_the_right_edge_leftwards() {
            navbar.actions = [{"text": "Invite", "action": view.record("invite")},
                              {"text": "Chat", "action": view.record("chat")},
                              {"text": "Quit", "action": view.record("quit")}]
            const shown = buttons()
            compare(shown.map(button => button.text), ["Invite", "Chat", "Quit"])
            fuzzyCompare(rightEdge(shown[0]), navbar.width - view.dp(16), 0.5)
            fuzzyCompare(rightEdge(shown[1]), shown[0].mapToItem(navbar, 0, 0).x - view.dp(8), 0.5)
            fuzzyCompare(rightEdge(shown[2]), shown[1].mapToItem(navbar, 0, 0).x - view.dp(8), 0.5)
            for (const button of shown)
                fuzzyCompare(button.mapToItem(navbar, 0, button.height / 2).y, navbar.height / 2, 0.5)
        }

        // The buttons made for the actions, in the order of the actions (the first rightmost);
        // every new assignment makes new buttons.
        function test_the_action_buttons_follow_the_actions() {
            navbar.actions = [{"text": "Invite", "action": view.record("invite")},
                              {"text": "Broken"},
                              {"text": "Chat", "action": view.record("chat")}]
            const shown = buttons()
            compare(navbar.actionButtons.map(button => button.text), ["Invite", "Chat"])
            verify(navbar.actionButtons.every((button, i) => button === shown[i]))
            navbar.actions = [{"text": "Invite", "action": view.record("invite")}]
            compare(navbar.actionButtons.length, 1)
            verify(navbar.actionButtons[0] !== shown[0])
            verify(navbar.actionButtons[0] === buttons()[0])
            navbar.actions = []
            compare(navbar.actionButtons, [])
        }

        function test_action_colours() {
            const data = [
                {tag: "defaults", backgrounds: [undefined, undefined, undefined],
                 expected: [view.tintColor, view.separatorColor, view.separatorColor]},
                {tag: "own colour wins", backgrounds: ["#88555555", undefined, "#ff0000ff"],
                 expected: [Qt.color("#88555555"), view.separatorColor, Qt.color("#ff0000ff")]},
            ]
            for (const row of data) {
                navbar.actions = row.backgrounds.map(
                            (background, i) => ({"text": "A" + i, "backgroundColor": background,
                                                 "action": view.record(i)}))
                compare(buttons().map(button => button.color), row.expected, row.tag)
            }
        }

        function test_a_button_calls_its_action_only() {
            navbar.actions = [{"text": "Invite", "action": view.record("invite")},
                              {"text": "Chat", "action": view.record("chat")}]
            mouseClick(buttons()[1])
            compare(view.calls, ["chat"])
            mouseClick(buttons()[0])
            compare(view.calls, ["chat", "invite"])
            compare(backSpy.count, 0)
        }

        function test_refused_entries_build_nothing_and_warn_once() {
            LogMessages.clear()
            navbar.actions = [{"text": "Broken", "action": "not a function"},
                              {"text": "Chat", "action": view.record("chat")}]
            compare(buttons().map(button => button.text), ["Chat"])
            compare(LogMessages.texts.filter(text => text.includes("Broken")).length, 1)
            LogMessages.clear()
            navbar.actions = {"text": "Alone", "action": view.record("alone")}
            compare(buttons().length, 0)
            compare(LogMessages.texts.filter(text => text.includes("no array")).length, 1)
        }

        function test_new_actions_replace_the_buttons() {
            navbar.actions = [{"text": "+", "action": view.record("add")}]
            compare(buttons().map(button => button.text), ["+"])
            navbar.actions = []
            compare(buttons().length, 0)
            navbar.actions = [{"text": "Send", "action": view.record("send")}]
            compare(buttons().map(button => button.text), ["Send"])
            mouseClick(buttons()[0])
            compare(view.calls, ["send"])
            navbar.actions = null
            compare(buttons().length, 0)
        }

        function test_the_loading_line_shows_while_loading() {
            const line = child("animationContainer")
            compare(line.opacity, 0)
            navbar.loading = true
            tryCompare(line, "opacity", 1)
            compare(line.y, navbar.height - 1)
            compare(line.color, view.tintColor)
            navbar.loading = false
            tryCompare(line, "opacity", 0)
        }
    }
}
