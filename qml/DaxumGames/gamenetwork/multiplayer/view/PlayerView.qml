import QtQuick
import ".."
import "../../gnView"

// One player slot of a game: the player's round picture with its badges (friend, host,
// connected), the short name and, once a room exists, the player's status. It stays
// square and follows every change of its player.
Item {
    id: playerView

    property MultiplayerUser player: null
    // Shows the status line; the matchmaking screen sets it once a room exists.
    property bool ready: false
    property bool clickable: true

    signal clicked()

    width: 74
    height: 74
    enabled: !player || player.enabled
    opacity: mouseArea.pressed ? 0.6 : enabled ? 1 : 0.5

    onWidthChanged: height = width
    onHeightChanged: width = height

    function statusText() {
        if (!ready || !player)
            return " "
        if (player.leader)
            return qsTr("Game Host")
        if (player.connected)
            return qsTr("Connected, ready to play")
        if (player.invited)
            return qsTr("Invited")
        return " "
    }

    Column {
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3

        UserImage {
            id: userImage

            width: playerView.width / 2
            height: width
            anchors.horizontalCenter: parent.horizontalCenter
            source: playerView.player ? playerView.player.profileImageUrl : ""
            locale: playerView.player ? playerView.player.locale : ""

            Badge {
                objectName: "friendBadge"
                anchors.top: parent.top
                anchors.right: parent.right
                text: "\uf0c0"
                color: tintTransparentColor
                visible: !!playerView.player && !playerView.player.isLocalUser && playerView.player.isFriend
            }

            Badge {
                objectName: "hostBadge"
                anchors.top: parent.top
                anchors.left: parent.left
                text: "\uf069"
                color: tintTransparentColor
                visible: !!playerView.player && playerView.player.leader
            }

            Badge {
                objectName: "connectedBadge"
                anchors.top: parent.top
                anchors.left: parent.left
                text: "\uf0e7"
                color: tintContrastColor
                visible: !!playerView.player && playerView.player.connected && !playerView.player.leader
            }
        }

        Text {
            objectName: "name"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            font.pixelSize: 15
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            color: tintColor
            text: playerView.player ? playerView.player.shortDisplayName : ""
        }

        // Within the slot, on two lines where it is longer, so that it never runs over
        // the divider or the next slot.
        Text {
            objectName: "status"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 9
            color: playerView.player && playerView.player.connected ? tintContrastColor : tintLightColor
            text: playerView.statusText()
        }
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        enabled: playerView.clickable
        onClicked: playerView.clicked()
    }

    component Badge: Text {
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        anchors.margins: -5
        font.family: typeof iconFontName !== "undefined" ? iconFontName : Qt.application.font.family
        font.pixelSize: 15
    }
}
