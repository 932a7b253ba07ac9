import QtQuick
import Daxum

// The challenge screen's menu: each button asks the client for its list and shows it,
// or opens the friend selection for a new challenge.
Item {
    Column {
        spacing: 10

        SimpleButton {
            objectName: "newChallengeButton"
            text: qsTr("New Challenge")
            onClicked: {
                challengeView.state = "friendList"
                challengeView.gameNetworkItem.showFriendList()
            }
        }

        SimpleButton {
            objectName: "openChallengesButton"
            text: qsTr("Open Challenges")
            onClicked: {
                challengeView.gameNetworkItem.showOpenChallengesForLoggedInUser()
                challengeView.state = "openChallenges"
            }
        }

        SimpleButton {
            objectName: "pendingChallengesButton"
            text: qsTr("Pending Challenges of friends")
            onClicked: {
                challengeView.gameNetworkItem.showPendingChallengesOfFriends()
                challengeView.state = "pendingChallenges"
            }
        }

        SimpleButton {
            objectName: "challengeHistoryButton"
            text: qsTr("History of Challenges")
            onClicked: {
                challengeView.gameNetworkItem.showChallengeHistory()
                challengeView.state = "challengeHistory"
            }
        }
    }
}
