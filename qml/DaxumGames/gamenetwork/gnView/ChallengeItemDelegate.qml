import QtQuick
import Daxum

// One challenge of a list: the challenger with his score and, once completed, the
// challenged player with his; an open challenge from a friend offers "Accept".
Item {
    id: challengeItem

    property var challenge: modelData
    readonly property bool completed: challenge.state === "completed"
    readonly property bool fromFriend: !challenge.challenger
                                       || !challengeView.gameNetworkItem
                                       || challenge.challenger.id !== challengeView.gameNetworkItem.user.userId

    // A player's name and score in two lines; empty where the record leaves them out.
    function nameAndScore(player, score) {
        const name = player && player.name ? player.name : ""
        const value = score && score.value !== undefined && score.value !== null ? score.value : ""
        return name + "\n" + value
    }

    objectName: "challengeRow"
    width: challengeView.width
    height: 40

    Rectangle {
        anchors.fill: parent
        color: "cyan"
        opacity: 0.3
    }

    MouseArea {
        anchors.fill: parent
        onClicked: challengeView.challengeClicked(challengeItem.challenge)
    }

    Text {
        objectName: "challengerText"
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: challengeItem.nameAndScore(challengeItem.challenge.challenger, challengeItem.challenge.challenger_score)
    }

    Text {
        objectName: "versusText"
        anchors.centerIn: parent
        visible: challengeItem.completed
        text: qsTr("vs")
    }

    Text {
        objectName: "challengedText"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        visible: challengeItem.completed
        textFormat: Text.PlainText
        text: challengeItem.nameAndScore(challengeItem.challenge.challenged, challengeItem.challenge.challenged_score)
    }

    SimpleButton {
        objectName: "acceptButton"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        visible: !challengeItem.completed && challengeItem.fromFriend
        text: qsTr("Accept")
        onClicked: challengeView.challengeAcceptedClicked(challengeItem.challenge)
    }
}
