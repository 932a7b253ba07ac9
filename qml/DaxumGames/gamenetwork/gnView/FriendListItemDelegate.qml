import QtQuick
import Daxum 4.0

// One friend of the friends list: a click on the row chooses the friend, the button
// challenges them.
Item {
    id: friendRow

    required property var modelData

    width: friendsView.width
    height: 35

    Rectangle {
        anchors.fill: parent
        color: "cyan"
        opacity: 0.3
    }

    MouseArea {
        anchors.fill: parent
        onClicked: friendsView.friendClicked(friendRow.modelData)
    }

    Text {
        objectName: "friendName"
        x: 30
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Username: ") + (friendRow.modelData.name || "")
        textFormat: Text.PlainText
    }

    SimpleButton {
        objectName: "challengeButton"
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Challenge")
        onClicked: friendsView.challengeFriendClicked(friendRow.modelData)
    }
}
