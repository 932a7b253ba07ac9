import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../fixture/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/gnView"

// The Facebook prompt of the leaderboards: when it shows, its button's text, its two
// layouts, and that a connection asks for the friends list for that call only.
GameNetworkViewHost {
    id: host

    gameNetworkItem: gameNetwork

    // The configured read permissions; those asked for are the ones present when the
    // session is opened.
    FakeFacebookItem {
        id: facebook

        property var readPermissions: []
        property var readPermissionsAtOpening: null

        function openSession() {
            readPermissionsAtOpening = readPermissions.slice()
        }
    }

    DaxumGameNetwork {
        id: gameNetwork

        autoLogin: false
        // The client acts as on a phone.
        _desktopPlatform: false
    }

    // Below the view's header, above its screens.
    GnViewFacebookButton {
        id: prompt

        y: 120
        z: 3
    }

    TestCase {
        name: "GnViewFacebookButton"
        when: windowShown

        function init() {
            gameNetwork.facebookItem = facebook
            gameNetwork.grantedFacebookReadPermissions = false
            gameNetwork.facebookConnectionState = "facebookNotConnected"
            prompt.showCompact = false
            facebook.readPermissionsAtOpening = null
        }

        function test_shown_while_friends_are_not_granted_data() {
            return [
                {"tag": "not granted", "item": true, "granted": false, "visible": true},
                {"tag": "granted", "item": true, "granted": true, "visible": false},
                {"tag": "no Facebook item", "item": false, "granted": false, "visible": false},
            ]
        }

        function test_shown_while_friends_are_not_granted(data) {
            gameNetwork.facebookItem = data.item ? facebook : null
            gameNetwork.grantedFacebookReadPermissions = data.granted
            compare(prompt.visible, data.visible)
        }

        function test_button_text_by_connection_state_data() {
            return [
                {"tag": "not connected", "state": "facebookNotConnected", "text": "Connect with Facebook"},
                {"tag": "no friends list", "state": "facebookNoReadPermissions", "text": "Allow Facebook Friendlist"},
            ]
        }

        function test_button_text_by_connection_state(data) {
            gameNetwork.facebookConnectionState = data.state
            compare(findChild(prompt, "facebookConnectButton").text, data.text)
        }

        function test_layouts() {
            const text = findChild(prompt, "facebookPrompt")
            const button = findChild(prompt, "facebookConnectButton")
            const textBox = text.mapToItem(prompt, 0, 0, text.width, text.height)
            const buttonBox = button.mapToItem(prompt, 0, 0, button.width, button.height)
            verify(buttonBox.y >= textBox.y + textBox.height)
            const glyph = findChild(prompt, "facebookGlyph")
            const glyphBox = glyph.mapToItem(prompt, 0, 0, glyph.width, glyph.height)
            compare(prompt.height, Math.max(buttonBox.y + buttonBox.height, glyphBox.y + glyphBox.height) + prompt.paddingBottom)

            prompt.showCompact = true
            const compactText = text.mapToItem(prompt, 0, 0, text.width, text.height)
            const compactButton = button.mapToItem(prompt, 0, 0, button.width, button.height)
            verify(compactButton.x >= compactText.x + compactText.width)
            fuzzyCompare(compactText.y + compactText.height / 2, compactButton.y + compactButton.height / 2, 1)
            verify(prompt.height < textBox.height + buttonBox.height + prompt.paddingBottom)
        }

        function test_connect_asks_for_friends_only_for_the_call_data() {
            return [
                {"tag": "friends not configured", "configured": ["email"], "asked": ["email", "user_friends"], "glyph": false},
                {"tag": "friends configured", "configured": ["user_friends"], "asked": ["user_friends"], "glyph": false},
                {"tag": "click on the glyph", "configured": [], "asked": ["user_friends"], "glyph": true},
            ]
        }

        function test_connect_asks_for_friends_only_for_the_call(data) {
            facebook.readPermissions = data.configured
            // Spaced out from the click of the last case: never a double click.
            mouseClick(findChild(prompt, data.glyph ? "facebookGlyph" : "facebookConnectButton"), undefined, undefined,
                       Qt.LeftButton, Qt.NoModifier, Qt.styleHints.mouseDoubleClickInterval + 1)
            compare(facebook.readPermissionsAtOpening, data.asked)
            compare(facebook.readPermissions, data.configured)
        }
    }
}
