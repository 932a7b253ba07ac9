import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../../fixture/gamenetwork"
import "../../../../../qml/DaxumGames/gamenetwork/multiplayer/view"

// The friends screen over the real game network client, signed in to the emulator: the
// seeded friends and requests are listed, and Unfriend ends a friendship at the service.
MultiplayerScope {
    id: scope

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: clientComponent

        DaxumGameNetwork {}
    }

    Component {
        id: viewComponent

        FriendsListView {
            width: scope.width
            height: scope.height
            visible: false
        }
    }

    Storage {
        id: userStore

        databaseName: "zmgn"
    }

    TestCase {
        id: testCase

        name: "FriendsListViewSeeded"
        when: windowShown

        property var client: null

        function init() {
            verify(emulator.start(false, true))
            userStore.clearAll()
            NativeUtils.clearKeychainValue("zmgn_authenticationToken")
            client = clientComponent.createObject(testCase, {
                "gameId": emulator.demoGameId, "secret": emulator.demoSecret,
                "hostingUrl": emulator.address + "/api/"})
            tryVerify(() => client.authenticated && !client.waitingForResponse, 10000)
        }

        function cleanup() {
            client.destroy()
            client = null
            emulator.stop()
        }

        function texts(view) {
            const column = findChild(view, "list").column
            waitForItemPolished(column)
            return Array.from(column.children)
                .filter(child => child.actionButton !== undefined)
                .map(cell => [cell.text, cell.subtext, cell.actionButton.visible ? cell.actionButton.text : ""])
        }

        function test_seeded_friends_are_shown() {
            const me = client.user.userId
            emulator.control("POST", "seed", {
                "users": [{"ref": "ann", "firstName": "Ann"}, {"ref": "bob", "firstName": "Bob", "lastName": "Ray"},
                          {"ref": "cai", "screenName": "cai"}],
                "friends": [{"from": me, "to": "ann", "status": "confirmed"},
                            {"from": "bob", "to": me, "status": "pending"},
                            {"from": me, "to": "cai", "status": "pending"}]})
            const view = createTemporaryObject(viewComponent, scope, {"gameNetworkItem": client})
            view.visible = true
            tryVerify(() => texts(view).length === 3, 10000)
            // A user without a name shows none.
            compare(texts(view), [["Ann", "", "Unfriend"], ["Bob Ray", "", "Accept"], ["", "Already Requested", ""]])

            const unfriend = findChild(view, "list").column.children[0].actionButton
            mouseClick(unfriend)
            tryVerify(() => texts(view).length === 2, 10000)
            compare(texts(view).map(row => row[0]), ["Bob Ray", ""])
        }
    }
}
