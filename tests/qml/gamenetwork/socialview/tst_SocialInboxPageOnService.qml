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

    function initTestCase() {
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

    function cleanupTestCase() {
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
}
