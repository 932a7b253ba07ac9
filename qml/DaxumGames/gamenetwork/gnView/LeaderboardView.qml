import QtQuick
import Daxum 4.0

// The leaderboard screen: the scores of the client's current leaderboard for the
// player's friends and for all players, in the chosen time frame. Six lists, two of
// them visible; every "get_scores" reply of the client is routed to its list.
Item {
    id: leaderboardView

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    // "alltime", "week" or "day".
    property string timeFrame: "alltime"
    property string timeFrameString: getTimeStringFromState()
    property string currentActiveLeaderboardName: gameNetworkItem ? gameNetworkItem.currentActiveLeaderboard : ""
    property bool debugMode: false
    property Component leaderboardHeaderDelegate: LeaderboardHeaderDelegate {}
    property Component leaderboardItemDelegate: LeaderboardItemDelegate {}
    property Component leaderboardLoadMoreDelegate: LeaderboardLoadMoreDelegate {}
    property bool leaderboardTimeSwitcherDelegateEnabled: true
    property Component leaderboardTimeSwitcherDelegate: LeaderboardTimeSwitcherDelegate {}
    readonly property alias contentFlickable: contentFlickable
    property alias contentFlickableAnchors: contentFlickable.anchors

    signal scoreSelected(var scoreData)

    function getTimeStringFromState() {
        switch (state) {
        case "day":
            return qsTr("Today")
        case "week":
            return qsTr("This Week")
        case "alltime":
            return qsTr("All Time")
        }
        return ""
    }

    // The target list is chosen by the request's time limit and friends flag; the list
    // itself refuses a reply for another leaderboard. The rows are rebuilt in place, so
    // the scroll position stays.
    function updateLeaderboardData(leaderboardData, request) {
        const pair = request.time_limit === 24 ? [friendsOnlyLeaderboardDay, allUsersLeaderboardDay]
                   : request.time_limit === 168 ? [friendsOnlyLeaderboardWeek, allUsersLeaderboardWeek]
                   : [friendsOnlyLeaderboard, allUsersLeaderboard]
        const list = request.friends_only === true ? pair[0] : pair[1]
        console.debug("activeLeaderboard in updateLeaderboardData:", list.objectName)
        list.showReply(leaderboardData, request, gameNetworkItem.pageForRequestMetaData)
    }

    // The two lists of the shown time frame.
    function shownLists() {
        switch (state) {
        case "day":
            return [friendsOnlyLeaderboardDay, allUsersLeaderboardDay]
        case "week":
            return [friendsOnlyLeaderboardWeek, allUsersLeaderboardWeek]
        }
        return [friendsOnlyLeaderboard, allUsersLeaderboard]
    }

    function reloadShownLists() {
        for (const list of shownLists())
            list.getLeaderboardScores()
    }

    // Page data and visibility of the lists stay.
    function clearAllLeaderboards() {
        for (const list of [friendsOnlyLeaderboard, friendsOnlyLeaderboardWeek, friendsOnlyLeaderboardDay,
                            allUsersLeaderboard, allUsersLeaderboardWeek, allUsersLeaderboardDay])
            list.scoreArray = undefined
    }

    visible: false
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    state: timeFrame
    onScoreSelected: scoreData => console.debug("User pressed with scoreData:", JSON.stringify(scoreData))

    states: [
        State {
            name: "alltime"
            PropertyChanges { target: friendsOnlyLeaderboard; visible: true }
            PropertyChanges { target: allUsersLeaderboard; visible: true }
        },
        State {
            name: "week"
            PropertyChanges { target: friendsOnlyLeaderboardWeek; visible: true }
            PropertyChanges { target: allUsersLeaderboardWeek; visible: true }
        },
        State {
            name: "day"
            PropertyChanges { target: friendsOnlyLeaderboardDay; visible: true }
            PropertyChanges { target: allUsersLeaderboardDay; visible: true }
        }
    ]

    Rectangle {
        anchors.fill: parent
        visible: leaderboardView.debugMode
        color: "grey"
    }

    SimpleButton {
        objectName: "closeButton"
        anchors.right: parent.right
        z: 1
        visible: leaderboardView.debugMode
        text: qsTr("Close")
        onClicked: leaderboardView.visible = false
    }

    Loader {
        id: timeSwitcher

        width: parent.width
        height: active ? implicitHeight : 0
        active: leaderboardView.leaderboardTimeSwitcherDelegateEnabled
        sourceComponent: leaderboardView.leaderboardTimeSwitcherDelegate
    }

    // Offline, lists that could not load show the client's connection message instead of
    // nothing; a tap tries again, and the lists load again once the connection is back.
    Text {
        objectName: "connectionMessage"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        anchors.centerIn: contentFlickable
        width: contentFlickable.width - 60
        z: 1
        visible: !!leaderboardView.gameNetworkItem && leaderboardView.gameNetworkItem.connectionError
                 && leaderboardView.shownLists().every(list => list.scoreArray === undefined)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("DaxumGameNetwork", "Could not connect to the internet. The services of Daxum Game Network will be available again when you have internet access.")
        font.family: bodyFont.name
        font.pixelSize: 14
        color: bodyLightColor

        MouseArea {
            anchors.fill: parent
            onClicked: leaderboardView.reloadShownLists()
        }
    }

    Connections {
        target: leaderboardView.gameNetworkItem || null
        ignoreUnknownSignals: true

        function onConnectionErrorChanged() {
            if (!leaderboardView.gameNetworkItem.connectionError && leaderboardView.visible)
                leaderboardView.reloadShownLists()
        }
    }

    Flickable {
        id: contentFlickable

        objectName: "contentFlickable"
        anchors.top: timeSwitcher.bottom
        anchors.topMargin: 3
        width: parent.width
        height: parent.height - timeSwitcher.height
        clip: true
        flickableDirection: Flickable.VerticalFlick
        contentWidth: column.width
        contentHeight: column.height
        rebound: Transition {
            NumberAnimation {
                property: "y"
                duration: 350
                easing.type: Easing.OutQuad
            }
        }

        Column {
            id: column

            x: (contentFlickable.width - width) / 2
            width: leaderboardView.width

            Leaderboard {
                id: friendsOnlyLeaderboard

                objectName: "friendsOnlyLeaderboard"
            }

            Leaderboard {
                id: friendsOnlyLeaderboardWeek

                objectName: "friendsOnlyLeaderboardWeek"
                timeFrame: 24 * 7
            }

            Leaderboard {
                id: friendsOnlyLeaderboardDay

                objectName: "friendsOnlyLeaderboardDay"
                timeFrame: 24
            }

            // Between the friends and all players, while the friends list is not granted.
            GnViewFacebookButton {
                objectName: "facebookButton"
            }

            Leaderboard {
                id: allUsersLeaderboard

                objectName: "allUsersLeaderboard"
                friendsOnly: false
            }

            Leaderboard {
                id: allUsersLeaderboardWeek

                objectName: "allUsersLeaderboardWeek"
                friendsOnly: false
                timeFrame: 24 * 7
            }

            Leaderboard {
                id: allUsersLeaderboardDay

                objectName: "allUsersLeaderboardDay"
                friendsOnly: false
                timeFrame: 24
            }
        }
    }
}
