import QtQuick
import "../../gnView/FacebookFriendsConnection.js" as FacebookFriendsConnection

// The prompt to connect with Facebook, shown while the game network has a Facebook item
// and the player has not granted the friends list: text over the logo and a button, side
// by side in a landscape game window.
Item {
    id: facebookButton

    property real paddingTop: dp(10)
    property real paddingBottom: dp(10)
    property bool showCompact: typeof gameWindow !== "undefined" && !!gameWindow && gameWindow.landscape === true

    width: parent ? parent.width : 0
    height: grid.y + grid.height + paddingBottom
    visible: !!gameNetworkItem && !!gameNetworkItem.facebookItem && !gameNetworkItem.grantedFacebookReadPermissions

    onShowCompactChanged: {
        if (!showCompact)
            description.height = undefined
    }

    function connect() {
        FacebookFriendsConnection.connectAskingForFriends(gameNetworkItem)
    }

    Grid {
        id: grid

        anchors.horizontalCenter: parent.horizontalCenter
        y: facebookButton.showCompact ? facebookButton.paddingTop : 0
        columns: facebookButton.showCompact ? 2 : 1
        spacing: facebookButton.showCompact ? dp(10) : dp(3)
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Text {
            id: description

            objectName: "facebookPrompt"
            topPadding: facebookButton.showCompact ? 0 : facebookButton.paddingTop
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("See who of your friends is also playing:")
            font.pixelSize: sp(10)
            color: bodyColor

            // Side by side as high as the button row; stacked, the text takes its own height
            // again (a height bound to the implicit height looped when the window turned).
            Binding on height {
                when: facebookButton.showCompact
                value: buttonRow.height
                restoreMode: Binding.RestoreNone
            }
        }

        Row {
            id: buttonRow

            spacing: dp(10)

            Text {
                objectName: "facebookGlyph"
                anchors.verticalCenter: parent.verticalCenter
                text: "\uf082"
                font.family: typeof iconFontName !== "undefined" ? iconFontName : Qt.application.font.family
                font.pixelSize: sp(30)
                color: tintColor

                MouseArea {
                    anchors.fill: parent
                    onClicked: facebookButton.connect()
                }
            }

            SocialViewButton {
                objectName: "facebookConnectButton"
                anchors.verticalCenter: parent.verticalCenter
                textSize: sp(18)
                text: gameNetworkItem.facebookConnectionState === "facebookNoReadPermissions"
                      ? qsTr("Allow Facebook Friendlist") : qsTr("Connect with Facebook")
                onClicked: facebookButton.connect()
            }
        }
    }
}
