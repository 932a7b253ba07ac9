import QtQuick

// One received game invitation: the inviting player and the invitation's text, with an
// "Accept" button; an invitation to a closed room shows no row.
Item {
    id: row

    readonly property var __data: modelData && modelData.data ? modelData.data : {}
    readonly property var __user: modelData && modelData.user ? modelData.user : {}
    readonly property bool __open: __data.closed !== true

    function textOf(value) {
        return typeof value === "string" || typeof value === "number" ? String(value) : ""
    }

    width: invitesView.width
    height: dp(48)
    visible: __open

    MouseArea {
        anchors.fill: parent
        onClicked: invitesView.inviteClicked(modelData)
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
        opacity: 0.3
    }

    UserImageWithDoubleColumnText {
        height: row.height
        width: (acceptButton.visible ? acceptButton.x : row.width) - x - dp(16)
        // The name as received, not the display name.
        text: row.textOf(row.__user.name)
        subtext: row.textOf(row.__data.inviteText)
        userImageSource: row.textOf(row.__user.profile_picture)
        locale: row.textOf(row.__user.locale)
    }

    ActionButton {
        id: acceptButton

        anchors.right: parent.right
        anchors.rightMargin: dp(16)
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Accept") + translation.language
        backgroundColor: tintTransparentColor
        visible: row.__open
        onClicked: invitesView.acceptInviteClicked(modelData)
    }
}
