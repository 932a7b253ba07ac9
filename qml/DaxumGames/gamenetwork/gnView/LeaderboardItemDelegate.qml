import QtQuick

// A score row of a leaderboard list: position, picture, display name and score, the
// flag of the player's country at the right; the signed-in player and, in the lists of
// all players, his friends are highlighted. `modelData` is the score entry and
// `leaderboard` the list, both given by the row's container.
Item {
    id: row

    readonly property var user: modelData && modelData.user ? modelData.user : ({})
    readonly property bool isSignedInPlayer: user.id !== undefined && !!gameNetwork.user
                                             && user.id === gameNetwork.user.userId
    readonly property bool isFriend: !leaderboard.friendsOnly && higlightFriendPlayersWithColorEnabled
                                     && user.is_friend === true
    readonly property real score: modelData && modelData.value !== undefined && modelData.value !== null
                                  ? Math.round(Number(modelData.value)) : NaN

    x: 15
    width: parent ? parent.width - 15 : 0
    height: content.height

    Rectangle {
        objectName: "highlight"
        x: -5
        width: parent.width + 5
        height: parent.height
        visible: row.isSignedInPlayer || row.isFriend
        opacity: 0.3
        color: row.isSignedInPlayer ? tintLightColor : tintFriendPlayerHighlightColor
    }

    Row {
        id: content

        height: names.height + 10
        spacing: 15

        Text {
            id: position

            objectName: "position"
            text: modelData && Number.isInteger(modelData.pos) ? modelData.pos + 1 : -1
            font.family: bodyFont.name
            font.pixelSize: 32
            color: bodyColor
        }

        UserImage {
            id: picture

            width: names.height
            height: names.height
            source: row.user.profile_picture || ""
            displayFlagImage: false
        }

        Column {
            id: names

            y: 5

            // One line, cut short before the flag, whatever the name.
            Text {
                objectName: "name"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                width: row.width - position.width - picture.width - 2 * content.spacing
                       - (flag.visible ? flag.anchors.rightMargin + flag.width + content.spacing : 0)
                elide: Text.ElideRight
                maximumLineCount: 1
                text: gameNetwork.getDisplayNameFromUserName(row.user.name, row.user) || ""
                textFormat: Text.PlainText
                font.family: bodyFont.name
                font.pixelSize: 14
                color: bodyColor
            }

            Text {
                objectName: "score"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: isNaN(row.score) ? "" : row.score
                font.family: bodyFont.name
                font.pixelSize: 10
                color: bodyLightColor
            }
        }
    }

    FlagImage {
        id: flag

        objectName: "flag"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 30
        height: 0.4 * parent.height
        visible: countryCodeEnabled
        locale: row.user.locale || ""
    }

    MouseArea {
        anchors.fill: parent
        onClicked: leaderboardView.scoreSelected(modelData)
    }
}
