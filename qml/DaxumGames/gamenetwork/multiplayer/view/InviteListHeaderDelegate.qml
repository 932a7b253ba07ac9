import QtQuick

// The heading of the invitations list.
Item {
    width: invitesView.width
    height: heading.height + dp(20)

    Text {
        id: heading

        anchors.centerIn: parent
        text: qsTr("Your Invitations") + translation.language
        font.pixelSize: sp(16)
        color: tintColor
    }
}
