import QtQuick

// The button under a leaderboard list that asks for a larger page.
Item {
    signal loadMoreClicked()

    width: parent ? parent.width : 0
    height: button.height + 30

    GnViewButton {
        id: button

        objectName: "showMoreButton"
        anchors.centerIn: parent
        text: qsTr("Show more...")
        onClicked: parent.loadMoreClicked()
    }
}
