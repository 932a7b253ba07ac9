import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest

// The multiplayer screens as the multiplayer item uses them: switching screens, the
// invitations withdrawn when the screens open before a game, accepting an invitation,
// where push notifications go, and the count of pending requests against the room
// server and the game network emulator.
TestCase {
    id: testCase
    name: "MultiplayerView"
    when: windowShown
    visible: true
    width: 400
    height: 300

    // Stands for the multiplayer item: the members the view reads, its calls recorded.
    QtObject {
        id: client

        property bool initialized: false
        property string room
        property int playerCount: 2
        property bool handleNotificationInternal: true
        property bool displayNotificationInActiveUser: false
        property var notificationBar: bar
        property var calls: []

        signal notificationReceived(string message, var additionalData, bool isActive)

        function clearInvites() { calls.push(["clearInvites"]) }
        function joinGame() { calls.push(["joinGame", room, playerCount]) }
        function showChat(userId, userName) { calls.push(["showChat", userId, userName]) }
    }

    QtObject {
        id: bar

        property var shown: []

        function display(message, additionalData, isActive) {
            shown.push([message, additionalData.sender, isActive])
        }
    }

    Component {
        id: viewComponent
        MultiplayerView {
            multiplayerItem: client
            visible: false
        }
    }

    GameNetworkEmulator {
        id: networkEmulator
    }

    RealtimeEmulator {
        id: roomServer
    }

    // The parent of the multiplayer client's sockets.
    Item {
        id: gameWindow
    }

    Component {
        id: networkComponent
        DaxumGameNetwork {}
    }

    Component {
        id: multiplayerComponent
        DaxumMultiplayer {
            appKey: "app-view"
            playerCount: 2
        }
    }

    property var view: null

    function init() {
        client.initialized = false
        client.room = ""
        client.playerCount = 2
        client.handleNotificationInternal = true
        client.displayNotificationInActiveUser = false
        client.notificationBar = bar
        client.calls = []
        bar.shown = []
        view = createTemporaryObject(viewComponent, testCase)
    }

    function test_showSwitchesTheScreen() {
        compare(view.state, "match")
        verify(!view.chatView.visible)
        for (const name of ["invites", "friendsSelector", "inbox", "friends", "chat", "match"]) {
            view.show(name)
            compare(view.state, name)
        }
        view.show("chat")
        view.show()
        compare(view.state, "chat")
        view.visible = true
        verify(view.chatView.visible)
        compare(view.loadingCounter, 0)
        compare(view.tintColor, Qt.color("#f05352"))
    }

    function test_openingBeforeAGameWithdrawsTheInvitations_data() {
        return [
            { tag: "no room joined", initialized: false, calls: [["clearInvites"]] },
            { tag: "in a room", initialized: true, calls: [] }
        ]
    }

    function test_openingBeforeAGameWithdrawsTheInvitations(data) {
        client.initialized = data.initialized
        view.visible = true
        compare(client.calls, data.calls)
        view.visible = false
        compare(client.calls, data.calls)
    }

    function test_acceptingAnInvitationJoinsItsRoom_data() {
        return [
            { tag: "with the inviter's player count", additionalData: { playerCount: 4 }, playerCount: 4 },
            { tag: "without a player count", additionalData: {}, playerCount: 2 },
            { tag: "without additional data", additionalData: undefined, playerCount: 2 }
        ]
    }

    function test_acceptingAnInvitationJoinsItsRoom(data) {
        view.acceptInvite({ "type": "invite", "user": { "id": 7 },
                            "data": { "room": "room-7", "additionalData": data.additionalData } })
        compare(client.calls, [["joinGame", "room-7", data.playerCount]])
    }

    function test_notificationsGoToTheBarOrTheChat_data() {
        return [
            { tag: "bar, no chat open", bar: true, chat: "", sender: 42, shown: 1, chats: 0 },
            { tag: "bar, chat with another user open", bar: true, chat: "7", sender: 42, shown: 1, chats: 0 },
            { tag: "bar, chat with the sender open", bar: true, chat: "42", sender: 42, shown: 0, chats: 0 },
            { tag: "bar, chat with the sender open, sender as text", bar: true, chat: "42", sender: "42", shown: 0,
              chats: 0 },
            { tag: "bar, chat with the sender open, shown anyway", bar: true, chat: "42", sender: 42,
              inActiveUser: true, shown: 1, chats: 0 },
            { tag: "bar, chat with the sender hidden", bar: true, chat: "42", sender: 42, hidden: true, shown: 1,
              chats: 0 },
            { tag: "no bar", bar: false, chat: "", sender: 42, shown: 0, chats: 1 },
            { tag: "not handled", bar: true, chat: "", sender: 42, internal: false, shown: 0, chats: 0 },
            { tag: "not handled, no bar", bar: false, chat: "", sender: 42, internal: false, shown: 0, chats: 0 }
        ]
    }

    function test_notificationsGoToTheBarOrTheChat(data) {
        client.notificationBar = data.bar ? bar : null
        client.handleNotificationInternal = data.internal !== false
        client.displayNotificationInActiveUser = data.inActiveUser === true
        view.visible = !data.hidden
        if (data.chat !== "") {
            view.chatView.userId = data.chat
            view.show("chat")
        }
        client.calls = []
        client.notificationReceived("hello", { "sender": data.sender, "sender_name": "ada", "title": "Ada" }, true)
        compare(bar.shown.length, data.shown)
        if (data.shown)
            compare(bar.shown[0], ["hello", data.sender, true])
        compare(client.calls, data.chats ? [["showChat", data.sender, "ada"]] : [])
    }

    function test_loadingCounterReturnsToZero() {
        verify(networkEmulator.start(false, true))
        verify(roomServer.start())
        const network = createTemporaryObject(networkComponent, testCase, {
            gameId: networkEmulator.demoGameId, secret: networkEmulator.demoSecret,
            hostingUrl: networkEmulator.address + "/api/" })
        tryVerify(() => network.authenticated && !network.waitingForResponse, 10000)
        const multiplayer = createTemporaryObject(multiplayerComponent, testCase, { gameNetworkItem: network,
                                                                                    multiplayerView: view })
        view.multiplayerItem = multiplayer
        let highest = 0
        view.loadingCounterChanged.connect(() => highest = Math.max(highest, view.loadingCounter))

        // Lobby and match.
        multiplayer.joinOrCreateGame()
        verify(view.loadingCounter > 0)
        tryCompare(multiplayer, "state", "5", 5000)
        tryVerify(() => !network.waitingForResponse, 10000)
        tryCompare(view, "loadingCounter", 0, 5000)
        // Start.
        multiplayer.forceStartGame(false)
        tryCompare(multiplayer, "state", "2", 5000)
        tryVerify(() => !network.waitingForResponse, 10000)
        tryCompare(view, "loadingCounter", 0, 5000)

        // Requests the server drops without a reply end too.
        networkEmulator.control("POST", "faults", { action: "get_users", fault: "status", status: 500 })
        networkEmulator.control("POST", "faults", { action: "get_users", fault: "empty" })
        network.getUsers([network.user.userId], () => {})
        network.getUsers([network.user.userId], () => {})
        tryVerify(() => networkEmulator.control("GET", "requests").filter(entry => entry.action === "get_users")
                  .length === 2, 5000)
        tryVerify(() => !network.waitingForResponse, 10000)
        compare(view.loadingCounter, 0)
        verify(highest > 0)

        multiplayer.leaveGame()
        roomServer.stop()
        networkEmulator.stop()
    }
}
