import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../../fixture/gamenetwork"
import "../../../../../qml/DaxumGames/gamenetwork/multiplayer/view"

// The choice of players to invite: friends or search results as rows by status, picking
// rows into chips and back, the pick limit and hint, invited players hidden, the note in
// the empty bar, friendship actions with their dialog, and "Show more...".
SearchScope {
    id: scope

    height: 1000

    // The titles of the dialogs shown.
    property var shownDialogs: []

    FakeGameNetwork {
        id: network

        multiplayerItem: client
    }

    FakeMultiplayer {
        id: client

        gameNetworkItem: network
    }

    Component {
        id: viewComponent

        FriendsSelectorView {
            width: scope.width
            height: scope.height
            visible: false
            gameNetworkItem: network
        }
    }

    Connections {
        target: NativeDialogAnswers

        function onAnswering(dialog) {
            scope.shownDialogs = scope.shownDialogs.concat([dialog.windowTitle])
        }
    }

    SignalSpy {
        id: selectedSpy

        signalName: "cellSelected"
    }

    TestCase {
        name: "FriendsSelectorView"
        when: windowShown

        readonly property var friendList: [
            {"id": 1, "name": "Other", "pos": 0},
            {"id": 7, "name": "Myself", "pos": 1},
            {"id": 2, "name": "Asker", "status": "pending", "pos": 2},
            {"id": 3, "status": "requested", "pos": 3},
            {"id": 4, "name": "42", "status": "confirmed", "pos": 5},
            {"id": 5, "name": "Eve", "status": "confirmed", "pos": 4}]
        property var view

        function init() {
            network.friends = undefined
            network.userSearchResult = undefined
            network.pageForRequestMetaData = undefined
            network.calls = []
            network.api.calls = []
            network.user.userId = 7
            client.playerCount = 0
            client.playerCount = 4
            scope.shownDialogs = []
            NativeDialogAnswers.clear()
            view = createTemporaryObject(viewComponent, scope)
            selectedSpy.target = view
            selectedSpy.clear()
        }

        function cleanup() {
            NativeDialogAnswers.clear()
            translation.selectLanguage("en_EN")
        }

        function part(name) {
            return findChild(view, name)
        }

        // The rows shown, in order.
        function cells() {
            const column = part("searchList").column
            waitForItemPolished(column)
            return Array.from(column.children).filter(child => child.actionButton !== undefined && child.visible)
        }

        function cellOf(name) {
            return cells().find(cell => cell.text === name)
        }

        function chips() {
            const column = part("cellSelectedListRepeater").column
            waitForItemPolished(column)
            return Array.from(column.children).filter(child => child.selectable !== undefined)
        }

        function shown(cell) {
            return [cell.text, cell.subtext, cell.actionButton.visible ? cell.actionButton.text : ""]
        }

        function showFriends(friends) {
            view.visible = true
            network.friends = friends
        }

        function search(text) {
            part("query").text = text
            mouseClick(part("sendButton"))
        }

        function pick(name) {
            mouseClick(cellOf(name), 10, 10)
        }

        function test_rows_by_status_in_sorted_order() {
            showFriends(friendList)
            compare(cells().map(shown), [
                ["Eve", "You are friends!", ""],
                ["Player 42", "You are friends!", ""],
                ["Asker", "Waiting for friendship confirmation", "Accept"],
                ["", "Friendship already requested", ""],
                ["Other", "", "Add as Friend"],
                ["Myself", "This is you", ""]])
            compare(cells().map(cell => cell.height), Array(6).fill(scope.dp(48)))
            // The client's list is not touched.
            compare(network.friends[0].id, 1)
            verify(!("selected" in network.friends[0]))
        }

        function test_german_texts() {
            translation.selectLanguage("de_DE")
            showFriends(friendList)
            compare(cells().map(cell => cell.subtext + "|" + (cell.actionButton.visible ? cell.actionButton.text : "")),
                    ["Ihr seid befreundet!|", "Ihr seid befreundet!|", "Warte auf Annahme der Anfrage|Annehmen",
                     "Anfrage bereits gesendet|", "|Als Freund hinzufügen", "Das bist du selbst|"])
            compare(part("playerSelectionText").text, "Keine Spieler ausgewählt. Klicke auf einen Freund zum Einladen.")
            compare(part("query").placeholderText, "Suchen...")
            compare(part("sendButton").text, "Suchen")
        }

        function test_hint_data() {
            return [
                {"tag": "one slot", "playerCount": 1, "max": 0, "hint": "Invite a player to play with you.",
                 "german": "Lade einen Spieler ein, um mit dir zu spielen."},
                {"tag": "two slots", "playerCount": 2, "max": 1, "hint": "Invite a player to play with you.",
                 "german": "Lade einen Spieler ein, um mit dir zu spielen."},
                {"tag": "four slots", "playerCount": 4, "max": 3, "hint": "Invite up to 3 players to play with you.",
                 "german": "Lade bis zu 3 Spieler ein, mit dir zu spielen."},
            ]
        }

        // The limit: picks beyond it are refused until a chip gives one back.
        function test_hint(data) {
            client.playerCount = data.playerCount
            compare(view.maxSelectionCount, data.max)
            compare(part("hint").text, data.hint)
            compare(part("hint").textSize, scope.sp(12))
            showFriends(friendList)
            for (const name of ["Eve", "Player 42", "Asker", "Other"])
                pick(name)
            const picked = ["Eve", "Player 42", "Asker"].slice(0, data.max)
            compare(chips().map(chip => chip.text), picked)
            compare(cells().map(cell => cell.text).filter(name => picked.includes(name)), [])
            if (data.max > 0) {
                mouseClick(chips()[0])
                pick("Other")
                compare(chips().map(chip => chip.text), picked.slice(1).concat(["Other"]))
            }
            translation.selectLanguage("de_DE")
            compare(part("hint").text, data.german)
        }

        function test_chip_press_returns_the_row() {
            showFriends(friendList)
            pick("Asker")
            pick("Eve")
            compare(view.getSelected(), [{"name": "Asker", "userId": 2}, {"name": "Eve", "userId": 5}])
            compare(chips().map(chip => [chip.text, chip.color, chip.radius, chip.seperator, chip.selectable]),
                    [["Asker", scope.separatorColor, 8, false, false], ["Eve", scope.separatorColor, 8, false, false]])
            compare(chips()[0].width, chips()[0].textWidth + scope.dp(32))
            mouseClick(chips()[0])
            compare(view.getSelected(), [{"name": "Eve", "userId": 5}])
            compare(cells().map(cell => cell.text), ["Eve", "Player 42", "Asker", "", "Other", "Myself"].filter(n => n !== "Eve"))
        }

        function test_own_row_cannot_be_picked() {
            showFriends(friendList)
            view.singleSelection = true
            pick("Myself")
            compare(view.getSelected(), [])
            compare(selectedSpy.count, 0)
        }

        function test_single_selection_reports_the_row() {
            view.singleSelection = true
            showFriends(friendList)
            compare(part("cellSelectedListRepeater").height, 0)
            pick("Asker")
            compare(selectedSpy.count, 1)
            compare(selectedSpy.signalArguments[0][0].id, 2)
        }

        // Also without a chip for them, and with a chip for one of them.
        function test_invited_players_are_hidden() {
            client.players[1].userId = 5
            client.players[1].invited = true
            client.players[2].userId = 2
            client.players[2].invited = false
            showFriends(friendList)
            compare(cells().map(cell => cell.text), ["Player 42", "Asker", "", "Other", "Myself"])
            pick("Asker")
            network.friends = JSON.parse(JSON.stringify(friendList))
            compare(cells().map(cell => cell.text), ["Player 42", "", "Other", "Myself"])
            view.selected = [{"id": 1}]
            network.friends = JSON.parse(JSON.stringify(friendList))
            compare(cells().map(cell => cell.text), ["Player 42", "", "Myself"])
        }

        // A refresh brings a new copy of the list; a pick stays hidden and cannot make a second chip.
        function test_pick_stays_hidden_after_a_refresh() {
            showFriends(friendList)
            pick("Eve")
            network.friends = JSON.parse(JSON.stringify(friendList))
            compare(cellOf("Eve"), undefined)
            search("ev")
            network.userSearchResult = [{"id": 5, "name": "Eve"}, {"id": 9, "name": "Evan"}]
            compare(cells().map(cell => cell.text), ["Evan"])
            compare(view.getSelected(), [{"name": "Eve", "userId": 5}])
        }

        function test_modes_take_in_their_own_list() {
            showFriends(friendList)
            compare(network.api.callsOf("getFriendsWithUnconfirmed").map(call => call.args), [[]])
            search("bo")
            compare(network.callsOf("searchUser"), [["bo"]])
            verify(!view.displayFriends)
            network.friends = [{"id": 8, "name": "Late friend"}]
            network.userSearchResult = [{"id": 9, "name": "Bo"}]
            compare(cells().map(cell => cell.text), ["Bo"])
            compare(part("playerSelectionText").text, "No players selected. Click on a player to invite for this match.")
            // Back to friends: the last copy at once, then the fresh list.
            search("")
            compare(cells().map(cell => cell.text), ["Eve", "Player 42", "Asker", "", "Other", "Myself"])
            network.userSearchResult = [{"id": 10, "name": "Ignored"}]
            network.friends = []
            compare(cells(), [])
            compare(part("playerSelectionText").text,
                    "No players selected. Search for players above or use the auto matching.")
            search("zz")
            network.userSearchResult = []
            compare(part("playerSelectionText").text,
                    "No players selected. Search for players above or use the auto matching.")
        }

        function test_hidden_view_takes_in_nothing_and_sign_in_shows_friends() {
            network.friends = friendList
            compare(view.searchResult, undefined)
            view.visible = true
            search("bo")
            network.userAuthenticated()
            compare(part("query").text, "")
            verify(view.displayFriends)
            compare(network.api.callsOf("getFriendsWithUnconfirmed").length, 2)
        }

        function test_show_more_continues_the_shown_search() {
            showFriends(friendList)
            compare(findChild(view, "loadMoreButton"), null)
            search("bo")
            network.pageForRequestMetaData = {"search_user": {"page": 1, "perPage": 30, "showLoadMoreButton": true}}
            network.userSearchResult = [{"id": 9, "name": "Bo"}]
            part("query").text = "cai"
            mouseClick(findChild(view, "loadMoreButton"))
            compare(network.callsOf("loadMore"), [[{"action": "search_user", "query": "bo"}]])
        }

        function test_accept_data() {
            return [{"tag": "English"}, {"tag": "rows made in German, pressed in English", "switched": true}]
        }

        function test_accept(data) {
            if (data.switched)
                translation.selectLanguage("de_DE")
            showFriends(friendList)
            const button = cellOf("Asker").actionButton
            network.api.calls = []
            if (data.switched)
                translation.selectLanguage("en_EN")
            mouseClick(button)
            const responses = network.callsOf("sendFriendResponse")
            compare(responses.map(args => args[0]), [2])
            compare(network.api.calls, [])
            responses[0][1](false)
            verify(!button.visible)
            compare(network.api.callsOf("getFriendsWithUnconfirmed").length, 1)
            compare(view.getSelected(), [])
        }

        function test_add_as_friend_data() {
            return [
                {"tag": "sent", "accept": true, "text": "Привет! 你好 👋🏽 " + "play ".repeat(500)},
                {"tag": "sent empty", "accept": true, "text": ""},
                {"tag": "cancelled", "accept": false, "text": "unused"},
                {"tag": "rows made in German, pressed in English", "accept": true, "text": "Hi", "switched": true},
            ]
        }

        function test_add_as_friend(data) {
            if (data.switched)
                translation.selectLanguage("de_DE")
            showFriends(friendList)
            network.api.calls = []
            if (data.switched)
                translation.selectLanguage("en_EN")
            NativeDialogAnswers.answerNext(data.accept, data.text)
            mouseClick(cellOf("Other").actionButton)
            compare(scope.shownDialogs.length, 1)
            compare(scope.shownDialogs[0], "Send Friend Request")
            compare(view.shownAddFriendDialog, -1)
            const requests = network.callsOf("sendFriendRequest")
            if (!data.accept) {
                compare(requests, [])
                compare(network.api.callsOf("getFriendsWithUnconfirmed").length, 1)
                verify(cellOf("Other").actionButton.visible)
                return
            }
            compare(requests.map(args => [args[0], args[1]]), [[1, data.text]])
            compare(network.api.calls, [])
            requests[0][2](true)
            compare(network.api.callsOf("getFriendsWithUnconfirmed").length, 1)
            compare(view.getSelected(), [])
        }

        function test_another_screens_dialog_is_ignored() {
            showFriends(friendList)
            network.api.calls = []
            NativeDialogAnswers.answerNext(true, "Hi")
            NativeUtils.displayTextInput("Team name", "", "", "")
            compare(network.calls, [])
            compare(network.api.calls, [])
        }

        function test_chip_press_without_a_list_removes_the_chip() {
            view.visible = true
            view.fullList = [{"id": 3, "name": "Cai"}]
            mouseClick(chips()[0])
            compare(view.getSelected(), [])
            compare(part("playerSelectionText").visible, true)
        }
    }
}
