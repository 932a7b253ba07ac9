import QtQuick
import QtTest
import Daxum 4.0
import "../../../fixture/gamenetwork"
import "../../../../../qml/DaxumGames/gamenetwork/multiplayer/view"

// The friends screen: rows by friendship status in the client's order, loading each time
// it is shown and only then taking in the client's friends, and what Accept and Unfriend
// ask of the client, also after the language changed under a shown list.
MultiplayerScope {
    id: scope

    FakeGameNetwork {
        id: network
    }

    Component {
        id: viewComponent

        FriendsListView {
            width: scope.width
            height: scope.height
            visible: false
            gameNetworkItem: network
        }
    }

    TestCase {
        name: "FriendsListView"
        when: windowShown

        property var view

        function init() {
            network.friends = undefined
            network.api.calls = []
            network.calls = []
            network.user.userId = 7
            view = createTemporaryObject(viewComponent, scope)
        }

        function cleanup() {
            translation.selectLanguage("en_EN")
        }

        function cells() {
            const column = findChild(view, "list").column
            waitForItemPolished(column)
            return Array.from(column.children).filter(child => child.actionButton !== undefined)
        }

        function shown(cell) {
            return {"text": cell.text, "subtext": cell.subtext,
                    "action": cell.actionButton.visible ? cell.actionButton.text : ""}
        }

        function showWith(friends) {
            view.visible = true
            network.friends = friends
            return cells()
        }

        function test_rows_by_status_in_sorted_order() {
            const rows = showWith([
                {"id": 1, "name": "Nobody", "pos": 0},
                {"id": 2, "name": "Asker", "status": "pending", "pos": 1, "locale": "de_AT"},
                {"id": 3, "name": "Asked", "status": "requested", "pos": 2},
                {"id": 4, "name": "42", "status": "confirmed", "pos": 4, "profile_picture": "https://example.invalid/p.png"},
                {"id": 5, "status": "confirmed", "pos": 3}])
            compare(rows.map(shown), [
                {"text": "", "subtext": "", "action": "Unfriend"},
                {"text": "Player 42", "subtext": "", "action": "Unfriend"},
                {"text": "Asker", "subtext": "", "action": "Accept"},
                {"text": "Asked", "subtext": "Already Requested", "action": ""},
                {"text": "Nobody", "subtext": "", "action": ""}])
            compare(rows.map(cell => cell.height), Array(5).fill(scope.dp(48)))
            compare(rows[1].userImageSource, "https://example.invalid/p.png")
            compare(rows[2].locale, "de_AT")
            // The client's list is not touched.
            compare(network.friends[0].id, 1)
        }

        function test_loads_each_time_it_is_shown_and_takes_in_only_while_shown() {
            compare(network.api.callsOf("getFriendsWithUnconfirmed").length, 0)
            network.friends = [{"id": 1, "name": "Early", "status": "confirmed"}]
            view.visible = true
            compare(network.api.callsOf("getFriendsWithUnconfirmed").map(call => call.args), [[]])
            compare(cells().length, 0)
            network.friends = [{"id": 2, "name": "Bo", "status": "confirmed"}]
            compare(cells().map(cell => cell.text), ["Bo"])
            view.visible = false
            network.friends = []
            view.visible = true
            compare(network.api.callsOf("getFriendsWithUnconfirmed").length, 2)
            compare(cells().map(cell => cell.text), ["Bo"])
            network.friends = undefined
            compare(cells().length, 0)
        }

        function test_actions_data() {
            return [
                {"tag": "unfriend", "status": "confirmed", "fn": "removeFriend"},
                {"tag": "accept", "status": "pending", "fn": "sendFriendResponse"},
                {"tag": "unfriend after a language switch", "status": "confirmed", "fn": "removeFriend", "switched": true},
                {"tag": "accept after a language switch", "status": "pending", "fn": "sendFriendResponse", "switched": true},
            ]
        }

        // Rows made in German keep their labels after a switch to English and still do the same.
        function test_actions(data) {
            if (data.switched)
                translation.selectLanguage("de_DE")
            const cell = showWith([{"id": 12, "name": "Bo", "status": data.status}])[0]
            network.api.calls = []
            if (data.switched)
                translation.selectLanguage("en_EN")
            mouseClick(cell.actionButton)
            const calls = network.callsOf(data.fn)
            compare(calls.length, 1)
            compare(calls[0][0], 12)
            compare(network.calls.length, 1)
            // Nothing more until the reply is in, whatever its outcome.
            compare(network.api.calls.length, 0)
            verify(cell.actionButton.visible)
            calls[0][1](false)
            verify(!cell.actionButton.visible)
            compare(network.api.callsOf("getFriendsWithUnconfirmed").length, 1)
        }

        function test_row_press_does_nothing() {
            const cell = showWith([{"id": 12, "name": "Bo", "status": "confirmed"}])[0]
            network.api.calls = []
            mouseClick(cell, 10, 10)
            compare(network.calls, [])
            compare(network.api.calls, [])
        }

        function test_german_texts() {
            translation.selectLanguage("de_DE")
            const rows = showWith([{"id": 1, "name": "A", "status": "confirmed"},
                                   {"id": 2, "name": "B", "status": "pending"},
                                   {"id": 3, "name": "C", "status": "requested"}])
            compare(rows.map(shown), [
                {"text": "A", "subtext": "", "action": "Als Freund entfernen"},
                {"text": "B", "subtext": "", "action": "Annehmen"},
                {"text": "C", "subtext": "Anfrage bereits gesendet", "action": ""}])
        }
    }
}
