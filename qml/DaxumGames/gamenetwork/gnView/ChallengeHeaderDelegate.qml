import QtQuick

// The title above a list of challenges; every list but the open challenges is titled
// as the history.
Item {
    width: challengeView.width
    height: 40

    Text {
        objectName: "headerText"
        anchors.centerIn: parent
        color: "white"
        text: challengeView.state === "openChallenges" ? qsTr("Open Challenges") : qsTr("Challenge History")
    }
}
