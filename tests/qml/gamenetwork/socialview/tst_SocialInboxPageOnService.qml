import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../fixture"

// The inbox page in a social view over the real game network client and the game network
// emulator: a seeded conversation is listed, its row opens the chat with its partner, and
// a message sent there reaches the service for that partner.
AppTestCase {
    id: testCase
    name: "SocialInboxPageOnService"

    property var host

    GameNetworkEmulator {
        id: emulator
    }

    // The client's user store, cleared so that the client starts as a new install.
    Storage {
        id: userStore

        databaseName: "zmgn"
    }

    Component {
        id: hostComponent

        Item {
            property alias gameNetwork: client
            property alias socialView: view

            anchors.fill: parent

            DaxumGameNetwork {
                id: client

                autoLogin: false
            }

            SocialView {
                id: view

                gameNetworkItem: client
            }
        }
    }

    function sentMessages() {
        return emulator.control("GET", "requests").filter(entry => entry.request && entry.request.action === "send_message")
    }

    function rows(page) {
        const list = findChild(page, "conversations")
        waitForItemPolished(list.contentItem)
        return Array.from(list.contentItem.children).filter(child => child.prettyDateTime !== undefined)
    }

    function init() {
        Theme.stackViewTransitionDuration = 10
        userStore.clearAll()
        NativeUtils.clearKeychainValue("zmgn_authenticationToken")
        verify(emulator.start(false, true))
        host = createTemporaryObject(hostComponent, app.contentItem)
        const client = host.gameNetwork
        const ids = emulator.control("POST", "seed", {"users": [{"ref": "me", "deviceIds": [client.user.deviceId]},
                                                               {"ref": "ann", "screenName": "Ann"}]}).users
        emulator.control("POST", "seed", {"messages": [{"from": ids.ann, "to": [ids.me], "type": "text",
                                                        "message": {"text": "Hello"}}]})
        client.gameId = emulator.demoGameId
        client.secret = emulator.demoSecret
        client.hostingUrl = emulator.address + "/api/"
        client.authenticateLocalPlayer(true)
        tryVerify(() => client.authenticated && client.user.userId === ids.me && !client.waitingForResponse, 10000)
    }

    function cleanup() {
        emulator.stop()
    }

    // One road, in order: the inbox, the chat from its row, a message sent there.
    function test_inbox_to_chat_to_send() {
        const view = host.socialView
        view.pushInboxPage()
        tryCompare(view, "transitioning", false)
        const inbox = view.currentPage
        tryVerify(() => rows(inbox).length === 1, 10000)
        const row = rows(inbox)[0]
        compare(findChild(row, "userRow").text, "Ann")
        compare(findChild(row, "userRow").subtext, "Hello")

        mouseClick(row)
        tryCompare(view, "transitioning", false)
        const chat = view.currentPage
        verify(chat !== inbox)
        const annId = row.value
        compare(chat.userId, String(annId))

        // The chat sends only once the conversation has come.
        tryVerify(() => view.readCacheProperty("chat;" + annId, "lastValidMessageId") !== undefined, 10000)
        chat.sendMessage("hi")
        tryVerify(() => sentMessages().length === 1, 10000)
        const sent = sentMessages()[0]
        compare(sent.request.receiver.map(Number), [annId])
        compare(sent.request.message.text, "hi")
        compare(sent.status, 200)
    }

    function inboxRequests() {
        return emulator.control("GET", "requests").filter(entry => entry.request && entry.request.action === "inbox")
    }

    // The view's loading line runs while an inbox request is out, a slow one too; a failed or
    // damaged reply stops it and leaves the rows, and the next refresh lists them anew.
    function test_inbox_faults_data() {
        return [
            {"tag": "slow", "fault": {"fault": "delay", "delayMs": 1000}},
            {"tag": "500", "fault": {"fault": "status", "status": 500}},
            {"tag": "503", "fault": {"fault": "status", "status": 503}},
            {"tag": "empty", "fault": {"fault": "empty"}},
            {"tag": "not JSON", "fault": {"fault": "notJson"}},
            {"tag": "undecryptable", "fault": {"fault": "undecryptable"}},
            {"tag": "dropped connection", "fault": {"fault": "drop"}},
        ]
    }

    function test_inbox_faults(data) {
        const view = host.socialView
        view.pushInboxPage()
        tryCompare(view, "transitioning", false)
        const inbox = view.currentPage
        tryVerify(() => rows(inbox).length === 1 && !view.isLoading, 10000)
        emulator.control("POST", "faults", Object.assign({"action": "inbox"}, data.fault))
        emulator.control("DELETE", "requests")
        inbox.refreshConversations()
        verify(view.isLoading)
        tryVerify(() => inboxRequests().length > 0, 10000)
        if (data.fault.fault === "delay")
            verify(view.isLoading, "the reply is still held back")
        tryVerify(() => !view.isLoading, 10000)
        compare(rows(inbox).map(row => findChild(row, "userRow").text), ["Ann"])
        emulator.control("DELETE", "requests")
        inbox.refreshConversations()
        tryVerify(() => inboxRequests().some(entry => entry.status === 200) && !view.isLoading, 10000)
        compare(rows(inbox).map(row => findChild(row, "userRow").text), ["Ann"])
    }
}
