import QtQuick
import QtTest
import "../../fixture/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/socialview/common"

// The Facebook prompt under the friends leaderboard: when it shows and takes room, its
// button's text, its two layouts, and that a connection asks for the friends list for
// that call only, leaving the configured permissions as they were.
SocialScope {
    id: root

    property var gameNetworkItem: gameNetwork
    // A game's window; null where the game has none.
    property var gameWindow: null

    FakeFacebookItem {
        id: facebook

        property var readPermissions: []
    }

    FakeGameNetwork {
        id: gameNetwork

        // The read permissions the session is opened with; a plug-in may add its own.
        property var permissionsAtConnect: null
        property var addedByThePlugin: []

        facebookItem: facebook

        function connectFacebookUser() {
            permissionsAtConnect = facebook.readPermissions.slice()
            facebook.readPermissions = facebook.readPermissions.concat(addedByThePlugin)
        }
    }

    Column {
        id: page

        width: root.width

        Rectangle {
            id: above

            width: parent.width
            height: 30
        }

        SocialFacebookButton {
            id: prompt

            paddingBottom: root.dp(0)
        }

        Rectangle {
            id: below

            width: parent.width
            height: 30
        }
    }

    TestCase {
        name: "SocialFacebookButton"
        when: windowShown

        function init() {
            root.gameWindow = null
            gameNetwork.facebookItem = facebook
            gameNetwork.grantedFacebookReadPermissions = false
            gameNetwork.facebookConnectionState = "facebookNotConnected"
            gameNetwork.permissionsAtConnect = null
            gameNetwork.addedByThePlugin = []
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
            waitForItemPolished(page)
            compare(prompt.visible, data.visible)
            compare(below.y, data.visible ? above.height + prompt.height : above.height)
        }

        function test_button_text_data() {
            return [
                {"tag": "no read permissions", "state": "facebookNoReadPermissions", "text": "Allow Facebook Friendlist"},
                {"tag": "not connected", "state": "facebookNotConnected", "text": "Connect with Facebook"},
            ]
        }

        function test_button_text(data) {
            gameNetwork.facebookConnectionState = data.state
            const button = findChild(prompt, "facebookConnectButton")
            compare(button.text, data.text)
            compare(button.textSize, root.sp(18))
        }

        function test_stacked_layout_data() {
            return [
                {"tag": "no game window", "window": null},
                {"tag": "portrait game window", "window": {"landscape": false}},
            ]
        }

        function test_stacked_layout(data) {
            root.gameWindow = data.window
            verify(!prompt.showCompact)
            waitForItemPolished(findChild(prompt, "facebookPrompt").parent)
            const text = findChild(prompt, "facebookPrompt")
            const button = findChild(prompt, "facebookConnectButton")
            const textBox = text.mapToItem(prompt, 0, 0, text.width, text.height)
            const buttonBox = button.mapToItem(prompt, 0, 0, button.width, button.height)
            compare(text.topPadding, prompt.paddingTop)
            compare(textBox.y, 0)
            verify(buttonBox.y >= textBox.y + textBox.height)
            fuzzyCompare(textBox.x + textBox.width / 2, prompt.width / 2, 1)
            compare(text.font.pixelSize, root.sp(10))
            compare(text.color, root.bodyColor)
            compare(prompt.height, findChild(prompt, "facebookGlyph").parent.mapToItem(prompt, 0, 0).y
                    + findChild(prompt, "facebookGlyph").parent.height, "no padding below the button row")
        }

        function test_side_by_side_in_a_landscape_game_window() {
            root.gameWindow = {"landscape": true}
            verify(prompt.showCompact)
            waitForItemPolished(findChild(prompt, "facebookPrompt").parent)
            waitForItemPolished(findChild(prompt, "facebookGlyph").parent)
            const text = findChild(prompt, "facebookPrompt")
            const row = findChild(prompt, "facebookGlyph").parent
            const textBox = text.mapToItem(prompt, 0, 0, text.width, text.height)
            const rowBox = row.mapToItem(prompt, 0, 0, row.width, row.height)
            compare(rowBox.x, textBox.x + textBox.width + root.dp(10))
            compare(rowBox.y, prompt.paddingTop)
            compare(textBox.height, rowBox.height)
            compare(text.verticalAlignment, Text.AlignVCenter)
            compare(prompt.height, prompt.paddingTop + rowBox.height)
        }

        // A game window turned from landscape to portrait and back lays the prompt out
        // again each time: side by side as high as the button row, stacked at its own height.
        function test_turning_the_game_window() {
            failOnWarning(/Binding loop/)
            const text = findChild(prompt, "facebookPrompt")
            const row = findChild(prompt, "facebookGlyph").parent
            for (const landscape of [true, false, true, false]) {
                root.gameWindow = {"landscape": landscape}
                compare(prompt.showCompact, landscape)
                waitForItemPolished(text.parent)
                compare(text.height, landscape ? row.height : text.implicitHeight)
            }
        }

        function test_connect_asks_for_friends_only_for_the_call_data() {
            return [
                {"tag": "friends not configured", "configured": ["email"], "asked": ["email", "user_friends"]},
                {"tag": "friends configured", "configured": ["user_friends"], "asked": ["user_friends"]},
                {"tag": "click on the glyph", "configured": [], "asked": ["user_friends"], "glyph": true},
                {"tag": "the plug-in adds a permission", "configured": ["public_profile"],
                 "asked": ["public_profile", "user_friends"], "added": ["publish_actions"]},
            ]
        }

        function test_connect_asks_for_friends_only_for_the_call(data) {
            facebook.readPermissions = data.configured
            gameNetwork.addedByThePlugin = data.added || []
            mouseClick(findChild(prompt, data.glyph ? "facebookGlyph" : "facebookConnectButton"), undefined, undefined,
                       Qt.LeftButton, Qt.NoModifier, Qt.styleHints.mouseDoubleClickInterval + 1)
            compare(gameNetwork.permissionsAtConnect, data.asked)
            compare(facebook.readPermissions, data.configured)
        }
    }
}
