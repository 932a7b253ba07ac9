import QtQuick

// The title above the friends list.
Item {
    objectName: "friendListHeader"

    width: friendsView.width
    height: 40

    Text {
        anchors.centerIn: parent
        text: qsTr("Select Friend for Challenge")
        color: "white"
    }
}
