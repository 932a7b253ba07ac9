import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest

// The sign-in screen against the emulator: the cells follow the account's sign-in
// methods, the e-mail dialog signs in with a hidden password and logs the reply without
// its session token, and switching drops the sign-in and returns a game that has a
// `window` object to its menu (a game without one only loses the sign-in).
Scene {
    id: scene

    // What the screen and its bar read by name from the view around them.
    property color tintColor: "#f05352"
    property color tintLightColor: "#f58b88"
    property color tintTransparentColor: "#80f05352"
    property color bodyColor: "#484848"
    property color separatorColor: "#f4f4f4"
    property FontLoader headerFont: FontLoader {}
    property int backPresses: 0

    width: 480
    height: 320
    onBackButtonPressed: backPresses++

    GameNetworkEmulator {
        id: emulator
    }

    DaxumGameNetwork {
        id: gameNetwork

        autoLogin: false
    }

    AuthenticationView {
        id: authenticationView
    }

    Loader {
        id: game

        anchors.fill: parent
        active: false
        source: "AuthenticationGame.qml"
    }

    TestCase {
        id: testCase

        name: "AuthenticationView"
        when: windowShown

        property int accounts: 0

        function initTestCase() {
            verify(emulator.start(false, true))
            gameNetwork.gameId = emulator.demoGameId
            gameNetwork.secret = emulator.demoSecret
            gameNetwork.hostingUrl = emulator.address + "/api/"
            signIn()
        }

        function cleanupTestCase() {
            emulator.stop()
        }

        function init() {
            game.active = false
            emulator.control("DELETE", "requests")
        }

        function cleanup() {
            for (const view of [authenticationView, game.item ? game.item.authenticationView : null]) {
                if (view) {
                    part(view, "emailDialog").close()
                    part(view, "switchDialog").close()
                }
            }
        }

        function signIn() {
            gameNetwork.authenticateLocalPlayer(true)
            tryVerify(() => gameNetwork.authenticated && !gameNetwork.waitingForResponse, 10000)
        }

        function part(view, name) {
            const found = findChild(view, name)
            verify(found, name)
            return found
        }

        function withText(item, text) {
            if (item.text === text)
                return item
            for (let index = 0; index < item.children.length; ++index) {
                const found = withText(item.children[index], text)
                if (found)
                    return found
            }
            return null
        }

        function actions() {
            return emulator.control("GET", "requests").map(entry => entry.request.action)
        }

        function newAccount() {
            ++accounts
            return {"email": "player" + accounts + "@example.org", "password": "pass-" + accounts + "-word"}
        }

        // Types the account into the e-mail dialog and presses "Login". The cell of an
        // account signed in by e-mail is pressed once before, to show it as not selected.
        function login(view, account) {
            if (part(view, "emailCell").selected)
                mouseClick(part(view, "emailCell"))
            mouseClick(part(view, "emailCell"))
            tryVerify(() => part(view, "emailDialog").visible)
            part(view, "usernameField").text = account.email
            part(view, "passwordField").text = account.password
            mouseClick(part(view, "loginButton"))
            tryVerify(() => actions().indexOf("authenticate") >= 0 && !gameNetwork.waitingForResponse, 10000)
        }

        function test_password_is_hidden() {
            mouseClick(part(authenticationView, "emailCell"))
            const field = part(authenticationView, "passwordField")
            field.text = "open-sesame"
            compare(field.text, "open-sesame")
            verify(field.displayText.indexOf("open") < 0, field.displayText)
            const username = part(authenticationView, "usernameField")
            username.text = "someone@example.org"
            compare(username.displayText, "someone@example.org")
        }

        function test_login_logs_the_reply_without_secrets() {
            const account = newAccount()
            verify(!part(authenticationView, "emailCell").selected)
            LogMessages.clear()
            login(authenticationView, account)
            tryVerify(() => !part(authenticationView, "emailDialog").visible, 10000)
            verify(part(authenticationView, "emailCell").selected)
            const token = gameNetwork.api.__authenticationToken
            verify(token.length > 0)
            const lines = LogMessages.texts
            verify(lines.some(line => line.startsWith("email connect returned with {")), lines.join("\n"))
            verify(lines.some(line => line === "SUCCESSSS"), lines.join("\n"))
            compare(lines.filter(line => line.indexOf(token) >= 0 || line.indexOf(account.password) >= 0), [])
            compare(emulator.control("GET", "requests").filter(entry => entry.request.action === "authenticate")
                            .map(entry => [entry.request.method, entry.request.user_identifier,
                                           "auth_action" in entry.request]),
                    [["email", account.email, false]])
        }

        function test_wrong_password_keeps_the_dialog_open() {
            emulator.control("POST", "seed", {"users": [{"ref": "fay", "email": "fay@example.org",
                                                          "password": "right-one"}]})
            const cell = part(authenticationView, "emailCell")
            login(authenticationView, {"email": "fay@example.org", "password": "wrong-one"})
            verify(part(authenticationView, "emailDialog").visible)
            verify(!cell.selected)
        }

        function test_cells_follow_the_sign_in_methods() {
            const user = gameNetwork.user
            user.authenticationMethods = {"facebook": true}
            verify(part(authenticationView, "facebookCell").selected)
            verify(!part(authenticationView, "emailCell").selected)
            user.setAuthenticationMethod("email", true)
            verify(part(authenticationView, "emailCell").selected)
            // A press on the selected cell only shows it as not selected.
            mouseClick(part(authenticationView, "emailCell"))
            verify(!part(authenticationView, "emailCell").selected)
            verify(!part(authenticationView, "emailDialog").visible)
            user.authenticationMethods = {}
        }

        function test_back_goes_back_in_the_scene() {
            const before = backPresses
            mouseClick(authenticationView, 10, dp(27))
            compare(backPresses, before + 1)
        }

        function test_switch_data() {
            return [
                {"tag": "game without window", "withWindow": false},
                {"tag": "game with window", "withWindow": true},
            ]
        }

        function test_switch(data) {
            game.active = data.withWindow
            const view = data.withWindow ? game.item.authenticationView : authenticationView
            login(view, newAccount())
            tryVerify(() => part(view, "emailCell").selected, 10000)
            emulator.control("DELETE", "requests")
            LogMessages.clear()

            mouseClick(withText(view, "Switch"))
            const dialog = part(view, "switchDialog")
            tryVerify(() => dialog.visible)
            compare(part(view, "switchMessage").text, "You can use your regiseterd email to recover your account.")
            mouseClick(part(view, "switchButton"))
            tryVerify(() => !dialog.visible, 10000)
            verify(!part(view, "emailCell").selected)
            verify(!part(view, "facebookCell").selected)
            compare(actions()[0], "invalidate_token")
            if (data.withWindow)
                compare(game.item.state, "menu")
            tryVerify(() => gameNetwork.authenticated && !gameNetwork.waitingForResponse, 10000)
            compare(LogMessages.texts.filter(line => line.indexOf("Error") >= 0), [])
        }
    }
}
