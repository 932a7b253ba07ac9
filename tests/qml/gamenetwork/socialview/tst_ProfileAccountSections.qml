import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../fixture"
import "../../fixture/gamenetwork"
import "../../../../qml/DaxumGames/gamenetwork/socialview/pages"

// The account sections of the own profile, on a page pushed onto a social view over
// fake clients, their dialogs answered on the desktop: the Facebook connection by its
// four states, the guarded questions, account deletion and the about message.
AppTestCase {
    id: testCase
    name: "ProfileAccountSections"

    // Shadows the application's system object for the pages declared here.
    readonly property QtObject system: QtObject {
        property bool desktopPlatform: true

        function isPlatform(platform) {
            return false
        }
    }
    // What the dialogs showed, copied while they were open.
    property var shownDialogs: []
    property var host
    // The pages declared here find the view's separator colour by name, as the view's
    // own page components do.
    readonly property color separatorColor: host ? host.socialView.separatorColor : "transparent"
    // The game's read permissions at each connect call.
    property var permissionsAtConnect: []
    // A permission the plug-in adds to the list while it connects.
    property string addedWhileConnecting

    Connections {
        target: NativeDialogAnswers

        function onAnswering(dialog) {
            testCase.shownDialogs = testCase.shownDialogs.concat([{
                "title": dialog.windowTitle,
                "text": dialog.text,
                "informativeText": dialog.informativeText,
                "standardButtons": dialog.standardButtons
            }])
        }
    }

    // The game's configured permissions.
    FakeFacebookItem {
        id: facebook

        property var readPermissions: ["email"]
    }

    Connections {
        target: testCase.host ? testCase.host.gameNetwork : null

        function onCallsChanged() {
            const calls = testCase.host.gameNetwork.calls
            if (calls[calls.length - 1].fn !== "connectFacebookUser")
                return
            testCase.permissionsAtConnect.push(facebook.readPermissions.slice())
            if (testCase.addedWhileConnecting)
                facebook.readPermissions = facebook.readPermissions.concat([testCase.addedWhileConnecting])
        }
    }

    Component {
        id: hostComponent

        SocialViewHost {}
    }

    Component {
        id: profileComponent

        SocialProfilePage {}
    }

    Component {
        id: userComponent

        GameNetworkUser {}
    }

    function init() {
        Theme.stackViewTransitionDuration = 10
        NativeDialogAnswers.clear()
        shownDialogs = []
        permissionsAtConnect = []
        addedWhileConnecting = ""
        facebook.readPermissions = ["email"]
        facebook.publishPermissions = ["publish_actions"]
        host = createTemporaryObject(hostComponent, app.contentItem)
        host.gameNetwork.user.userId = 7
        host.gameNetwork.user.deviceId = "abc"
        host.gameNetwork.facebookItem = facebook
    }

    function cleanup() {
        translation.selectLanguage("en_EN")
        Theme.reset(true)
    }

    function push(properties) {
        const view = host.socialView
        view.push(profileComponent, Object.assign({"socialViewItem": view}, properties || {}))
        tryCompare(view, "transitioning", false)
        return view.currentPage
    }

    function part(page, name) {
        return findChild(page, name)
    }

    // A section that is not made is not shown.
    function shown(page, name) {
        const found = part(page, name)
        return !!found && found.visible
    }

    function callsOf(fn) {
        return host.gameNetwork.callsOf(fn)
    }

    // Clicks spaced out so that two in a row never make a double click.
    function click(item) {
        mouseClick(item, undefined, undefined, Qt.LeftButton, Qt.NoModifier, Qt.styleHints.mouseDoubleClickInterval + 1)
    }

    readonly property int okButton: 0x400
    readonly property int cancelButton: 0x400000
    readonly property string connectText: "Connecting with Facebook allows you to see your friends scores and to challenge them!\nYou can also sync your app state between multiple devices."
    readonly property string disconnectText: "By disconnecting from Facebook you cannot see your friends scores any more and cannot challenge them.\nYou also cannot sync your app state between multiple devices.\nHowever, if you give your device to somebody else, you then should disconnect so other Facebook users can play with this device."
    readonly property string friendsText: "By allowing to access your friends, you can compare your highscore with your friends and can challenge them."
    readonly property string publishText: "By allowing to publish your achievements and highscore successes to Facebook, you can see which achievements you have unlocked and which of your friends highscores you have beaten."

    function test_texts_by_connection_state_data() {
        return [
            {"tag": "not connected", "state": "facebookNotConnected", "publish": ["publish_actions"],
             "texts": ["Connect with Facebook", connectText, "", ""], "permission": false},
            {"tag": "connected", "state": "facebookConnected", "publish": ["publish_actions"],
             "texts": ["Disconnect Facebook", disconnectText, "", ""], "permission": false},
            {"tag": "no friend list", "state": "facebookNoReadPermissions", "publish": [],
             "texts": ["Disconnect Facebook", disconnectText, "Allow Facebook Friendlist", friendsText], "permission": true},
            {"tag": "no publishing", "state": "facebookNoWritePermissions", "publish": ["publish_actions"],
             "texts": ["Disconnect Facebook", disconnectText, "Allow Facebook Successes", publishText], "permission": true},
            {"tag": "no publishing, none configured", "state": "facebookNoWritePermissions", "publish": ["user_posts"],
             "texts": ["Disconnect Facebook", disconnectText, "Allow Facebook Successes", publishText], "permission": false},
            {"tag": "unknown state", "state": "facebookSomething", "publish": ["publish_actions"],
             "texts": ["", "", "", ""], "permission": false},
        ]
    }

    function test_texts_by_connection_state(data) {
        facebook.publishPermissions = data.publish
        host.gameNetwork.facebookItem = null
        host.gameNetwork.facebookItem = facebook
        host.gameNetwork.facebookConnectionState = data.state
        const page = push()
        compare(page.state, data.state)
        compare(["connectButton", "connectDescription", "permissionButton", "permissionDescription"]
                .map(name => part(page, name).text), data.texts)
        verify(shown(page, "connectionSection"))
        compare(shown(page, "permissionSection"), data.permission)
    }

    function test_sections_shown_data() {
        return [
            {"tag": "own, everything", "other": false, "facebook": true, "deletion": true,
             "sections": [true, true, true]},
            {"tag": "own, no social network", "other": false, "facebook": false, "deletion": true,
             "sections": [false, true, true]},
            {"tag": "own, no deletion", "other": false, "facebook": true, "deletion": false,
             "sections": [true, true, false]},
            {"tag": "another user", "other": true, "facebook": true, "deletion": true,
             "sections": [false, false, false]},
        ]
    }

    function test_sections_shown(data) {
        if (!data.facebook)
            host.gameNetwork.facebookItem = null
        host.socialView.deleteAccountEnabled = data.deletion
        const page = push(data.other ? {"gameNetworkUser": createTemporaryObject(userComponent, testCase, {"userId": 12})} : {})
        compare(["connectionSection", "syncSection", "deletionSection"].map(name => shown(page, name)), data.sections)
    }

    function test_connect_asks_for_the_friend_list_data() {
        return [
            {"tag": "friends not configured", "configured": ["email"], "asked": ["email", "user_friends"], "added": ""},
            {"tag": "friends configured", "configured": ["user_friends"], "asked": ["user_friends"], "added": ""},
            {"tag": "the plug-in adds one while connecting", "configured": ["email"], "asked": ["email", "user_friends"],
             "added": "public_profile"},
        ]
    }

    // The configured list is the same afterwards, whatever happened to it meanwhile.
    function test_connect_asks_for_the_friend_list(data) {
        facebook.readPermissions = data.configured
        addedWhileConnecting = data.added
        const page = push()
        NativeDialogAnswers.answerNext(true)
        click(part(page, "connectButton"))
        compare(shownDialogs.map(dialog => dialog.text), ["Facebook Connection"])
        compare(permissionsAtConnect, [data.asked])
        compare(facebook.readPermissions, data.configured)
    }

    function test_permission_button_data() {
        return [
            {"tag": "friend list", "state": "facebookNoReadPermissions", "calls": ["connectFacebookUser"]},
            {"tag": "publishing", "state": "facebookNoWritePermissions",
             "calls": ["showWritePermissionDialogIfNotGrantedYet", "authenticateLocalPlayer"]},
        ]
    }

    function test_permission_button(data) {
        host.gameNetwork.facebookConnectionState = data.state
        const page = push()
        click(part(page, "permissionButton"))
        compare(host.gameNetwork.calls.map(call => call.fn), data.calls)
        compare(shownDialogs, [])
    }

    function test_disconnect_question_data() {
        return [
            {"tag": "confirmed", "accept": true, "disconnects": 1},
            {"tag": "cancelled", "accept": false, "disconnects": 0},
        ]
    }

    // After the question, another screen's box answered with OK does nothing here.
    function test_disconnect_question(data) {
        host.gameNetwork.facebookConnectionState = "facebookConnected"
        const page = push()
        NativeDialogAnswers.answerNext(true)
        NativeDialogAnswers.answerNext(data.accept)
        click(part(page, "connectButton"))
        compare(shownDialogs.map(dialog => dialog.text), ["Facebook Connection", "Disconnect Facebook Confirmation"])
        compare(shownDialogs[1].standardButtons, okButton | cancelButton)
        compare(callsOf("disconnectFacebookUser"), data.disconnects ? [[true]] : [])
        verify(!page.shownConfirmFacebookDisconnectDialog)

        NativeDialogAnswers.answerNext(true)
        NativeUtils.displayMessageBox("Saved", "Your game was saved.")
        compare(callsOf("disconnectFacebookUser").length, data.disconnects)
    }

    function test_delete_account_data() {
        return [
            {"tag": "confirmed", "accept": true, "deletes": 1},
            {"tag": "cancelled", "accept": false, "deletes": 0},
        ]
    }

    function test_delete_account(data) {
        const page = push()
        NativeDialogAnswers.answerNext(data.accept)
        click(part(page, "deleteAccountButton"))
        compare(shownDialogs.length, 1)
        compare([shownDialogs[0].text, shownDialogs[0].informativeText], ["Really Delete Account?", "Warning: This can't be undone!"])
        compare(callsOf("deleteUser").length, data.deletes)
        verify(!page.shownDeleteAccountDialog)

        NativeDialogAnswers.answerNext(true)
        NativeUtils.displayAlertDialog("Update", "A new version is out.", "OK", "")
        compare(callsOf("deleteUser").length, data.deletes)
    }

    function test_sync() {
        const page = push()
        click(part(page, "syncButton"))
        compare(callsOf("sync"), [[]])
    }

    // The device id signs the device in: the message carries only its fingerprint.
    function test_about_text_ends_with_the_ids_data() {
        return [
            {"tag": "own profile", "other": false},
            {"tag": "another user's profile", "other": true},
        ]
    }

    function test_about_text_ends_with_the_ids(data) {
        const page = push(data.other ? {"gameNetworkUser": createTemporaryObject(userComponent, testCase, {"userId": 12})} : {})
        NativeDialogAnswers.answerNext(true)
        page.showAboutView()
        compare(shownDialogs.length, 1)
        compare(shownDialogs[0].text, "About Daxum Game Network")
        const text = shownDialogs[0].informativeText
        verify(text.endsWith("please contact the developer of this game and provide these ids: 90015098(7)"), text)
        verify(text.indexOf("abc") < 0, text)
    }

    function test_german_texts() {
        const page = push()
        translation.selectLanguage("de_DE")
        compare(part(page, "deleteAccountDescription").text,
                "Melde alle Dienste ab und lösche sämtliche Daten zu diesem Account. Warnung: Kann nicht rückgängig gemacht werden!")
        NativeDialogAnswers.answerNext(true)
        click(part(page, "connectButton"))
        compare(shownDialogs[0].text, "Facebook Verbindung")
        compare(shownDialogs[0].informativeText,
                "Verbindung mit Facebook ist nur auf iOS oder Android möglich. Du kannst deine Spieldaten auf den unterstützten Plattformen plattform- und device-übergreifend synchronisieren.")
        NativeDialogAnswers.answerNext(true)
        page.showAboutView()
        compare(shownDialogs[1].text, "Über das Daxum Game Network")
        verify(shownDialogs[1].informativeText.startsWith("Daxum Game Network is a cross-platform gaming service"))
    }
}
