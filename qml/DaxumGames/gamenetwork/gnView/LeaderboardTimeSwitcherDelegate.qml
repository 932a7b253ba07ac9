import QtQuick
import Daxum 4.0

// Three buttons that choose the leaderboard screen's time frame; the current one is green.
Item {
    implicitHeight: buttons.height

    Row {
        id: buttons

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 3

        Repeater {
            model: [{"text": qsTr("Today"), "timeFrame": "day"},
                    {"text": qsTr("This Week"), "timeFrame": "week"},
                    {"text": qsTr("All Time"), "timeFrame": "alltime"}]

            SimpleButton {
                required property var modelData

                text: modelData.text
                color: leaderboardView.timeFrame === modelData.timeFrame ? "darkgreen" : "darkblue"
                onClicked: leaderboardView.timeFrame = modelData.timeFrame
            }
        }
    }
}
