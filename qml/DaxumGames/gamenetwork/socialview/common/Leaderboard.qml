import QtQuick
import Daxum
import Daxum.impl

// One list of the social leaderboard page: a header, a row per score entry of the last
// reply, the signed-in user's own row when that user is ranked beyond the loaded rows,
// and "Show more..." while the service holds more scores. It lives inside the page and
// reaches it by its id `leaderboardView`. Rows are made only where the page's flickable
// shows them; a reply hands the rows made their new entries and users.
Item {
    id: leaderboard

    property Component leaderboardUserComponent: leaderboardView.leaderboardUserDelegate
    property alias leaderboardHeader: leaderboardHeader
    property string leaderboardName: leaderboardView.currentActiveLeaderboardName
    property int timeFrame: 0
    property bool friendsOnly: true
    // The score entries shown; anything but a non-empty array shows no rows.
    property var scoreArray
    // The client's page entry of the last reply: page, perPage, showLoadMoreButton, pos, value, ...
    property var pageMetaData

    readonly property bool hasRows: Array.isArray(scoreArray) && scoreArray.length > 0
    readonly property var gameNetworkItem: leaderboardView.gameNetworkItem

    function getLeaderboardScores() {
        gameNetworkItem.getLeaderboardScores(leaderboardName, timeFrame, friendsOnly)
    }

    // The signed-in user's entry in the shape of a score entry, undefined while the user
    // has no score in this list.
    function ownRowEntry() {
        const user = gameNetworkItem ? gameNetworkItem.user : null
        if (!user || !pageMetaData || typeof pageMetaData.pos !== "number" || pageMetaData.pos === -1)
            return undefined
        return {
            "pos": pageMetaData.pos,
            "value": pageMetaData.value,
            "user": {
                "name": user.name,
                "id": user.userId,
                "facebook_id": user.facebookId,
                "profile_picture": user.profileImageUrl,
                "platform": user.platform
            }
        }
    }

    // Fills a row's user from the entry, through the page that shows the row.
    function initializeRow(row, entry) {
        const page = row.parentPage
        if (entry && page && typeof page.initializeSocialUserDelegate === "function")
            page.initializeSocialUserDelegate(row, entry)
    }

    width: leaderboardView.width
    height: leaderboardHeader.height + col.height

    // The rows made stay and take the user of their new entry.
    onScoreArrayChanged: {
        const entries = Array.isArray(scoreArray) ? scoreArray : []
        userListRepeater.model = entries
        for (let index = 0; index < entries.length; ++index) {
            const row = userListRepeater.itemAt(index)
            if (row)
                initializeRow(row, entries[index])
        }
    }
    onPageMetaDataChanged: ownRow.modelData = ownRowEntry()


    Connections {
        target: leaderboard.visible ? leaderboard.gameNetworkItem : null

        function onUserAuthenticated() {
            leaderboard.getLeaderboardScores()
        }
    }

    LeaderboardHeader {
        id: leaderboardHeader

        friendsOnly: leaderboard.friendsOnly
    }

    Column {
        id: col

        anchors.top: leaderboardHeader.visible ? leaderboardHeader.bottom : leaderboard.top
        anchors.topMargin: leaderboardHeader.visible ? 0 : 2 / 3 * dp(Theme.navigationBar.defaultBarItemPadding)
        width: leaderboard.width
        spacing: dp(2)

        ViewportColumn {
            id: userListRepeater

            objectName: "userListRepeater"
            width: col.width
            spacing: col.spacing
            // Empty, it takes no place and no spacing in the column.
            visible: count > 0
            delegate: leaderboard.leaderboardUserComponent

            onItemAdded: (index, item) => item.contextItem = leaderboard
        }

        // The signed-in user's row; it exists only together with its entry and rows
        // above it, and is shown when the user is ranked beyond the loaded rows.
        Loader {
            id: ownRow

            property var modelData

            objectName: "ownRow"
            width: col.width
            visible: !!modelData && modelData.pos >= leaderboard.pageMetaData["perPage"]
            sourceComponent: leaderboard.hasRows && modelData ? leaderboard.leaderboardUserComponent : null

            onLoaded: {
                item.state = "loggedInUserNotInList"
                item.contextItem = leaderboard
            }
            // A row made for an earlier entry takes the user of the new one.
            onModelDataChanged: if (item) leaderboard.initializeRow(item, modelData)
        }

        LeaderboardLoadMore {
            id: leaderboardLoadMore

            width: col.width
            visible: !!leaderboard.pageMetaData && !!leaderboard.pageMetaData.showLoadMoreButton

            onLoadMoreClicked: leaderboard.gameNetworkItem.loadMore({
                "action": "get_scores",
                "leaderboard": leaderboard.leaderboardName,
                "friendsOnly": leaderboard.friendsOnly,
                "timeLimit": leaderboard.timeFrame
            })
        }
    }
}
