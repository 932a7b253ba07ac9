import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../fixture/gamenetwork"
import "../../../qml/DaxumGames/gamenetwork"
import "../fixture/warnings.js" as Warnings

// The game network client against the emulator: sign-in, restarts over the same
// storage, the error table, the offline queue, the profile operations and the
// social-network connection through a fake social-network item.
TestCase {
    id: testCase
    name: "DaxumGameNetwork"

    property var client: null

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: clientComponent
        DaxumGameNetwork {}
    }

    Component {
        id: offlineQueueReader
        StoredOfflineQueue {}
    }

    Component {
        id: otherUserComponent
        GameNetworkUser {}
    }

    // Stands for the ready-made screens, whose loading counter the client keeps.
    QtObject {
        id: loadingView
        property int loadingCounter: 0
        property int highest: 0
        onLoadingCounterChanged: highest = Math.max(highest, loadingCounter)
    }

    // The client's user store, read as a second object over the same database.
    Storage {
        id: userStore
        databaseName: "zmgn"
    }

    Storage {
        id: settingsStore
        databaseName: "zmgn_settings"
    }

    SignalSpy {
        id: authenticatedSpy
        target: client
        signalName: "userAuthenticated"
    }

    SignalSpy {
        id: errorSpy
        target: client
        signalName: "error"
    }

    FakeFacebookItem {
        id: facebookFake
    }

    SignalSpy {
        id: facebookErrorSpy
        target: client
        signalName: "facebookConnectionError"
    }

    // Titles of the message boxes shown, read while each box is open.
    property var boxTitles: []

    Connections {
        target: NativeDialogAnswers

        function onAnswering(dialog) {
            testCase.boxTitles.push(dialog.text)
        }
    }

    function init() {
        verify(emulator.startOrReset(false, true))
        userStore.clearAll()
        settingsStore.clearAll()
        NativeUtils.clearKeychainValue("zmgn_authenticationToken")
        NativeUtils.clearKeychainValue("zmgn_facebookToken")
        facebookFake.changeSession(Facebook.NoSession, "", [])
        facebookFake.clearCalls()
        boxTitles = []
    }

    function cleanup() {
        if (client)
            client.destroy()
        client = null
        while (NativeDialogAnswers.pendingCount > 0)
            NativeUtils.displayMessageBox("", "")
    }

    function start(properties) {
        const settings = {"gameId": emulator.demoGameId, "secret": emulator.demoSecret,
                          "hostingUrl": emulator.address + "/api/"}
        for (const key in properties)
            settings[key] = properties[key]
        client = clientComponent.createObject(testCase, settings)
        errorSpy.clear()
        authenticatedSpy.clear()
        facebookErrorSpy.clear()
        return client
    }

    function restart(properties) {
        client.destroy()
        wait(0)
        return start(properties)
    }

    function signIn() {
        start()
        tryVerify(() => client.authenticated, 10000)
        tryVerify(() => !client.waitingForResponse, 10000)
    }

    function sent() {
        return emulator.control("GET", "requests").map(entry => entry.request)
    }

    function actions() {
        return sent().map(request => request.action)
    }

    function storedQueue() {
        return offlineQueueReader.createObject(testCase, {"client": client}).requests(testCase)
    }

    function test_sign_in_keeps_the_token_in_the_keychain() {
        signIn()
        const first = sent()
        compare(first[0].action, "login")
        verify(!("timestamp" in first[0]))
        // The device's locale goes to the server first when the server's differs.
        compare(first[1].action, "update_user")
        compare(first[1].locale, client.user.locale)
        compare(first[1].timestamp, 1)
        compare(first[2].action, "get_user_scores")
        verify(client.user.userId > 0)
        verify(!client.initialLogin)
        compare(authenticatedSpy.count, 1)
        const stored = userStore.getValue("userData")
        compare(stored.userId, client.user.userId)
        verify(!("authenticationToken" in stored) && !("facebookToken" in stored))
        compare(stored.timestamp, client.api.timestamp)
        verify(client.user.authenticationToken.length > 0)
        compare(NativeUtils.getKeychainValue("zmgn_authenticationToken"), client.user.authenticationToken)
        tryVerify(() => client.userInitiallyInSync, 10000)
    }

    function test_other_users_and_the_loading_counter() {
        const seeded = emulator.control("POST", "seed", {"users": [{"ref": "bo", "screenName": "Bo", "ranking": 12}]})
        start({"gameNetworkView": loadingView})
        tryVerify(() => client.authenticated && !client.waitingForResponse, 10000)
        const other = createTemporaryObject(otherUserComponent, testCase, {"userId": seeded.users.bo})
        client.fetchUserDetails(other)
        tryCompare(other, "nickName", "Bo", 10000)
        compare(other.ranking, 12)
        let listed = null
        client.getUsers([seeded.users.bo, client.user.userId], users => listed = users)
        tryVerify(() => listed !== null, 10000)
        compare(listed.map(entry => entry.id), [seeded.users.bo, client.user.userId])
        tryVerify(() => !client.waitingForResponse, 10000)
        compare(loadingView.loadingCounter, 0)
        verify(loadingView.highest > 0)
    }

    function test_restart_with_a_stored_token_sends_no_login() {
        signIn()
        const userId = client.user.userId
        client.user.facebookToken = "fb-token"
        client.storeUserData()
        verify(!("facebookToken" in userStore.getValue("userData")))
        const counter = client.api.timestamp
        emulator.control("DELETE", "requests")
        restart()
        verify(client.authenticated)
        compare(client.user.userId, userId)
        compare(client.facebookToken, "fb-token")
        verify(client.updateUserRanking(7))
        tryVerify(() => actions().indexOf("update_user") >= 0, 10000)
        tryVerify(() => !client.waitingForResponse, 10000)
        const requests = sent()
        verify(requests.every(request => request.action !== "login"))
        compare(requests[0].timestamp, counter)
        const update = emulator.control("GET", "requests").find(entry => entry.request.action === "update_user")
        compare(update.reply.status, "success")
        compare(client.userRanking, 7)
        // A reply without a social-network token keeps the stored one.
        compare(client.facebookToken, "fb-token")
    }

    function test_error_table_data() {
        return [
            {"tag": "12 token not found", "code": 12, "kept": true, "next": "login"},
            {"tag": "14 request too old", "code": 14, "kept": true, "next": "login"},
            {"tag": "15 resent", "code": 15, "kept": true, "next": "login"},
            {"tag": "100 user required", "code": 100, "kept": true, "next": "login"},
            {"tag": "101 parameter missing", "code": 101, "kept": true, "next": "login"},
            {"tag": "16 other game", "code": 16, "kept": false, "next": "login", "wiped": true, "silent": true},
            {"tag": "111 device registered", "code": 111, "kept": false, "next": "disconnect_device"},
            {"tag": "112 device taken", "code": 112, "kept": false, "next": "disconnect_device"},
            {"tag": "104 other code", "code": 104, "kept": false, "next": ""},
        ]
    }

    function test_error_table(data) {
        signIn()
        client.userScores = {"defaultLeaderboard": {"value": 3}}
        userStore.setValue("userScores", client.userScores)
        // Read when the local data is cleared: the new sign-in stores the server's scores again.
        let scoresWiped = false
        client.clearAllStoragesLocally.connect(() => scoresWiped = userStore.getValue("userScores") === undefined)
        emulator.control("DELETE", "requests")
        emulator.control("POST", "faults", {"action": "update_user", "fault": "error", "code": data.code})
        client.errorReportingLevel = 1
        NativeDialogAnswers.answerNext(true)
        let answer = null
        client.api.sendRequest({"action": "update_user", "screen_name": "Eve",
                                "callback": (request, response) => answer = response})
        tryVerify(() => answer !== null, 10000)
        compare(answer.data.code, data.code)
        tryVerify(() => !client.waitingForResponse, 10000)
        const after = actions()
        compare(after[0], "update_user")
        compare(after[1] || "", data.next)
        // A kept request goes out again after the new sign-in.
        compare(after.lastIndexOf("update_user") > 0, data.kept)
        compare(scoresWiped, data.wiped === true)
        compare(boxTitles, data.silent ? [] : ["GameNetwork Error"])
        compare(client.offlineSendingQueue.length, 0)
        compare(errorSpy.count, 0)
    }

    function test_server_error_box() {
        signIn()
        NativeDialogAnswers.answerNext(true)
        client.errorReportingLevel = 1
        emulator.control("POST", "faults", {"action": "authenticate", "fault": "error", "code": 104})
        LogMessages.clear()
        client.connectEmailUser("ann@example.org", "box-password")
        tryCompare(boxTitles, "length", 1, 10000)
        compare(boxTitles, ["GameNetwork Error"])
        // The failed request is logged without its password.
        verify(LogMessages.texts.some(text => text.indexOf("request that failed") >= 0))
        verify(LogMessages.texts.every(text => text.indexOf("box-password") < 0))
    }

    function test_a_dropped_sign_in_can_be_tried_again() {
        emulator.control("POST", "faults", {"action": "login", "fault": "status", "status": 503})
        start()
        const drops = []
        client.api.requestDropped.connect(request => drops.push(request.action))
        tryCompare(drops, "length", 1, 10000)
        compare(drops, ["login"])
        verify(!client.authenticated)
        // Coming back to the foreground signs in again.
        ApplicationStateDriver.setState(Qt.ApplicationSuspended)
        ApplicationStateDriver.setState(Qt.ApplicationActive)
        tryVerify(() => client.authenticated, 10000)
        compare(actions().filter(action => action === "login").length, 2)
    }

    function test_email_sign_in_failures_data() {
        return [
            {"tag": "155", "code": 155, "signal": "authenticateFailed"},
            {"tag": "156", "code": 156, "signal": "authenticateFailedUserAlreadyExists"},
            {"tag": "157", "code": 157, "signal": "authenticateFailedUserNotFound"},
        ]
    }

    function test_email_sign_in_failures(data) {
        signIn()
        const messages = []
        client[data.signal].connect(message => messages.push(message))
        emulator.control("POST", "faults", {"action": "authenticate", "fault": "error", "code": data.code})
        emulator.control("DELETE", "requests")
        client.errorReportingLevel = 1
        NativeDialogAnswers.answerNext(true)
        LogMessages.clear()
        client.connectEmailUser("ann@example.org", "secret-password")
        tryCompare(messages, "length", 1, 10000)
        tryVerify(() => !client.waitingForResponse, 10000)
        verify(!client.authenticationMethodEmail)
        compare(actions(), ["authenticate"])
        compare(boxTitles, [])
        verify(client.authenticated)
        verify(LogMessages.texts.some(text => text.indexOf("ZMGN: Authenticate failed") >= 0))
        verify(LogMessages.texts.every(text => text.indexOf("secret-password") < 0))
        compare(client.offlineSendingQueue.length, 0)
    }

    function test_email_sign_in_and_login_changes() {
        signIn()
        client.registerEmailUser("ann@example.org", "first-password")
        tryVerify(() => client.authenticationMethodEmail, 10000)
        const results = []
        client.updatePassword("", "x", (...args) => results.push(args))
        client.updatePassword("x", "", (...args) => results.push(args))
        client.updateEmail("", (...args) => results.push(args))
        compare(results, [[false, 151, "Old password can't be blank"], [false, 151, "New password can't be blank"],
                          [false, 151, "Email address can't be blank"]])
        client.updatePassword("wrong-password", "second-password", (...args) => results.push(args))
        client.updatePassword("first-password", "second-password", (...args) => results.push(args))
        tryCompare(results, "length", 5, 10000)
        compare(results[3][0], false)
        compare(results[3][1], 155)
        compare(results[4], [true])
        const raw = emulator.control("GET", "requests").map(entry => entry.request)
        verify(raw.every(request => !request.new_credentials || request.new_credentials === "***"))
    }

    function test_switching_user_signs_in_anew() {
        signIn()
        client.registerEmailUser("fay@example.org", "a-password")
        tryVerify(() => client.authenticationMethodEmail && !client.waitingForResponse, 10000)
        emulator.control("DELETE", "requests")
        let switched = null
        client.api.switchUser((request, response) => switched = response.status)
        tryVerify(() => switched === "success", 10000)
        tryVerify(() => client.authenticated && !client.waitingForResponse, 10000)
        compare(actions().slice(0, 2), ["invalidate_token", "login"])
        verify(!client.authenticationMethodEmail)
    }

    function test_connection_error_box_once_per_outage() {
        signIn()
        NativeDialogAnswers.answerNext(true)
        NativeDialogAnswers.answerNext(true)
        client.errorReportingLevel = 2
        emulator.control("POST", "down")
        client.updateUserRanking(1)
        tryCompare(errorSpy, "count", 1, 10000)
        verify(errorSpy.signalArguments[0][0].firstTimeConnectionErrorOccured)
        for (let ranking = 2; ranking <= 3; ++ranking) {
            // Each new request fails at once and sends the probe again.
            tryVerify(() => client.api.currentlySendingRequest === undefined, 10000)
            client.updateUserRanking(ranking)
            tryCompare(errorSpy, "count", ranking, 10000)
        }
        compare(boxTitles, ["Connection Error"])
        compare(storedQueue().map(request => request.ranking), [1, 2, 3])
    }

    function test_first_start_offline_keeps_writes_across_a_restart() {
        emulator.control("POST", "down")
        start()
        verify(client.initialized)
        tryCompare(errorSpy, "count", 1, 10000)
        client.api.sendRequest({"action": "submit_score", "key": "level1", "value": 9})
        tryCompare(errorSpy, "count", 2, 10000)
        const queue = storedQueue()
        compare(queue.map(request => request.action), ["login", "submit_score"])
        verify(queue.every(request => !("token" in request) && !("callback" in request)))
        emulator.control("POST", "up")
        restart()
        tryVerify(() => client.authenticated, 10000)
        tryVerify(() => actions().indexOf("submit_score") >= 0 && !client.waitingForResponse, 10000)
        const sentActions = actions()
        compare(sentActions.filter(action => action === "submit_score").length, 1)
        verify(sentActions.lastIndexOf("login") < sentActions.indexOf("submit_score"))
        compare(storedQueue(), [])
        const submitted = emulator.control("GET", "requests").find(entry => entry.request.action === "submit_score")
        compare(submitted.reply.status, "success")
    }

    // A queue that an earlier version stored whole under the user store's key is sent
    // after the sign-in, each request once, and is kept the new way from then on.
    function test_a_queue_stored_whole_by_an_earlier_version_is_sent() {
        userStore.setValue("offlineSendingQueue", [{"action": "submit_score", "key": "first", "value": 1},
                                                   {"action": "submit_score", "key": "second", "value": 2}])
        start()
        compare(userStore.getValue("offlineSendingQueue"), undefined)
        tryVerify(() => client.authenticated && actions().indexOf("submit_score") >= 0
                  && !client.waitingForResponse, 10000)
        const scores = sent().filter(request => request.action === "submit_score")
        compare(scores.map(request => request.key), ["first", "second"])
        compare(storedQueue(), [])
    }

    function test_outage_keeps_writes_and_drops_reads() {
        signIn()
        emulator.control("POST", "down")
        client.updateUserRanking(8)
        client.api.sendRequest({"action": "get_scores", "key": "k"})
        client.api.sendRequest({"action": "send_message", "type": "text", "receiver": [1], "message": {"t": "hi"}})
        client.api.connectWithEmail("ann@example.org", "a-password", "login")
        tryCompare(errorSpy, "count", 1, 10000)
        tryVerify(() => client.api.currentlySendingRequest === undefined, 10000)
        compare(client.offlineSendingQueue.map(request => request.action), ["update_user", "send_message", "authenticate"])
        // The request with a password stays in memory only.
        compare(storedQueue().map(request => request.action), ["update_user", "send_message"])
        verify(storedQueue().every(request => !("token" in request) && !("timestamp" in request)))
        emulator.control("DELETE", "requests")
        emulator.control("POST", "up")
        // This request fails at once and sends the first failed one, the probe, again.
        client.updateUserRanking(9)
        tryVerify(() => !client.connectionError, 10000)
        tryVerify(() => actions().indexOf("send_message") >= 0 && !client.waitingForResponse, 10000)
        const rankings = sent().filter(request => request.action === "update_user").map(request => request.ranking)
        compare(rankings, [8, 9])
        compare(actions().filter(action => action === "send_message").length, 1)
        compare(actions().indexOf("get_scores"), -1)
        compare(storedQueue(), [])
    }

    function test_user_id_change_data() {
        return [{"tag": "deleted user", "disconnect": false}, {"tag": "disconnected e-mail user", "disconnect": true}]
    }

    function test_user_id_change(data) {
        signIn()
        if (data.disconnect) {
            client.registerEmailUser("dee@example.org", "a-password")
            tryVerify(() => client.authenticationMethodEmail && !client.waitingForResponse, 10000)
        }
        const oldId = client.user.userId
        client.userScores = {"defaultLeaderboard": {"value": 3}}
        userStore.setValue("userScores", client.userScores)
        let storedIdAtSignal = -1
        client.userIdChangedOrAboutToChange.connect(() => storedIdAtSignal = userStore.getValue("userData").userId)
        let localClears = 0
        client.clearAllStoragesLocally.connect(() => ++localClears)
        emulator.control("DELETE", "requests")
        if (data.disconnect)
            client.disconnectEmailUser()
        else
            client.deleteUser()
        tryVerify(() => client.user.userId !== oldId, 10000)
        verify(!client.authenticationMethodEmail)
        compare(localClears, 1)
        compare(storedIdAtSignal, oldId)
        compare(client.userScores, undefined)
        compare(userStore.getValue("userScores"), undefined)
        tryVerify(() => client.authenticated && !client.waitingForResponse, 10000)
        compare(actions().slice(0, 2), [data.disconnect ? "disconnect_device" : "delete_user", "login"])
        compare(userStore.getValue("userData").userId, client.user.userId)
    }

    function test_user_names() {
        start({"autoLogin": false, "pauseRequests": true})
        client.user.userId = 42
        compare(client.userName, "Player 42")
        compare(client.displayName, "Me (Player 42)")
        const refused = ["Best player", "PLAYER1", "1abc", "Cassandra", "me (x", " lead", ""]
        refused.forEach(name => verify(!client.updateUserName(name), name))
        verify(client.updateUserName("Лиза"))
        compare(client.userName, "Лиза")
        compare(client.getDisplayNameFromUserName("17", {"id": 3}), "Player 17")
        compare(client.getDisplayNameFromUserName("Ann", {"id": 42}), "Me (Ann)")
        verify(!client.isValidUserInput(""))
        verify(client.isValidUserInput("Line\nbreak"))
    }

    // A long name or one in other scripts reaches the service whole.
    function test_user_names_arrive_whole_data() {
        return [{"tag": "300 characters", "name": "N" + "a".repeat(298) + "z"},
                {"tag": "right to left and emoji", "name": "\u05E9\u05DC\u05D5\u05DD \u{1F3AE}"}]
    }

    function test_user_names_arrive_whole(data) {
        signIn()
        emulator.control("DELETE", "requests")
        verify(client.updateUserName(data.name))
        tryVerify(() => actions().indexOf("update_user") >= 0 && !client.waitingForResponse, 10000)
        compare(sent().filter(request => request.action === "update_user").map(request => request.screen_name),
                [data.name])
        compare(client.userName, data.name)
    }

    // A client without a server address (no configured host) names no flag address, which
    // every flag picture would ask for in vain; a local folder of flags has no host either.
    function test_flag_address_data() {
        return [
            {"tag": "no server address", "hostingUrl": "https:///api/", "flag": ""},
            {"tag": "no server address, http", "hostingUrl": "http:///api/", "flag": ""},
            {"tag": "a server", "hostingUrl": "https://games.invalid/api/",
             "flag": "https://games.invalid/client/flags/v1/AT.png"},
            {"tag": "a local folder", "hostingUrl": "file:///srv/api/", "flag": "file:///srv/client/flags/v1/AT.png"},
        ]
    }

    function test_flag_address(data) {
        start({"autoLogin": false, "pauseRequests": true, "hostingUrl": data.hostingUrl})
        compare(client.getFlagUrlFromLocale("de_AT"), data.flag)
        compare(client.getFlagUrlFromLocale(""), "")
    }

    function test_country_codes_of_the_user() {
        start({"autoLogin": false, "pauseRequests": true})
        const cases = [["de", "US", "en_US"], ["de_AT", "US", "de_US"], ["de_AT.UTF-8", "CH", "de_CH.UTF-8"],
                       ["de_AT", "", ""]]
        cases.forEach(entry => {
            client.user.updateLocale(entry[0])
            client.updateUserCountryCode(entry[1])
            compare(client.user.locale, entry[2], entry.join(" "))
        })
        compare(client.getFlagUrlFromLocale(""), "")
        compare(client.getFlagUrlFromLocale("de_AT"), emulator.address + "/client/flags/v1/AT.png")
        compare(client.getCountryNameFromLocale("de_AT"), "Austria")
        compare(client.getCountryNameFromLocale("sh_CS"), "Serbia and Montenegro")
        compare(emulator.call("GET", "/client/flags/v1/AT.png").status, 200)
    }

    function test_missing_game_id_and_missing_file() {
        LogMessages.clear()
        start({"gameId": 0})
        verify(LogMessages.texts.some(text => text.indexOf("DaxumGameNetwork: WARNING: no gameId is set") >= 0))
        verify(client.initialized)
        let result = null
        client.uploadImage("file:///nonexistent/picture.jpg", (...args) => result = args)
        compare(result, [false, null])
        wait(100)
        compare(actions(), [])
    }

    function test_profile_picture() {
        signIn()
        let result = null
        client.updateUserImage(Qt.resolvedUrl("../controls/images/wide.png"),
                               ok => result = ok)
        tryVerify(() => result !== null, 10000)
        verify(result)
        tryVerify(() => !client.waitingForResponse, 10000)
        const update = emulator.control("GET", "requests").find(entry => "picture_id" in entry.request)
        verify(update.request.picture_id > 0)
        verify(client.user.profileImageUrl.indexOf("/pictures/") > 0)
        compare(update.reply.status, "success")
    }

    function test_upload_image_gives_the_public_url() {
        signIn()
        let result = null
        client.uploadImage(Qt.resolvedUrl("../controls/images/wide.png"), (...args) => result = args)
        tryVerify(() => result !== null, 10000)
        verify(result[0])
        verify(/\/pictures\/[0-9a-f]{24}$/.test(result[1]), result[1])
        verify(result[1].indexOf("/api/") < 0, result[1])
    }

    function test_extension_handlers_get_their_replies() {
        signIn()
        const handled = []
        client.responseHandlers["get_friends"] = (request, response) => handled.push(response.status)
        client.api.sendRequest({"action": "get_friends"})
        tryCompare(handled, "length", 1, 10000)
        compare(handled[0], "success")
    }
    // Signs in with the fake item, then connects its account as the platform reports it:
    // an open session, the account id's answer and the "login" with id and token.
    function connectFacebookAccount(permissions) {
        start({"facebookItem": facebookFake})
        tryVerify(() => client.authenticated && !client.waitingForResponse, 10000)
        const connected = []
        client.facebookSuccessfullyConnected.connect(() => connected.push(client.facebookId))
        emulator.control("DELETE", "requests")
        facebookFake.changeSession(Facebook.SessionOpened, "token-1", permissions)
        compare(facebookFake.callsOf("getGraphRequest"), [["me"]])
        facebookFake.getGraphRequestFinished("me", Facebook.ResultOk, JSON.stringify({"id": "4711"}))
        tryVerify(() => actions().indexOf("login") >= 0 && !client.waitingForResponse, 10000)
        verify(client.authenticated)
        compare(connected, ["4711"])
        const login = sent().find(request => request.action === "login")
        compare([login.facebook_id, login.oauth_token], ["4711", "token-1"])
        emulator.control("DELETE", "requests")
    }

    // A game without a social-network item starts without a word about it.
    function test_no_social_network_item() {
        failOnWarning(Warnings.unexpected)
        start()
        compare(client.facebookItem, null)
        tryVerify(() => client.authenticated && !client.waitingForResponse, 10000)
        compare(client.facebookConnectionState, "facebookNotConnected")
    }

    function test_facebook_connect_on_the_desktop_only_logs() {
        start({"facebookItem": facebookFake})
        tryVerify(() => client.authenticated && !client.waitingForResponse, 10000)
        emulator.control("DELETE", "requests")
        facebookFake.clearCalls()
        LogMessages.clear()
        client.connectFacebookUser()
        verify(LogMessages.texts.indexOf(
            "ERROR: ZMGN: connectFacebookuserByLoggingIn() called, but no facebookItem exists") >= 0)
        verify(!client.showWritePermissionDialogIfNotGrantedYet(true))
        compare(facebookFake.calls, [])
        wait(200)
        compare(actions(), [])
        compare(client.facebookConnectionState, "facebookNotConnected")
    }

    function test_facebook_connection_state_data() {
        return [
            {"tag": "no friends permission", "permissions": [], "state": "facebookNoReadPermissions"},
            {"tag": "no publish permission", "permissions": ["user_friends"], "state": "facebookNoWritePermissions"},
            {"tag": "all permissions", "permissions": ["user_friends", "publish_actions"],
             "state": "facebookConnected"},
        ]
    }

    function test_facebook_connection_state(data) {
        connectFacebookAccount(data.permissions)
        compare(client.facebookId, "4711")
        verify(client.facebookConnectionSuccessful)
        // The server accepted the token.
        verify(client.facebookTokenValid)
        compare(client.facebookConnectionState, data.state)
        compare(NativeUtils.getKeychainValue("zmgn_facebookToken"), "token-1")
        compare(userStore.getValue("userData").facebookId, "4711")
        compare(facebookErrorSpy.count, 0)
    }

    function test_facebook_session_signs_in_only_when_the_token_changed() {
        connectFacebookAccount(["user_friends"])
        facebookFake.changeSession(Facebook.SessionOpened, "token-1", ["user_friends"])
        wait(200)
        compare(actions(), [])
        facebookFake.changeSession(Facebook.SessionOpened, "token-2", ["user_friends"])
        tryVerify(() => actions().indexOf("login") >= 0 && !client.waitingForResponse, 10000)
        const login = sent().find(request => request.action === "login")
        compare([login.facebook_id, login.oauth_token], ["4711", "token-2"])
        compare(facebookFake.callsOf("getGraphRequest"), [["me"]])
    }

    function test_facebook_declined_publish_permission() {
        connectFacebookAccount(["user_friends"])
        const userId = client.user.userId
        // The permission dialog's answer: a new token, still without the permission.
        facebookFake.accessToken = "token-2"
        facebookFake.postGraphRequestFinished("", Facebook.ResultPermissionDenied, "")
        compare(facebookErrorSpy.count, 1)
        const error = facebookErrorSpy.signalArguments[0][0]
        compare([error.errorId, error.source], ["writePermissionsNotGranted", "postGraphRequest"])
        // Still signed in with the account.
        tryVerify(() => actions().indexOf("login") >= 0 && !client.waitingForResponse, 10000)
        verify(client.authenticated)
        compare(client.facebookId, "4711")
        compare(client.facebookToken, "token-2")
        compare(client.user.userId, userId)
        compare(client.facebookConnectionState, "facebookNoWritePermissions")
    }

    function test_facebook_disconnect_data() {
        return [
            {"tag": "keeping the cloud stores' data", "args": [false], "localClears": 0},
            {"tag": "default", "args": [], "localClears": 1},
        ]
    }

    function test_facebook_disconnect(data) {
        connectFacebookAccount(["user_friends"])
        const oldId = client.user.userId
        let localClears = 0
        client.clearAllStoragesLocally.connect(() => ++localClears)
        let disconnected = 0
        client.facebookSuccessfullyDisconnected.connect(() => ++disconnected)
        const idChanges = []
        client.userIdChangedOrAboutToChange.connect(() => idChanges.push(client.user.userId))
        facebookFake.clearCalls()
        client.disconnectFacebookUser.apply(client, data.args)
        compare(facebookFake.callsOf("closeSession"), [[]])
        compare(client.facebookId, "")
        compare(client.facebookToken, "")
        compare(localClears, data.localClears)
        tryVerify(() => client.user.userId !== oldId, 10000)
        tryVerify(() => client.authenticated && !client.waitingForResponse, 10000)
        compare(actions().slice(0, 2), ["disconnect_device", "login"])
        verify(sent().every(request => !("facebook_id" in request) && !("oauth_token" in request)))
        compare(disconnected, 1)
        // Announced before the request, with the old user.
        compare(idChanges[0], oldId)
        compare(localClears, data.localClears)
        compare(client.facebookConnectionState, "facebookNotConnected")
        compare(NativeUtils.getKeychainValue("zmgn_facebookToken"), "")
    }

    function test_facebook_account_blocks_the_email_sign_in() {
        connectFacebookAccount(["user_friends"])
        LogMessages.clear()
        client.loginEmailUser("ann@example.org", "a-password")
        verify(LogMessages.texts.indexOf(
            "ERROR: ZMGN: loginEmailUser not possible because already connected with Facebook.") >= 0)
        wait(200)
        compare(actions(), [])
    }

    function test_facebook_permission_dialog_flag_survives_a_restart() {
        start({"autoLogin": false})
        verify(!client.writePermissionDialogShownBefore)
        client.setWritePermissionDialogShownBefore(true)
        restart({"autoLogin": false})
        verify(client.writePermissionDialogShownBefore)
        client.setWritePermissionDialogShownBefore(false)
        restart({"autoLogin": false})
        verify(!client.writePermissionDialogShownBefore)
    }
}
