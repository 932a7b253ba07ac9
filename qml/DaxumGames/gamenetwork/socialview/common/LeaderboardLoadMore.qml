import QtQuick
import Daxum

// The "Show more..." button under a leaderboard list.
Item {
    signal loadMoreClicked()

    height: button.height + dp(30)

    SocialViewButton {
        id: button

        objectName: "showMoreButton"
        anchors.centerIn: parent
        text: qsTr("Show more...")
        onClicked: parent.loadMoreClicked()
    }
}
