import QtQuick
import Daxum
import "../common" as Common

// The leaderboard page of the social view: the scores of one leaderboard and time frame
// among the signed-in user's friends and among all users, one list above the other. It
// shows the replies the view cached at once, then asks for fresh ones; a pressed row
// opens that user's profile.
SocialPage {
    id: leaderboardView

    property string currentActiveLeaderboardName: gameNetworkItem.currentActiveLeaderboard
    // Hours counted back from now; 0 is all time.
    property int timeFrame: 0
    property bool handleScoreSelected: true
    property bool showFriends: true
    property Component leaderboardUserDelegate: socialViewItem.leaderboardUserDelegate

    signal scoreSelected(var user, var scoreData)

    // Puts a scores reply into the friends list or the list of all users, where the user
    // had scrolled to.
    function updateLeaderboardData(leaderboardData, friendsOnly) {
        const contentY = flickable.contentY
        const activeLeaderboard = friendsOnly ? friendsOnlyLeaderboard : allUsersLeaderboard
        console.debug("activeLeaderboard in updateLeaderboardData:", activeLeaderboard)
        const scores = leaderboardData ? leaderboardData.scores : undefined
        activeLeaderboard.scoreArray = scores && scores.length ? scores : undefined
        activeLeaderboard.friendsOnly = friendsOnly
        const pageMetaData = ["get_scores", currentActiveLeaderboardName, friendsOnly, timeFrame]
            .reduce((level, name) => level ? level[name] : undefined, gameNetworkItem.pageForRequestMetaData)
        if (pageMetaData)
            activeLeaderboard.pageMetaData = pageMetaData
        flickable.contentY = contentY
    }

    function refreshLeaderboards() {
        friendsOnlyLeaderboard.getLeaderboardScores()
        allUsersLeaderboard.getLeaderboardScores()
    }

    function clearAllLeaderboards() {
        friendsOnlyLeaderboard.scoreArray = undefined
        allUsersLeaderboard.scoreArray = undefined
    }

    // Fills a row's user from its score entry; friendship comes from `is_friend`. An entry
    // without a user gives a row without one.
    function initializeSocialUserDelegate(socialUser, scoreData) {
        if (!scoreData)
            return
        const player = scoreData.user || {}
        const user = socialUser.gameNetworkUser
        user.setFromMap(player)
        user.userId = player.id ? player.id : -1
        user.isFriend = player.is_friend ? true : false
    }

    function showCachedScores(friendsOnly) {
        const entry = socialViewItem.viewDataCache[
            socialViewItem.getLeaderboardCacheKey(currentActiveLeaderboardName, timeFrame, friendsOnly)]
        if (entry)
            updateLeaderboardData(entry, friendsOnly)
    }

    title: "Highscores"

    onPushed: {
        showCachedScores(true)
        showCachedScores(false)
        refreshLeaderboards()
    }

    onScoreSelected: (user, scoreData) => {
        if (!handleScoreSelected)
            return
        console.debug("User pressed with scoreData:", JSON.stringify(scoreData))
        console.debug("current friendlist (may be old if we sent a friend request meanwhile):",
                      JSON.stringify(gameNetworkItem.friends))
        socialViewItem.pushProfilePage(user, leaderboardView.navigationStack)
    }

    Connections {
        target: leaderboardView.gameNetworkItem

        function onUpdateLeaderboardData(leaderboardData, request) {
            if (request["key"] === leaderboardView.currentActiveLeaderboardName
                    && request["time_limit"] === leaderboardView.timeFrame)
                leaderboardView.updateLeaderboardData(leaderboardData, request["friends_only"])
        }
    }

    Connections {
        target: leaderboardView.navigationStack

        function onVisibleChanged() {
            if (leaderboardView.navigationStack.visible && leaderboardView.isCurrentStackPage
                    && leaderboardView.visible)
                leaderboardView.refreshLeaderboards()
        }
    }

    AppScrollIndicator {
        flickable: flickable
        z: 1
    }

    AppFlickable {
        id: flickable

        anchors.fill: parent
        contentWidth: switcherCol.width
        contentHeight: switcherCol.height
        clip: true

        rebound: Transition {
            NumberAnimation {
                property: "y"
                duration: 350
                easing.type: Easing.OutQuad
            }
        }

        Column {
            id: switcherCol

            anchors.horizontalCenter: parent.horizontalCenter

            Column {
                visible: leaderboardView.showFriends

                Common.Leaderboard {
                    id: friendsOnlyLeaderboard

                    objectName: "friendsOnlyLeaderboard"
                    friendsOnly: true
                    timeFrame: leaderboardView.timeFrame
                }

                Common.SocialFacebookButton {
                    width: leaderboardView.width
                    paddingBottom: dp(0)
                }
            }

            Common.Leaderboard {
                id: allUsersLeaderboard

                objectName: "allUsersLeaderboard"
                friendsOnly: false
                timeFrame: leaderboardView.timeFrame
                leaderboardHeader.visible: leaderboardView.showFriends
            }
        }
    }
}
