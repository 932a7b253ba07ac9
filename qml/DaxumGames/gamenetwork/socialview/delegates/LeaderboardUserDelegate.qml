import QtQuick
import Daxum

// The default row of the social leaderboard lists: position, round picture, display
// name and score of one score entry (`modelData`), the user's flag at the right edge.
// The signed-in user's row is tinted, and in the list of all users so are friends'.
// A press hands the row's user and entry to the page.
SocialUserDelegate {
    id: row

    readonly property real barItemPadding: dp(Theme.navigationBar.defaultBarItemPadding)
    readonly property bool higlightFriendPlayersWithColor: !!contextItem && contextItem.friendsOnly === false
                                                           && socialViewItem.higlightFriendPlayersWithColorEnabled
    readonly property bool isLoggedInPlayer: !!gameNetworkUser && !!gameNetworkItem && !!gameNetworkItem.user
                                             && gameNetworkUser.userId === gameNetworkItem.user.userId
    readonly property bool isFriendPlayer: higlightFriendPlayersWithColor && !!gameNetworkUser
                                           && gameNetworkUser.isFriend

    // The score rounded to a whole number, halves upwards; empty for a value that is no number.
    function scoreText(value) {
        const number = typeof value === "number" ? value
                     : typeof value === "string" && value.trim() !== "" ? Number(value) : NaN
        return isFinite(number) ? String(Math.round(number)) : ""
    }

    function getHighlightColor() {
        if (isLoggedInPlayer)
            return socialViewItem.tintLightColor
        if (isFriendPlayer)
            return socialViewItem.tintUltraLightColor
        return "white"
    }

    x: barItemPadding
    width: parent ? parent.width - barItemPadding : 0
    height: content.height

    // The own row below a list is told apart by this state; it looks the same.
    states: State {
        name: "loggedInUserNotInList"
    }

    Rectangle {
        objectName: "highlight"
        anchors.fill: parent
        anchors.leftMargin: -row.x / 3
        color: row.getHighlightColor()
        visible: row.isLoggedInPlayer || row.isFriendPlayer
        opacity: 0.3
    }

    FlagImage {
        id: flag

        objectName: "flag"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: row.barItemPadding
        height: 0.4 * row.height
        locale: row.gameNetworkUser ? row.gameNetworkUser.locale : ""
        visible: socialViewItem.countryCodeEnabled
    }

    Row {
        id: content

        spacing: row.barItemPadding
        height: texts.height + dp(10)

        Text {
            id: position

            objectName: "position"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.verticalCenter: parent.verticalCenter
            text: !modelData ? "-1" : Number.isInteger(modelData.pos) ? modelData.pos + 1 : ""
            textFormat: Text.PlainText
            font.pixelSize: sp(32)
            font.family: socialViewItem.bodyFontName
            color: socialViewItem.bodyColor
        }

        UserImage {
            id: picture

            anchors.verticalCenter: parent.verticalCenter
            width: texts.height
            height: texts.height
            placeholderImage: "\uf007"
            source: modelData && modelData.user && modelData.user.profile_picture
                    ? modelData.user.profile_picture : ""
        }

        Column {
            id: texts

            y: row.barItemPadding / 3

            Text {
                objectName: "name"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                width: row.width - 3 * content.spacing - position.width - picture.width
                       - (flag.visible && flag.locale !== "" ? flag.width + content.spacing : 0)
                text: row.gameNetworkUser && modelData && modelData.user
                      ? row.gameNetworkItem.getDisplayNameFromUserName(modelData.user.name, modelData.user) || ""
                      : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                wrapMode: Text.WrapAnywhere
                maximumLineCount: 1
                font.pixelSize: sp(14)
                font.family: socialViewItem.bodyFontName
                color: socialViewItem.bodyColor
            }

            Text {
                objectName: "score"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: modelData ? row.scoreText(modelData.value) : ""
                textFormat: Text.PlainText
                font.pixelSize: sp(10)
                font.family: socialViewItem.bodyFontName
                color: socialViewItem.bodyLightColor
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: row.parentPage.scoreSelected(row.gameNetworkUser, modelData)
    }
}
