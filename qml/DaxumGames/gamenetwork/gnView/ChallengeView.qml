import QtQuick
import Daxum

// The challenge screen: a menu that leads to the challenges friends sent the player,
// the ones he sent that wait for an answer, the finished ones, and the friend
// selection for a new challenge. Creating or accepting a challenge returns to the menu.
Item {
    id: challengeView

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    // Offers a "Back" button in the sub-screens and shows the lists' backgrounds.
    property bool debugMode: false

    property alias challengeMenuDelegate: menuLoader.sourceComponent
    property alias openChallengeDelegate: openChallengesScreen.delegate
    property alias pendingChallengeDelegate: pendingChallengesScreen.delegate
    property alias challengeHistoryListDelegate: challengeHistoryScreen.delegate
    property alias openChallengeHeaderDelegate: openChallengesScreen.headerDelegate
    property alias pendingChallengeHeaderDelegate: pendingChallengesScreen.headerDelegate
    property alias challengeHistoryListHeaderDelegate: challengeHistoryScreen.headerDelegate
    readonly property alias openChallengeList: openChallengesScreen.list
    readonly property alias pendingChallengeList: pendingChallengesScreen.list
    readonly property alias challengeHistoryList: challengeHistoryScreen.list
    readonly property alias openChallengesItem: openChallengesScreen
    readonly property alias pendingChallengesItem: pendingChallengesScreen
    readonly property alias challengeHistoryItem: challengeHistoryScreen
    readonly property alias friendsView: friendsView
    property alias friendItemDelegate: friendsView.friendItemDelegate
    property alias friendHeaderDelegate: friendsView.friendHeaderDelegate

    signal challengeClicked(var challengeData)
    signal challengeAcceptedClicked(var challengeData)

    state: "challengeOverview"

    onChallengeClicked: challengeData => console.debug("onChallengeClicked:", JSON.stringify(challengeData))

    onChallengeAcceptedClicked: challengeData => {
        console.debug("onChallengeAcceptedClicked:", JSON.stringify(challengeData))
        gameNetwork.api.acceptChallenge(challengeData.id)
        state = "challengeOverview"
    }

    states: [
        State {
            name: "challengeOverview"
            PropertyChanges { target: menuLoader; visible: true }
        },
        State {
            name: "openChallenges"
            PropertyChanges { target: openChallengesScreen; visible: true }
        },
        State {
            name: "pendingChallenges"
            PropertyChanges { target: pendingChallengesScreen; visible: true }
        },
        State {
            name: "challengeHistory"
            PropertyChanges { target: challengeHistoryScreen; visible: true }
        },
        State {
            name: "friendList"
            PropertyChanges { target: friendsView; visible: true }
        }
    ]

    // The header above a list of challenges; only the records with a challenger score
    // become rows.
    component ChallengeListScreen: Column {
        id: listScreen

        property var challenges
        property alias delegate: challengeList.delegate
        property alias headerDelegate: headerLoader.sourceComponent
        readonly property alias list: challengeList

        width: challengeView.width
        visible: false

        Loader {
            id: headerLoader

            width: parent.width
            sourceComponent: ChallengeHeaderDelegate {}
        }

        ZMListView {
            id: challengeList

            width: parent.width
            height: challengeView.height - headerLoader.height
            clip: true
            backgroundRectVisible: challengeView.debugMode
            model: (listScreen.challenges || []).filter(challenge => challenge && challenge.challenger_score)
            delegate: ChallengeItemDelegate {}
        }
    }

    Loader {
        id: menuLoader

        anchors.fill: parent
        visible: false
        sourceComponent: ChallengeMenuDelegate {}
    }

    ChallengeListScreen {
        id: openChallengesScreen

        objectName: "openChallengesScreen"
        challenges: challengeView.gameNetworkItem ? challengeView.gameNetworkItem.openChallenges : undefined
    }

    ChallengeListScreen {
        id: pendingChallengesScreen

        objectName: "pendingChallengesScreen"
        challenges: challengeView.gameNetworkItem ? challengeView.gameNetworkItem.pendingChallengesOfFriends
                                                  : undefined
    }

    ChallengeListScreen {
        id: challengeHistoryScreen

        objectName: "challengeHistoryScreen"
        challenges: challengeView.gameNetworkItem ? challengeView.gameNetworkItem.challengeHistory : undefined
    }

    FriendsView {
        id: friendsView

        objectName: "friendsView"
        anchors.fill: parent
        visible: false
        gameNetworkItem: challengeView.gameNetworkItem
        debugMode: challengeView.debugMode
        onChallengeFriendClicked: friendData => {
            console.debug("FriendsView: onChallengeFriendClicked:", JSON.stringify(friendData))
            challengeView.gameNetworkItem.api.createChallenge(friendData.id)
            challengeView.state = "challengeOverview"
        }
    }

    SimpleButton {
        objectName: "backButton"
        anchors.right: parent.right
        z: 1
        text: qsTr("Back")
        visible: challengeView.debugMode && challengeView.state !== "challengeOverview"
        onClicked: challengeView.state = "challengeOverview"
    }
}
