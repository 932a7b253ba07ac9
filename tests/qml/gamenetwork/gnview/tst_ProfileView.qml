import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../fixture/gamenetwork"

// The profile screen inside the game network view, signed in to the emulator: the
// country block and its requests, automatic country detection, the Facebook connection
// on the desktop, the player name dialog, a name with markup shown as written and the
// about message of the header option.
Scene {
    id: scene

    // What the dialogs showed, copied while they were open.
    property var shownDialogs: []

    GameNetworkEmulator {
        id: emulator
    }

    // The game's configured read permissions; the permissions asked for are those
    // present when the session is opened.
    FakeFacebookItem {
        id: facebook

        property var readPermissions: ["email"]
        property var readPermissionsAtOpening: null
        property int dialogsBeforeOpening: -1

        function openSession() {
            readPermissionsAtOpening = readPermissions.slice()
            dialogsBeforeOpening = scene.shownDialogs.length
        }
    }

    DaxumGameNetwork {
        id: gameNetwork

        autoLogin: false
        gameNetworkView: view
    }

    GameNetworkView {
        id: view
    }

    MarkupTexts {
        id: markup
    }

    Storage {
        id: userStore

        databaseName: "zmgn"
    }

    Connections {
        target: NativeDialogAnswers

        function onAnswering(dialog) {
            scene.shownDialogs = scene.shownDialogs.concat([{
                "title": dialog.windowTitle,
                "text": dialog.text !== undefined ? dialog.text : "",
                "informativeText": dialog.informativeText !== undefined ? dialog.informativeText : ""
            }])
        }
    }

    TestCase {
        id: testCase

        name: "ProfileView"
        when: windowShown

        function profile() {
            return view.profileView
        }

        function part(name) {
            return findChild(profile(), name)
        }

        // Clicks spaced out so that two in a row never make a double click.
        function click(item) {
            mouseClick(item, undefined, undefined, Qt.LeftButton, Qt.NoModifier, Qt.styleHints.mouseDoubleClickInterval + 1)
        }

        function sentWith(action) {
            return emulator.control("GET", "requests").map(entry => entry.request).filter(request => request.action === action)
        }

        // Waits until every request made so far has its reply.
        function settle() {
            let done = false
            gameNetwork.getUsers([gameNetwork.user.userId], () => done = true)
            tryVerify(() => done, 10000)
        }

        function initTestCase() {
            userStore.clearAll()
            verify(emulator.start(false, true))
            gameNetwork.gameId = emulator.demoGameId
            gameNetwork.secret = emulator.demoSecret
            gameNetwork.hostingUrl = emulator.address + "/api/"
            gameNetwork.authenticateLocalPlayer(true)
            tryVerify(() => gameNetwork.authenticated && gameNetwork.userInitiallyInSync && !gameNetwork.waitingForResponse, 10000)
            view.show("profile")
            verify(profile())
        }

        function cleanupTestCase() {
            emulator.stop()
        }

        function init() {
            NativeDialogAnswers.clear()
            shownDialogs = []
            view.countryCodeEnabled = true
            gameNetwork.userInitiallyInSync = true
            gameNetwork.facebookItem = null
            gameNetwork.facebookConnectionState = "facebookNotConnected"
            gameNetwork._desktopPlatform = true
            settle()
            emulator.control("DELETE", "requests")
        }

        function test_country_selection_data() {
            return [
                {"tag": "enabled, in sync", "countryCodeEnabled": true, "inSync": true, "sent": true},
                {"tag": "country code disabled", "countryCodeEnabled": false, "inSync": true, "sent": false},
                {"tag": "not yet in sync", "countryCodeEnabled": true, "inSync": false, "sent": false},
            ]
        }

        function test_country_selection(data) {
            const selection = part("countrySelection")
            gameNetwork.user.locale = "en_US"
            gameNetwork.user.locale = "de_AT"
            verify(selection.currentIndex > 0)
            compare(selection.currentText, gameNetwork.getCountryNameFromLocale("de_AT"))
            settle()
            emulator.control("DELETE", "requests")

            view.countryCodeEnabled = data.countryCodeEnabled
            gameNetwork.userInitiallyInSync = data.inSync
            compare(part("countryBlock").visible, data.countryCodeEnabled)
            selection.currentIndex = 0
            settle()
            const updates = sentWith("update_user")
            compare(updates.length, data.sent ? 1 : 0)
            compare(gameNetwork.getCountryCodeFromLocale(gameNetwork.user.locale), data.sent ? "" : "AT")
        }

        function test_country_follows_the_locale_when_the_client_gets_in_sync() {
            const selection = part("countrySelection")
            gameNetwork.userInitiallyInSync = false
            gameNetwork.user.locale = "fr_FR"
            selection.currentIndex = 0
            LogMessages.clear()
            gameNetwork.userInitiallyInSync = true
            compare(selection.currentText, gameNetwork.getCountryNameFromLocale("fr_FR"))
            verify(LogMessages.texts.some(text => text.indexOf("ProfileView: gameNetworkItem.userInitiallyInSyncChanged to true") >= 0))
            compare(part("countryText").text, "Your country, " + selection.currentText + ", is shown in the leaderboard.")
        }

        function test_auto_country() {
            const button = part("autoCountryButton")
            const player = gameNetwork.user
            player.allowAutoLocaleDetection = true
            compare(button.text, "Disable Auto Country")
            verify(!part("countrySelection").visible)

            click(button)
            verify(!player.allowAutoLocaleDetection)
            compare(button.text, "Enable Auto Country")
            verify(part("countrySelection").visible)
            compare(userStore.getValue("userData").allowAutoLocaleDetection, false)

            player.locale = "it_IT"
            click(button)
            verify(player.allowAutoLocaleDetection)
            compare(player.locale, Qt.locale().name)
            verify(!part("countrySelection").visible)
            compare(userStore.getValue("userData").allowAutoLocaleDetection, true)
            compare(userStore.getValue("userData").locale, Qt.locale().name)
        }

        function test_connect_with_facebook_on_the_desktop_data() {
            return [
                {"tag": "friends not configured", "configured": ["email"], "asked": ["email", "user_friends"]},
                {"tag": "friends configured", "configured": ["user_friends"], "asked": ["user_friends"]},
            ]
        }

        // The client acts as on a phone, the screen as on the desktop it runs on.
        function test_connect_with_facebook_on_the_desktop(data) {
            facebook.readPermissions = data.configured
            facebook.readPermissionsAtOpening = null
            facebook.dialogsBeforeOpening = -1
            gameNetwork.facebookItem = facebook
            gameNetwork._desktopPlatform = false
            compare(profile().state, "facebookNotConnected")
            verify(part("facebookBlock").visible)
            const button = part("facebookConnectButton")
            compare(button.text, "Connect with Facebook")

            NativeDialogAnswers.answerNext(true)
            click(button)
            compare(shownDialogs.length, 1)
            compare(shownDialogs[0].text, "Facebook Connection")
            compare(facebook.dialogsBeforeOpening, 1)
            compare(facebook.readPermissionsAtOpening, data.asked)
            compare(facebook.readPermissions, data.configured)
        }

        function test_facebook_blocks_by_connection_state_data() {
            return [
                {"tag": "not connected", "state": "facebookNotConnected", "publish": ["publish_actions"],
                 "connect": "Connect with Facebook", "permission": ""},
                {"tag": "connected", "state": "facebookConnected", "publish": ["publish_actions"],
                 "connect": "Disconnect Facebook", "permission": ""},
                {"tag": "no friends list", "state": "facebookNoReadPermissions", "publish": [],
                 "connect": "Disconnect Facebook", "permission": "Allow Facebook Friendlist"},
                {"tag": "no publishing", "state": "facebookNoWritePermissions", "publish": ["publish_actions"],
                 "connect": "Disconnect Facebook", "permission": "Allow Facebook Successes"},
                {"tag": "no publishing, none configured", "state": "facebookNoWritePermissions", "publish": [],
                 "connect": "Disconnect Facebook", "permission": ""},
            ]
        }

        function test_facebook_blocks_by_connection_state(data) {
            facebook.publishPermissions = data.publish
            gameNetwork.facebookItem = facebook
            gameNetwork.facebookConnectionState = data.state
            compare(part("facebookConnectButton").text, data.connect)
            compare(part("permissionBlock").visible, data.permission !== "")
            if (data.permission)
                compare(part("facebookPermissionButton").text, data.permission)
            facebook.publishPermissions = ["publish_actions"]
        }

        function test_player_name_dialog_data() {
            return [
                {"tag": "accepted", "ownDialog": true, "accept": true, "entered": "Skyrunner", "name": "Skyrunner", "refusal": false},
                {"tag": "refused name", "ownDialog": true, "accept": true, "entered": "9lives", "name": "Before", "refusal": true},
                {"tag": "cancelled", "ownDialog": true, "accept": false, "entered": "Skyrunner", "name": "Before", "refusal": false},
                {"tag": "another screen's input", "ownDialog": false, "accept": true, "entered": "Skyrunner", "name": "Before", "refusal": false},
            ]
        }

        function test_player_name_dialog(data) {
            gameNetwork.user.nickName = "Before"
            NativeDialogAnswers.answerNext(data.accept, data.entered)
            if (data.refusal)
                NativeDialogAnswers.answerNext(true)
            if (data.ownDialog)
                click(part("changeNameButton"))
            else
                NativeUtils.displayTextInput("Team name", "", "", "")
            compare(gameNetwork.user.nickName, data.name)
            compare(part("playerName").text, data.name)
            verify(!profile().shownInputNameDialog)
            const refusals = shownDialogs.filter(dialog => dialog.informativeText.indexOf("You entered an invalid username") === 0)
            compare(refusals.length, data.refusal ? 1 : 0)
        }

        // The name the server holds for the player is shown as written.
        function test_player_name_shown_as_written_data() {
            return markup.rows()
        }

        function test_player_name_shown_as_written(data) {
            gameNetwork.user.nickName = data.text
            compare(part("playerName").text, data.text)
            markup.verifyShownAsWritten(testCase, part("playerName"))
            markup.verifyNothingFetched(testCase)
        }

        // The device id signs the device in: the message shows its fingerprint only.
        function test_about_option_shows_the_ids() {
            const signedInDevice = gameNetwork.user.deviceId
            gameNetwork.user.deviceId = "abc"
            NativeDialogAnswers.answerNext(true)
            const header = findChild(view, "header")
            header.showMoreOptions()
            tryCompare(header.subMoreNav, "y", header.subMoreNav.height)
            click(findChild(header, "option0"))
            gameNetwork.user.deviceId = signedInDevice
            compare(shownDialogs.length, 1)
            compare(shownDialogs[0].text, "About Daxum Game Network")
            verify(gameNetwork.user.userId > 0)
            const text = shownDialogs[0].informativeText
            verify(text.endsWith("provide these ids: 90015098(" + gameNetwork.user.userId + ")"), text)
        }
    }
}
