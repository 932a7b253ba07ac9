import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../fixture/gamenetwork"

// Push notifications of the multiplayer item against the game network emulator: which
// push item it uses, the device tags of the signed-in user, the forwarding of
// notifications, and the default notification bar whose tap opens the chat.
TestCase {
    id: testCase
    name: "PushNotifications"
    when: windowShown
    visible: true
    width: 400
    height: 300

    // The density units of the game window, which the bar sizes itself with.
    function dp(value) { return value }
    function sp(value) { return value }

    GameNetworkEmulator {
        id: networkEmulator
    }

    Component {
        id: networkComponent
        DaxumGameNetwork {}
    }

    // The multiplayer item's parent, as the game window is.
    Item {
        id: stage
        anchors.fill: parent
    }

    Component {
        id: multiplayerComponent
        DaxumMultiplayer {}
    }

    Component {
        id: viewComponent
        MultiplayerView {}
    }

    Component {
        id: fakePushComponent
        FakeOneSignalItem {}
    }

    // An item of the game that offers no tags.
    QtObject {
        id: pushWithoutTags
        signal notificationReceived(string message, var additionalData, string actionId, var actionButtons,
                                    bool isActive)
    }

    // The client's user store and token, cleared so that every sign-in reports the user id anew.
    Storage {
        id: userStore
        databaseName: "zmgn"
    }

    SignalSpy {
        id: notificationSpy
        signalName: "notificationReceived"
    }

    property var network: null
    property var multiplayer: null
    readonly property var invitation: ({ "title": "Ada", "sender": 42, "sender_name": "ada", "type": "invite" })

    function initTestCase() {
        verify(networkEmulator.start(false, true))
    }

    function cleanupTestCase() {
        networkEmulator.stop()
    }

    function init() {
        // The objects of the previous test are gone.
        wait(0)
        userStore.clearAll()
        NativeUtils.clearKeychainValue("zmgn_authenticationToken")
    }

    function cleanup() {
        if (network)
            network.destroy()
        network = null
    }

    function signIn() {
        network = networkComponent.createObject(testCase, { gameId: networkEmulator.demoGameId,
                                                            secret: networkEmulator.demoSecret,
                                                            hostingUrl: networkEmulator.address + "/api/" })
        tryVerify(() => network.authenticated && network.user.userId > 0 && !network.waitingForResponse, 10000)
        return network
    }

    // A multiplayer item in the stage, with the game's settings.
    function create(properties) {
        const settings = { gameNetworkItem: network }
        for (const key in properties)
            settings[key] = properties[key]
        multiplayer = createTemporaryObject(multiplayerComponent, stage, settings)
        notificationSpy.target = multiplayer
        notificationSpy.clear()
        return multiplayer
    }

    function defaultBars() {
        return Array.prototype.filter.call(stage.children, child => child.dismiss !== undefined)
    }

    function test_pushItem_data() {
        return [
            { tag: "no push key", settings: {}, internal: false },
            { tag: "push key", settings: { pushKey: "key-1" }, internal: true, whenActive: false },
            { tag: "push key without a bar", settings: { pushKey: "key-1", notificationBar: null }, internal: true,
              whenActive: true },
            { tag: "the game's push item", settings: { pushKey: "key-1" }, gameItem: true, internal: false }
        ]
    }

    function test_pushItem(data) {
        const settings = Object.assign({}, data.settings)
        const gameItem = data.gameItem ? createTemporaryObject(fakePushComponent, testCase) : null
        if (gameItem)
            settings.pushItem = gameItem
        create(settings)
        if (gameItem)
            compare(multiplayer.pushItem, gameItem)
        else if (!data.internal)
            compare(multiplayer.pushItem, null)
        if (!data.internal)
            return
        const pushItem = multiplayer.pushItem
        compare(pushItem.appId, "key-1")
        compare(pushItem.googleProjectNumber, "")
        compare(pushItem.notificationWhenActive, data.whenActive)
        // The system shows notifications in the foreground only while the game has no bar.
        multiplayer.notificationBar = data.whenActive ? stage : null
        compare(pushItem.notificationWhenActive, !data.whenActive)
        // A push item of the game replaces the internal one for good.
        const internalItems = () => Array.prototype.filter.call(multiplayer.children, child => child.appId === "key-1")
        compare(internalItems(), [pushItem])
        multiplayer.pushItem = createTemporaryObject(fakePushComponent, testCase)
        tryVerify(() => internalItems().length === 0)
    }

    function test_everyNotificationIsForwarded_data() {
        return [
            { tag: "handled by the screens", internal: true },
            { tag: "not handled by the screens", internal: false }
        ]
    }

    function test_everyNotificationIsForwarded(data) {
        const pushItem = createTemporaryObject(fakePushComponent, testCase)
        create({ pushItem: pushItem, handleNotificationInternal: data.internal })
        pushItem.notificationReceived("Let's play", invitation, "open", [], true)
        pushItem.notificationReceived("Later", { "sender": 7 }, "", [], false)
        compare(notificationSpy.count, 2)
        const forwarded = notificationSpy.signalArguments.map(args => Array.prototype.slice.call(args))
        compare(forwarded, [["Let's play", invitation, true], ["Later", { "sender": 7 }, false]])
    }

    function test_defaultBar_data() {
        return [
            { tag: "created, tinted by default", settings: {}, bar: true, tint: "#f05352" },
            { tag: "created, tinted like the screens", settings: {}, view: true, bar: true, tint: "#123456" },
            { tag: "none when the screens do not handle notifications", settings: { handleNotificationInternal: false },
              bar: false, unset: true },
            { tag: "none when the game sets null", settings: { notificationBar: null }, bar: false },
            { tag: "none when the game sets its own", settings: { notificationBar: stage }, bar: false }
        ]
    }

    function test_defaultBar(data) {
        const settings = Object.assign({}, data.settings)
        if (data.view)
            settings.multiplayerView = createTemporaryObject(viewComponent, testCase, { tintColor: "#123456" })
        create(settings)
        const bars = defaultBars()
        compare(bars.length, data.bar ? 1 : 0)
        if (data.bar) {
            compare(multiplayer.notificationBar, bars[0])
            compare(bars[0].parent, stage)
            compare(bars[0].width, stage.width)
            compare(bars[0].tintColor, Qt.color(data.tint))
        } else if (data.unset) {
            compare(multiplayer.notificationBar, undefined)
        }
    }

    function test_aTapOnTheBarOpensTheChatWithTheSender() {
        signIn()
        const pushItem = createTemporaryObject(fakePushComponent, testCase)
        const view = createTemporaryObject(viewComponent, testCase, { gameNetworkItem: network })
        create({ pushItem: pushItem, multiplayerView: view })
        view.multiplayerItem = multiplayer
        const bar = multiplayer.notificationBar
        pushItem.notificationReceived("Let's play", invitation, "", [], true)
        verify(bar.visible)
        compare(view.state, "match")
        mouseClick(bar)
        compare(view.state, "chat")
        // The bar slides out.
        tryCompare(bar, "visible", false)
        compare(view.chatView.userId, "42")
        compare(view.chatView.userName, "ada")
        // The open chat shows the sender's next notifications itself.
        pushItem.notificationReceived("Again", invitation, "", [], true)
        verify(!bar.visible)
        compare(notificationSpy.count, 2)
    }

    function test_deviceTags_data() {
        return [
            { tag: "no brand", brand: "", deleted: [["_zmgnbrand"]] },
            { tag: "a brand", brand: "acme", deleted: [] }
        ]
    }

    function test_deviceTags(data) {
        const pushItem = createTemporaryObject(fakePushComponent, testCase)
        network = networkComponent.createObject(testCase, { gameId: networkEmulator.demoGameId,
                                                            secret: networkEmulator.demoSecret,
                                                            hostingUrl: networkEmulator.address + "/api/" })
        create({ pushItem: pushItem, brand: data.brand })
        // Nothing is tagged before the user is known.
        compare(pushItem.callsOf("sendTags"), [])
        LogMessages.clear()
        tryVerify(() => network.authenticated && !network.waitingForResponse, 10000)
        const userId = network.user.userId
        verify(userId > 0)
        const expected = { "_zmgnuid": userId }
        if (data.brand !== "")
            expected["_zmgnbrand"] = data.brand
        compare(pushItem.callsOf("sendTags"), [[expected]])
        compare(pushItem.callsOf("deleteTag"), data.deleted)
        if (data.deleted.length > 0)
            verify(pushItem.calls.findIndex(call => call.name === "deleteTag")
                   < pushItem.calls.findIndex(call => call.name === "sendTags"))
        verify(LogMessages.texts.indexOf("ZMGN: updating user tags in initPush") >= 0)

        // A nick name joins the tags; a later change of the user id does not tag again.
        pushItem.clearCalls()
        network.user.nickName = "Ada"
        expected["_zmgnnickname"] = "Ada"
        compare(pushItem.callsOf("sendTags"), [[expected]])
        pushItem.clearCalls()
        network.user.userId = userId + 1
        compare(pushItem.calls, [])
        // A social-network connect or disconnect tags again.
        network.user.userId = userId
        network.facebookSuccessfullyConnected()
        network.facebookSuccessfullyDisconnected()
        compare(pushItem.callsOf("sendTags").length, 2)
    }

    function test_noTagsWithoutATaggablePushItem_data() {
        return [
            { tag: "no push item", settings: {} },
            { tag: "a push item without tags", settings: { pushItem: pushWithoutTags } }
        ]
    }

    function test_noTagsWithoutATaggablePushItem(data) {
        signIn()
        create(data.settings)
        LogMessages.clear()
        network.user.nickName = "Bo"
        network.facebookSuccessfullyConnected()
        verify(LogMessages.texts.indexOf("ZMGN: updating user tags in initPush") < 0)
    }
}
