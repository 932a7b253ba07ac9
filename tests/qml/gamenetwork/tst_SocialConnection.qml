import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../fixture/gamenetwork"
import "../../../qml/DaxumGames/gamenetwork/SocialConnection.js" as SocialConnection

// The social-network connection driven through a fake social-network item, with a
// stand-in for the game network client that records its sign-ins and requests.
TestCase {
    id: testCase
    name: "SocialConnection"

    property var client: null

    Component {
        id: clientComponent

        // The members of the game network client the connection reads and sets; the
        // item's signals are forwarded as the client forwards them.
        QtObject {
            id: standIn

            property var facebookItem: facebook
            // A test acts as a phone by setting it false.
            property bool _desktopPlatform: true
            property bool facebookSupportedOnPlatform: true
            property bool autoLoginFacebook: true
            property bool askForWritePermissionsAtFacebookConnect: false
            property bool askForWritePermissionsOnlyOnce: true
            property bool writePermissionDialogShownBefore: false
            property var grantedFacebookPermissions: []
            property bool grantedFacebookReadPermissions: false
            property bool grantedFacebookWritePermissions: false
            property bool facebookIdGotChanged: false
            property string facebookId
            property string facebookToken
            property bool facebookTokenValid: false
            property string facebookConnectionState: SocialConnection.connectionState(facebookId,
                grantedFacebookReadPermissions, grantedFacebookWritePermissions, facebookTokenValid)
            // What the client was asked to do, in order.
            property var actions: []
            property var connectionErrors: []

            property QtObject user: QtObject {
                property string deviceId: "device-1"
            }

            property Connections itemEvents: Connections {
                target: standIn.facebookItem

                function onSessionStateChanged() {
                    SocialConnection.handleSessionStateChanged(standIn)
                }

                function onGetGraphRequestFinished(graphPath, resultState, result) {
                    SocialConnection.handleGraphRequestFinished(standIn, graphPath, resultState, result)
                }

                function onPostGraphRequestFinished(graphPath, resultState, result) {
                    SocialConnection.handlePostGraphRequestFinished(standIn, graphPath, resultState, result)
                }
            }

            signal userIdChangedOrAboutToChange()
            signal clearAllStoragesLocally()
            signal facebookSuccessfullyConnected()
            signal facebookSuccessfullyDisconnected()
            signal facebookConnectionError(var error)

            onFacebookIdChanged: facebookIdGotChanged = true
            onUserIdChangedOrAboutToChange: actions.push(["userIdChangedOrAboutToChange"])
            onClearAllStoragesLocally: actions.push(["clearAllStoragesLocally"])
            onFacebookSuccessfullyConnected: actions.push(["connected"])
            onFacebookSuccessfullyDisconnected: actions.push(["disconnected"])
            onFacebookConnectionError: error => connectionErrors.push(error)

            function authenticateLocalPlayer(forcedLogin) {
                actions.push(["login", forcedLogin, facebookId, facebookToken])
            }

            function __clearUserData() {
                actions.push(["clearUserData"])
            }

            function __disconnectDevice(clearLocalData) {
                actions.push(["disconnectDevice", clearLocalData])
            }

            function deleteFacebookData() {
                actions.push(["deleteFacebookData"])
            }

            function setWritePermissionDialogShownBefore(shown) {
                writePermissionDialogShownBefore = shown
            }
        }
    }

    FakeFacebookItem {
        id: facebook
    }

    function init() {
        facebook.changeSession(Facebook.NoSession, "", [])
        facebook.publishPermissions = ["publish_actions"]
        client = createTemporaryObject(clientComponent, testCase)
        facebook.clearCalls()
    }

    function logins() {
        return client.actions.filter(action => action[0] === "login")
    }

    function errorIds() {
        return client.connectionErrors.map(error => error.errorId)
    }

    function connectAccount(id, token) {
        client.facebookId = id
        client.facebookToken = token
        client.facebookIdGotChanged = false
    }

    function test_connectOnTheDesktopOnlyLogs() {
        facebook.changeSession(Facebook.SessionOpened, "token-1", ["user_friends"])
        facebook.clearCalls()
        client.actions = []
        LogMessages.clear()
        SocialConnection.connectFacebookUser(client)
        verify(LogMessages.texts.indexOf(
            "ERROR: ZMGN: connectFacebookuserByLoggingIn() called, but no facebookItem exists") >= 0,
            LogMessages.texts.join("\n"))
        compare(facebook.calls, [])
        compare(client.actions, [])
        verify(!SocialConnection.showWritePermissionDialogIfNotGrantedYet(client, true))
        compare(facebook.calls, [])
    }

    function test_connectOnAPhone_data() {
        return [
            { tag: "no session", state: Facebook.NoSession, expected: [["openSession", []]] },
            { tag: "failed session", state: Facebook.SessionFailed,
              expected: [["closeSession", []], ["openSession", []]] },
            { tag: "open session", state: Facebook.SessionOpened, expected: [["getGraphRequest", ["me"]]] }
        ]
    }

    function test_connectOnAPhone(data) {
        client._desktopPlatform = false
        facebook.changeSession(data.state, "token-1", [])
        facebook.clearCalls()
        SocialConnection.connectFacebookUser(client)
        compare(facebook.calls.map(call => [call.name, call.args]), data.expected)
    }

    function test_newAccountSignsInWithItsIdAndToken() {
        facebook.changeSession(Facebook.SessionOpened, "token-1", ["user_friends"])
        compare(facebook.callsOf("getGraphRequest"), [["me"]])
        compare(logins(), [])
        facebook.getGraphRequestFinished("me", Facebook.ResultOk, JSON.stringify({ id: 4711 }))
        compare(logins(), [["login", true, "4711", "token-1"]])
        compare(client.facebookConnectionState, "facebookNoWritePermissions")
        compare(client.connectionErrors, [])
    }

    function test_sessionEventSignsInOnlyWhenIdOrTokenChanged_data() {
        return [
            { tag: "unchanged", token: "token-1", logins: [] },
            { tag: "new token", token: "token-2", logins: [["login", true, "4711", "token-2"]] }
        ]
    }

    function test_sessionEventSignsInOnlyWhenIdOrTokenChanged(data) {
        connectAccount("4711", "token-1")
        facebook.changeSession(Facebook.SessionOpened, data.token, ["user_friends"])
        compare(logins(), data.logins)
        compare(facebook.callsOf("getGraphRequest"), [])
    }

    function test_failedEvents_data() {
        return [
            { tag: "open without token", run: () => facebook.changeSession(Facebook.SessionOpened, "", []),
              error: { errorId: "noAccessTokenAfterOpenSession", source: "sessionStateChanged",
                       sessionState: Facebook.SessionOpened,
                       description: "no valid facebook token, although session state is open - this must never happen" } },
            { tag: "session failed", run: () => facebook.changeSession(Facebook.SessionFailed, "", []),
              error: { errorId: "sessionFailed", source: "sessionStateChanged", sessionState: Facebook.SessionFailed,
                       description: "Changed to sessionState Failed. Reason is that user did not accept fb app permissions. Ask user to connect with facebook again." } },
            { tag: "account id not found", run: () => facebook.getGraphRequestFinished("me", Facebook.ResultError, "{}"),
              error: { errorId: "facebookIdFetchFailed", source: "getGraphRequest", resultState: Facebook.ResultError,
                       description: "Querying the fbId failed, so no fb connection possible" } },
            { tag: "result without id", run: () => facebook.getGraphRequestFinished("me", Facebook.ResultOk, "not json"),
              error: { errorId: "facebookIdFetchFailed", source: "getGraphRequest", resultState: Facebook.ResultOk,
                       description: "Querying the fbId failed, so no fb connection possible" } },
            { tag: "post without token", run: () => facebook.postGraphRequestFinished("", Facebook.ResultOk, ""),
              error: { errorId: "postGraphRequestFinishedButTokenNotSet", source: "postGraphRequest",
                       resultState: Facebook.ResultOk,
                       description: "Received a post graph request but no fb token is set" } }
        ]
    }

    function test_failedEvents(data) {
        data.run()
        compare(client.connectionErrors, [data.error])
        compare(logins(), [])
    }

    function test_closedSessionDropsTheWritePermission() {
        facebook.changeSession(Facebook.SessionClosed, "token-1", ["user_friends", "publish_actions"])
        verify(client.grantedFacebookReadPermissions)
        verify(!client.grantedFacebookWritePermissions)
        compare(client.grantedFacebookPermissions, ["user_friends", "publish_actions"])
        compare(client.connectionErrors, [])
    }

    function test_otherGraphPathsAreIgnored() {
        facebook.changeSession(Facebook.SessionOpened, "token-1", ["user_friends"])
        facebook.getGraphRequestFinished("me/friends", Facebook.ResultOk, JSON.stringify({ id: 1 }))
        facebook.postGraphRequestFinished("me/feed", Facebook.ResultOk, "")
        compare(logins(), [])
        compare(client.connectionErrors, [])
        verify(client.grantedFacebookReadPermissions)
    }

    function test_declinedPublishPermissionStillSignsIn() {
        client._desktopPlatform = false
        connectAccount("4711", "token-1")
        facebook.changeSession(Facebook.SessionOpened, "token-1", ["user_friends"])
        verify(SocialConnection.showWritePermissionDialogIfNotGrantedYet(client, false))
        compare(facebook.callsOf("postGraphRequest"), [[""]])
        verify(client.writePermissionDialogShownBefore)

        // The dialog's answer brings a new token, without the permission.
        facebook.accessToken = "token-2"
        facebook.postGraphRequestFinished("", Facebook.ResultPermissionDenied, "")
        compare(errorIds(), ["writePermissionsNotGranted"])
        compare(logins(), [["login", true, "4711", "token-2"]])
        compare(client.facebookConnectionState, "facebookNoWritePermissions")

        // Asked once: the next score report does not ask again, unless forced.
        verify(!SocialConnection.showWritePermissionDialogIfNotGrantedYet(client, false))
        compare(facebook.callsOf("postGraphRequest").length, 1)
        verify(SocialConnection.showWritePermissionDialogIfNotGrantedYet(client, true))
        compare(facebook.callsOf("postGraphRequest").length, 2)
    }

    function test_grantedPublishPermissionSignsIn() {
        connectAccount("4711", "token-1")
        facebook.accessToken = "token-2"
        facebook.grantedPermissions = ["user_friends", "publish_actions"]
        facebook.postGraphRequestFinished("", Facebook.ResultOk, "")
        compare(client.connectionErrors, [])
        compare(logins(), [["login", true, "4711", "token-2"]])
        client.facebookTokenValid = true
        compare(client.facebookConnectionState, "facebookConnected")
    }

    function test_writePermissionDialog_data() {
        return [
            { tag: "no account", id: "", state: Facebook.SessionOpened, granted: [], result: false, calls: [] },
            { tag: "not publishable", id: "4711", publish: [], state: Facebook.SessionOpened, granted: [],
              result: false, calls: [] },
            { tag: "session closed", id: "4711", state: Facebook.SessionClosed, granted: [], result: true,
              calls: [["openSession", []]] },
            { tag: "not granted", id: "4711", state: Facebook.SessionOpened, granted: ["user_friends"], result: true,
              calls: [["postGraphRequest", [""]]] },
            { tag: "granted", id: "4711", state: Facebook.SessionOpened, granted: ["publish_actions"], result: false,
              calls: [] }
        ]
    }

    function test_writePermissionDialog(data) {
        client._desktopPlatform = false
        facebook.publishPermissions = data.publish !== undefined ? data.publish : ["publish_actions"]
        facebook.changeSession(data.state, "token-1", data.granted)
        connectAccount(data.id, "token-1")
        facebook.clearCalls()
        client.actions = []
        compare(SocialConnection.showWritePermissionDialogIfNotGrantedYet(client, false), data.result)
        compare(facebook.calls.map(call => [call.name, call.args]), data.calls)
        compare(client.writePermissionDialogShownBefore, data.tag === "not granted")
        compare(logins(), [])
    }

    function test_askingAtConnectDefersTheSignIn_data() {
        return [
            { tag: "session event", event: () => facebook.changeSession(Facebook.SessionOpened, "token-2",
                                                                        ["user_friends"]) },
            { tag: "account id answer", event: () => {
                facebook.accessToken = "token-2"
                facebook.getGraphRequestFinished("me", Facebook.ResultOk, JSON.stringify({ id: "4711" }))
            } }
        ]
    }

    function test_askingAtConnectDefersTheSignIn(data) {
        client._desktopPlatform = false
        connectAccount("4711", "token-1")
        facebook.changeSession(Facebook.SessionOpened, "token-1", ["user_friends"])
        client.askForWritePermissionsAtFacebookConnect = true
        data.event()
        compare(facebook.callsOf("postGraphRequest"), [[""]])
        compare(logins(), [])
        facebook.grantedPermissions = ["user_friends", "publish_actions"]
        facebook.postGraphRequestFinished("", Facebook.ResultOk, "")
        compare(logins(), [["login", true, "4711", "token-2"]])
    }

    function test_connectionState_data() {
        return [
            { tag: "no account", id: "", read: true, write: true, valid: true, state: "facebookNotConnected" },
            { tag: "no friends permission", id: "7", read: false, write: true, valid: true,
              state: "facebookNoReadPermissions" },
            { tag: "no publish permission", id: "7", read: true, write: false, valid: true,
              state: "facebookNoWritePermissions" },
            { tag: "token not valid", id: "7", read: true, write: true, valid: false,
              state: "facebookNoWritePermissions" },
            { tag: "connected", id: "7", read: true, write: true, valid: true, state: "facebookConnected" }
        ]
    }

    function test_connectionState(data) {
        compare(SocialConnection.connectionState(data.id, data.read, data.write, data.valid), data.state)
    }

    function test_disconnect_data() {
        return [
            { tag: "keeping the cloud stores' data", args: [false],
              expected: [["clearUserData"], ["userIdChangedOrAboutToChange"], ["disconnectDevice", false]] },
            { tag: "default", args: [],
              expected: [["clearUserData"], ["userIdChangedOrAboutToChange"], ["disconnectDevice", true]] },
            { tag: "with the server's data", args: [true, true],
              expected: [["clearUserData"], ["userIdChangedOrAboutToChange"], ["deleteFacebookData"],
                         ["disconnectDevice", true]] }
        ]
    }

    function test_disconnect(data) {
        connectAccount("4711", "token-1")
        SocialConnection.disconnectFacebookUser.apply(null, [client].concat(data.args))
        compare(client.actions, data.expected)
    }

    function test_serverData_data() {
        return [
            { tag: "valid", data: { oauth_token: "token-1", oauth_token_valid: true }, token: "token-1",
              valid: true, id: "4711" },
            { tag: "validity not told", data: { oauth_token: "token-1" }, token: "token-1", valid: true,
              id: "4711" },
            { tag: "validity not a boolean", data: { oauth_token: "token-1", oauth_token_valid: "yes" },
              token: "token-1", valid: false, id: "4711" },
            { tag: "not valid, session closed", state: Facebook.SessionClosed,
              data: { oauth_token: "token-1", oauth_token_valid: false }, token: "", valid: false, id: "" },
            { tag: "not valid, item not supported", supported: false, state: Facebook.SessionClosed,
              data: { oauth_token: "token-1", oauth_token_valid: false }, token: "token-1", valid: false, id: "4711" },
            { tag: "no token field", data: {}, token: "token-0", valid: true, id: "4711" },
            { tag: "no token", data: { oauth_token: null }, token: "", valid: true, id: "4711" }
        ]
    }

    function test_serverData(data) {
        facebook.changeSession(data.state !== undefined ? data.state : Facebook.SessionOpened, "token-1", [])
        client.facebookSupportedOnPlatform = data.supported !== false
        connectAccount("4711", "token-0")
        client.facebookTokenValid = true
        SocialConnection.applyServerData(client, data.data)
        compare(client.facebookToken, data.token)
        compare(client.facebookTokenValid, data.valid)
        compare(client.facebookId, data.id)
        compare(logins(), [])
    }

    function test_changedAccountIsAnnouncedOnceAfterTheUpdate_data() {
        return [
            { tag: "sign-in", source: "login", id: "4711", expected: [["connected"]] },
            { tag: "disconnect", source: "disconnect", id: "", expected: [["disconnected"]] },
            { tag: "plain update", source: "update", id: "4711", expected: [] }
        ]
    }

    function test_changedAccountIsAnnouncedOnceAfterTheUpdate(data) {
        connectAccount("1", "token-1")
        client.facebookId = data.id
        verify(client.facebookIdGotChanged)
        SocialConnection.finishUserUpdate(client, data.source)
        SocialConnection.finishUserUpdate(client, data.source)
        compare(client.actions, data.expected)
        verify(!client.facebookIdGotChanged)
    }

    function test_storedAccountOpensItsSessionAtStart() {
        SocialConnection.openStoredSession(client)
        compare(facebook.calls, [])
        connectAccount("4711", "token-1")
        SocialConnection.openStoredSession(client)
        compare(facebook.callsOf("openSession"), [[]])
    }
}
