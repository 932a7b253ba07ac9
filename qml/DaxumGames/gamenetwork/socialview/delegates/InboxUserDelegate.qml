import QtQuick
import "../../multiplayer/view" as MultiplayerView
import "../../multiplayer/view/InboxRules.js" as InboxRules

// One conversation of the social inbox: the partner's picture, name and last message in
// the tint, the date or time of that message with the unread count at the right edge, an
// unread marker at the left edge and a line below. A click hands the row's user and
// conversation to the page.
SocialUserDelegate {
    id: row

    property bool selected: false
    readonly property bool unread: InboxRules.isUnread(modelData)
    // The line below the row.
    property bool seperator: true
    property var value: modelData && modelData.user ? modelData.user.id : undefined
    property bool selectable: false
    property bool toggleChecked: true
    property var prettyDateTime: socialViewItem.getPrettyDateAndTimeFromUtc(
                                     modelData && modelData.last_message ? modelData.last_message.timestamp : "")

    // A click on the row, by pointer or by an assistive tool.
    function click() {
        if (selectable && toggleChecked)
            selected = !selected
        parentPage.inboxItemPressed(gameNetworkUser, modelData)
    }

    Accessible.role: Accessible.ListItem
    Accessible.name: userRow.text
    Accessible.description: userRow.subtext + "\n" + suffix.text
    Accessible.onPressAction: click()

    height: dp(48)

    onSelectableChanged: {
        if (!selectable)
            selected = false
    }

    Rectangle {
        anchors.fill: parent
        color: row.selected && row.selectable ? row.socialViewItem.tintUltraLightColor : "#ffffffff"
    }

    MultiplayerView.UserImageWithDoubleColumnText {
        id: userRow

        objectName: "userRow"

        height: row.height
        // Never under the suffix.
        width: row.width - 2 * dp(16) - suffix.width - dp(16)
        text: InboxRules.partnerName(row.gameNetworkItem, modelData)
        subtext: InboxRules.lastMessageText(modelData)
        subtextItem.color: row.socialViewItem.tintColor
        userImageSource: InboxRules.pictureSource(modelData)
        locale: InboxRules.partnerLocale(modelData)
    }

    Text {
        id: suffix

        objectName: "suffix"

        anchors.right: parent.right
        anchors.rightMargin: dp(16)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        font.pixelSize: sp(12)
        color: row.socialViewItem.bodyColor
        text: InboxRules.suffixText(() => row.prettyDateTime, modelData, "InboxUserDelegate") + translation.language
    }

    Rectangle {
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        width: dp(2)
        height: dp(16)
        color: row.socialViewItem.tintColor
        opacity: row.unread ? 1 : 0
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            if (!row.selectable)
                row.opacity = 0.75
        }
        onReleased: row.opacity = 1
        onCanceled: row.opacity = 1
        onClicked: row.click()
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: row.socialViewItem.separatorColor
        visible: row.seperator
    }
}
