import QtQuick
import Daxum.impl

// One list of a leaderboard screen: a header, a row per loaded score, a row for the
// signed-in player when he is ranked beyond the loaded rows, and a button that loads a
// larger page. It loads its scores whenever it becomes visible and shows only replies
// for its own leaderboard, time limit and friends flag. Score rows are made only where
// the screen's flickable shows them, and a reply hands the rows made their new entries.
Item {
    id: scoreList

    // Follows the screen's current leaderboard.
    readonly property string leaderboardName: currentActiveLeaderboardName
    // Time limit in hours; 0 is all time.
    property int timeFrame: 0
    property bool friendsOnly: true
    property bool autoLoadWhenVisible: true
    property alias scoreArray: rows.model
    // This list's page of the client's paging information.
    property var pageMetaData
    property Component leaderboardHeaderComponent: leaderboardHeaderDelegate
    property Component leaderboardItemComponent: leaderboardItemDelegate
    property Component leaderboardLoadMoreComponent: leaderboardLoadMoreDelegate

    function getLeaderboardScores() {
        gameNetwork.getLeaderboardScores(leaderboardName, timeFrame, friendsOnly)
    }

    // Whether the "get_scores" request was sent for this list; a request without a time
    // limit is one for all time.
    function isOwnRequest(request) {
        return request.key === leaderboardName && Number(request.time_limit || 0) === timeFrame
               && Boolean(request.friends_only) === friendsOnly
    }

    // Shows a reply's scores with the page data the client stored for the request; a
    // reply to another list changes nothing.
    function showReply(leaderboardData, request, storedPages) {
        if (!isOwnRequest(request))
            return
        const scores = leaderboardData ? leaderboardData.scores : undefined
        scoreArray = Array.isArray(scores) && scores.length > 0 ? scores : undefined
        const path = ["get_scores", request.key, String(request.friends_only), String(request.time_limit)]
        const page = path.reduce((level, name) => level ? level[name] : undefined, storedPages)
        // A copy: the client changes its entry in place, and the rows follow every reply.
        pageMetaData = page ? Object.assign({}, page) : undefined
    }

    visible: false
    width: leaderboardView.width
    height: column.height

    onVisibleChanged: {
        if (visible && autoLoadWhenVisible)
            getLeaderboardScores()
    }

    Connections {
        target: gameNetwork
        enabled: scoreList.visible

        function onUserAuthenticated() {
            scoreList.getLeaderboardScores()
        }
    }

    Column {
        id: column

        width: parent.width
        spacing: 2

        Loader {
            objectName: "headerLoader"

            readonly property Item leaderboard: scoreList

            width: parent.width
            sourceComponent: scoreList.leaderboardHeaderComponent
            onLoaded: item.friendsOnly = scoreList.friendsOnly
        }

        ViewportColumn {
            id: rows

            objectName: "scoreRows"
            width: column.width
            spacing: column.spacing
            // Empty, it takes no place and no spacing in the column.
            visible: count > 0

            // Each row is given its entry: reading it from a model would convert the
            // whole list for every row.
            delegate: Loader {
                required property var modelData
                readonly property Item leaderboard: scoreList

                objectName: "scoreRow"
                width: rows.width
                sourceComponent: scoreList.leaderboardItemComponent
            }
        }

        Loader {
            id: playerRow

            readonly property Item leaderboard: scoreList
            readonly property var page: scoreList.pageMetaData
            property var modelData

            objectName: "playerRow"
            width: parent.width
            active: scoreList.scoreArray !== undefined && !!gameNetwork.user
                    && !!page && page.pos !== undefined
            visible: active && !!page && page.pos !== -1 && page.pos >= page.perPage
            sourceComponent: scoreList.leaderboardItemComponent
            onLoaded: item.state = "loggedInUserNotInList"
            onPageChanged: {
                if (!page || page.pos === -1)
                    return
                const user = gameNetwork.user
                modelData = {"pos": page.pos, "value": page.value,
                             "user": {"name": user.name, "id": user.userId, "facebook_id": user.facebookId,
                                      "profile_picture": user.profileImageUrl, "platform": user.platform}}
            }
        }

        Loader {
            id: loadMoreButton

            readonly property Item leaderboard: scoreList

            objectName: "loadMoreButton"
            width: parent.width
            visible: !!scoreList.pageMetaData && scoreList.pageMetaData.showLoadMoreButton === true
            sourceComponent: scoreList.leaderboardLoadMoreComponent
        }
    }

    Connections {
        target: loadMoreButton.item
        ignoreUnknownSignals: true

        function onLoadMoreClicked() {
            gameNetwork.loadMore({"action": "get_scores", "leaderboard": scoreList.leaderboardName,
                                  "friendsOnly": scoreList.friendsOnly, "timeLimit": scoreList.timeFrame})
        }
    }
}
