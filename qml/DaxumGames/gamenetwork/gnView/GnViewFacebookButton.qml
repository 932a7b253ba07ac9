import QtQuick
import "FacebookFriendsConnection.js" as FacebookFriendsConnection

// The prompt to connect with Facebook, shown while the player has not granted the
// friends list: text and button one above the other, side by side in a landscape
// game window.
Item {
    id: facebookButton

    property real paddingTop: dp(10)
    property real paddingBottom: dp(10)
    property real paddingLeft: dp(10)
    property real paddingRight: dp(10)
    property bool showCompact: typeof gameWindow !== "undefined" && !!gameWindow && gameWindow.landscape === true

    width: parent ? parent.width : 0
    height: grid.y + grid.height + paddingBottom
    visible: !!gameNetworkItem && !!gameNetworkItem.facebookItem && !gameNetworkItem.grantedFacebookReadPermissions

    Grid {
        id: grid

        anchors.horizontalCenter: parent.horizontalCenter
        y: facebookButton.showCompact ? facebookButton.paddingTop : 0
        columns: facebookButton.showCompact ? 2 : 1
        spacing: facebookButton.showCompact ? buttonRow.spacing : dp(3)
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Text {
            objectName: "facebookPrompt"
            topPadding: facebookButton.showCompact ? 0 : facebookButton.paddingTop
            text: qsTr("See who of your friends is also playing:")
            font.pixelSize: sp(10)
            color: bodyColor
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            id: buttonRow

            spacing: dp(10)

            Text {
                objectName: "facebookGlyph"
                anchors.verticalCenter: parent.verticalCenter
                text: "\uf082"
                font.family: iconFontName
                font.pixelSize: sp(30)
                color: connectButton.state === "hovered" ? tintLightColor : tintColor

                MouseArea {
                    anchors.fill: parent
                    onClicked: connectButton.clicked()
                }
            }

            GnViewButton {
                id: connectButton

                objectName: "facebookConnectButton"
                anchors.verticalCenter: parent.verticalCenter
                textSize: sp(18)
                text: gameNetworkItem.facebookConnectionState === "facebookNoReadPermissions"
                      ? qsTr("Allow Facebook Friendlist") : qsTr("Connect with Facebook")
                onClicked: FacebookFriendsConnection.connectAskingForFriends(gameNetworkItem)
            }
        }
    }
}
