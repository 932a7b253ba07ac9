import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../../fixture/gamenetwork"
import "../../../../../qml/DaxumGames/gamenetwork/multiplayer/view"

// The search for new friends: rows by friendship status, which rows open the
// friend-request dialog, what its answers send, and Accept while its reply is out.
SearchScope {
    id: scope

    height: 1000

    // The titles of the dialogs shown.
    property var shownDialogs: []

    FakeGameNetwork {
        id: network
    }

    // The friends screen of the container, which names the game network.
    FriendsListView {
        id: friendsView

        visible: false
        gameNetworkItem: network
    }

    Component {
        id: viewComponent

        AddFriendsView {
            width: scope.width
            height: scope.height
            visible: false
        }
    }

    Connections {
        target: NativeDialogAnswers

        function onAnswering(dialog) {
            scope.shownDialogs = scope.shownDialogs.concat([dialog.windowTitle])
        }
    }

    TestCase {
        name: "AddFriendsView"
        when: windowShown

        property var view

        function init() {
            network.userSearchResult = undefined
            network.pageForRequestMetaData = undefined
            network.calls = []
            network.user.userId = 7
            scope.shownDialogs = []
            NativeDialogAnswers.clear()
            view = createTemporaryObject(viewComponent, scope)
        }

        function cleanup() {
            NativeDialogAnswers.clear()
            translation.selectLanguage("en_EN")
        }

        function cells() {
            const column = findChild(view, "userListView").column
            waitForItemPolished(column)
            return Array.from(column.children).filter(child => child.actionButton !== undefined)
        }

        function shown(cell) {
            return [cell.text, cell.subtext, cell.actionButton.visible ? cell.actionButton.text : ""]
        }

        function showWith(users) {
            view.visible = true
            network.calls = []
            network.userSearchResult = users
            return cells()
        }

        // Status, name and whether a press on the row opens the dialog.
        readonly property var table: [
            {"id": 1, "name": "Other", "pos": 0},
            {"id": 7, "name": "Myself", "pos": 1},
            {"id": 2, "name": "Asker", "status": "pending", "pos": 2},
            {"id": 3, "status": "requested", "pos": 3},
            {"id": 4, "name": "42", "status": "confirmed", "pos": 4}]

        function test_rows_by_status() {
            compare(showWith(table).map(shown), [
                ["Player 42", "Already Friends", ""],
                ["Asker", "", "Accept"],
                ["", "Already Requested", ""],
                ["Other", "", ""],
                ["Myself", "This is you", ""]])
            compare(cells().map(cell => cell.height), Array(5).fill(scope.dp(48)))
        }

        function test_german_texts() {
            translation.selectLanguage("de_DE")
            compare(showWith(table).map(cell => cell.subtext + "|" + (cell.actionButton.visible ? cell.actionButton.text : "")),
                    ["Bereits befreundet|", "|Annehmen", "Anfrage bereits gesendet|", "|", "Das bist du selbst|"])
        }

        function test_without_a_result_the_rows_stay() {
            showWith(table)
            network.userSearchResult = undefined
            compare(cells().length, 5)
        }

        function test_row_press_data() {
            return [
                {"tag": "confirmed", "row": 0, "dialog": false},
                {"tag": "pending", "row": 1, "dialog": true, "id": 2},
                {"tag": "requested", "row": 2, "dialog": false},
                {"tag": "other user", "row": 3, "dialog": true, "id": 1},
                {"tag": "oneself", "row": 4, "dialog": false},
            ]
        }

        // The dialog is cancelled; nothing is sent and nothing searched again.
        function test_row_press(data) {
            const cell = showWith(table)[data.row]
            NativeDialogAnswers.answerNext(false)
            mouseClick(cell, 10, 10)
            compare(scope.shownDialogs, data.dialog ? ["Send Friend Request"] : [])
            compare(network.calls, [])
            compare(view.shownAddFriendDialog, -1)
            if (!data.dialog)
                NativeDialogAnswers.clear()
        }

        function test_request_text_goes_unchanged_data() {
            return [{"tag": "empty", "text": ""},
                    {"tag": "long", "text": "Let us play together. ".repeat(400)},
                    {"tag": "scripts", "text": "Привет! 你好 مرحبا שלום 👋🏽 \"x\" \\ <b>"}]
        }

        function test_request_text_goes_unchanged(data) {
            const cell = showWith(table)[3]
            NativeDialogAnswers.answerNext(true, data.text)
            mouseClick(cell, 10, 10)
            const requests = network.callsOf("sendFriendRequest")
            compare(requests.length, 1)
            compare(requests[0][0], 1)
            compare(requests[0][1], data.text)
            compare(view.shownAddFriendDialog, -1)
            compare(network.callsOf("searchUser").length, 0)
            requests[0][2](false)
            compare(network.callsOf("searchUser"), [[""]])
        }

        function test_another_screens_dialog_is_ignored() {
            showWith(table)
            NativeDialogAnswers.answerNext(true, "Hi")
            NativeUtils.displayTextInput("Team name", "", "", "")
            compare(network.calls, [])
        }

        function test_accept_is_disabled_while_its_reply_is_out_data() {
            return [{"tag": "English"}, {"tag": "rows made in German, pressed in English", "switched": true}]
        }

        function test_accept_is_disabled_while_its_reply_is_out(data) {
            if (data.switched)
                translation.selectLanguage("de_DE")
            const button = showWith(table)[1].actionButton
            if (data.switched)
                translation.selectLanguage("en_EN")
            mouseClick(button)
            verify(!button.enabled)
            const responses = network.callsOf("sendFriendResponse")
            compare(responses.length, 1)
            compare(responses[0][0], 2)
            compare(network.callsOf("searchUser").length, 0)
            responses[0][1](true)
            verify(!button.visible)
            compare(network.callsOf("searchUser"), [[""]])
            compare(scope.shownDialogs, [])
        }
    }
}
