import QtQuick
import "../../../Daxum/core/PlacedDensity.js" as PlacedDensity

// The full-window screens of the game network client: a header and, below it, the
// leaderboards, achievements, challenges or the player's profile, one screen per
// state. The view never shows or hides itself: it asks the game through `showCalled`
// and `backClicked`. Its colours, fonts and switches are read by name by every part
// inside it.
Item {
    id: gameNetworkView

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property int viewHeight: height - header.height
    property int viewWidth: width
    property int viewMargin: 3
    // The game's own state before show(); the game may return there on backClicked.
    property string initialStateBeforeShow
    // Client requests in flight.
    property int loadingCounter: 0

    property color tintColor: "#f05352"
    property color tintLightColor: Qt.lighter(tintColor, 1.5)
    property color tintFriendPlayerHighlightColor: Qt.lighter(tintLightColor, 1.15)
    property color bodyColor: "#484848"
    property color bodyLightColor: "#9a9a9a"
    property color separatorColor: "#f4f4f4"
    property bool higlightFriendPlayersWithColorEnabled: true
    property bool countryCodeEnabled: true
    property bool deleteAccountEnabled: true
    readonly property alias headerFont: headerFontLoader
    readonly property alias bodyFont: bodyFontLoader
    property alias headerFontSource: headerFontLoader.source
    property alias bodyFontSource: bodyFontLoader.source
    // Empty: no icon font is loaded, and the game names its own in iconFontName.
    property string iconFontSource: "../../../Daxum/resources/fa.ttf"
    property string iconFontName: iconFont && iconFont.status === FontLoader.Ready ? iconFont.name : "FontAwesome"
    readonly property FontLoader iconFont: iconFontSource !== "" ? iconFontLoader : null

    // The screens, each loaded by name from this folder; null while its document is missing.
    property alias leaderboardView: leaderboardScreen.item
    property alias achievementView: achievementScreen.item
    property alias challengeView: challengeScreen.item
    property alias profileView: profileScreen.item
    readonly property var friendsView: challengeView ? challengeView.friendsView : undefined
    readonly property Component leaderboardHeaderDelegate: leaderboardView ? leaderboardView.leaderboardHeaderDelegate
                                                                            : null
    readonly property Component leaderboardItemDelegate: leaderboardView ? leaderboardView.leaderboardItemDelegate
                                                                          : null
    readonly property Component achievementDelegate: achievementView ? achievementView.achievementDelegate : null

    property alias showLeaderboardsHeaderIcon: header.showLeaderboardsHeaderIcon
    property alias showAchievementsHeaderIcon: header.showAchievementsHeaderIcon
    property alias showMoreHeaderIcon: header.showMoreHeaderIcon

    signal backClicked()
    signal showCalled()

    // Density units of every part of the view: inside a game scene they make up for the
    // scene's scale; a view placed beside the scenes takes the window's own density.
    readonly property var _placedDensity: PlacedDensity.of(gameNetworkView, typeof getApplication === "function"
                                                                            ? getApplication() : null)

    function dp(value) {
        return _placedDensity ? _placedDensity.dp(value) : value
    }

    function sp(value) {
        return _placedDensity ? _placedDensity.sp(value) : value
    }

    anchors.fill: parent && parent.gameWindowAnchorItem ? parent.gameWindowAnchorItem : parent
    state: "leaderboard"

    // Both arguments optional: without a new state the screen stays.
    function show(newState, initialState) {
        if (initialState)
            initialStateBeforeShow = initialState
        if (newState)
            state = newState
        showCalled()
    }

    // The client empties the lists when another user signs in.
    function clearAllLeaderboards() {
        if (leaderboardView)
            leaderboardView.clearAllLeaderboards()
    }

    function chooseOption(option) {
        switch (option.text) {
        case qsTr("Profile"):
            show("profile")
            break
        case qsTr("Challenges"):
            show("challenge")
            break
        case qsTr("Today"):
            leaderboardView.timeFrame = "day"
            break
        case qsTr("This Week"):
            leaderboardView.timeFrame = "week"
            break
        case qsTr("All Time"):
            leaderboardView.timeFrame = "alltime"
            break
        case qsTr("About"):
            profileView.showAboutView()
            break
        }
    }

    function option(text, icon) {
        return {"text": text, "iconUrl": Qt.resolvedUrl("img/" + icon)}
    }

    onInitialStateBeforeShowChanged: console.debug("ZMGNView: initialStateBeforeShow changed to:", initialStateBeforeShow)

    // Requests that ended without having started (dropped offline) never take it below 0.
    onLoadingCounterChanged: {
        if (loadingCounter < 0)
            loadingCounter = 0
    }

    states: [
        State {
            name: "leaderboard"
            PropertyChanges {
                target: header
                title: qsTr("Highscores")
                moreOptions: [gameNetworkView.option(qsTr("All Time"), "timeFrameAlltimeIcon.png"),
                              gameNetworkView.option(qsTr("This Week"), "timeFrame7dIcon.png"),
                              gameNetworkView.option(qsTr("Today"), "timeFrame24hIcon.png"),
                              gameNetworkView.option(qsTr("Profile"), "profileIcon.png")]
            }
        },
        State {
            name: "achievement"
            PropertyChanges {
                target: header
                title: qsTr("Achievements")
                moreOptions: [gameNetworkView.option(qsTr("Profile"), "profileIcon.png")]
            }
        },
        State {
            name: "challenge"
            PropertyChanges {
                target: header
                title: qsTr("Challenges")
                moreOptions: [gameNetworkView.option(qsTr("Profile"), "profileIcon.png")]
            }
        },
        State {
            name: "profile"
            PropertyChanges {
                target: header
                title: qsTr("Profile")
                moreOptions: [gameNetworkView.option(qsTr("About"), "aboutIcon.png")]
            }
        }
    ]

    FontLoader {
        id: headerFontLoader

        source: "fonts/Dosis-Regular.ttf"
    }

    FontLoader {
        id: bodyFontLoader

        source: "fonts/Lato-Light.ttf"
    }

    FontLoader {
        id: iconFontLoader

        source: gameNetworkView.iconFontSource
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    // Nothing behind the view (the game scene) gets a press while the view is shown.
    MouseArea {
        anchors.fill: parent
    }

    // One screen; its own visibility is turned on once, its slot shows it in its state.
    component ScreenSlot: Loader {
        id: screenSlot

        property string screenState

        y: header.height
        width: gameNetworkView.viewWidth
        height: gameNetworkView.viewHeight
        visible: gameNetworkView.state === screenState
        onLoaded: item.visible = true

        Binding {
            target: screenSlot.item
            when: screenSlot.status === Loader.Ready
            property: "gameNetworkItem"
            value: gameNetworkView.gameNetworkItem
        }
    }

    ScreenSlot {
        id: leaderboardScreen

        objectName: "leaderboardScreen"
        screenState: "leaderboard"
        y: header.height + gameNetworkView.viewMargin
        source: "LeaderboardView.qml"

        // The time frame is chosen in the header's options; the lists start right under it.
        Binding {
            target: leaderboardScreen.item
            when: leaderboardScreen.status === Loader.Ready
            property: "leaderboardTimeSwitcherDelegateEnabled"
            value: false
        }

        Binding {
            target: leaderboardScreen.item ? leaderboardScreen.item.contentFlickableAnchors : null
            property: "topMargin"
            value: -3
        }
    }

    ScreenSlot {
        id: achievementScreen

        objectName: "achievementScreen"
        screenState: "achievement"
        source: "AchievementView.qml"
        // Each time the screen shows, the progress is asked for again.
        onVisibleChanged: {
            if (visible && gameNetworkView.gameNetworkItem)
                gameNetworkView.gameNetworkItem.showAchievements()
        }

        Binding {
            target: achievementScreen.item
            when: achievementScreen.status === Loader.Ready
            property: "achievementDelegate"
            value: gnViewAchievementDelegate
        }
    }

    Component {
        id: gnViewAchievementDelegate

        AchievementDelegateGnView {}
    }

    ScreenSlot {
        id: challengeScreen

        objectName: "challengeScreen"
        screenState: "challenge"
        source: "ChallengeView.qml"

        Binding {
            target: challengeScreen.item
            when: challengeScreen.status === Loader.Ready
            property: "debugMode"
            value: true
        }
    }

    ScreenSlot {
        id: profileScreen

        objectName: "profileScreen"
        screenState: "profile"
        source: "ProfileView.qml"
    }

    // While the option row is out, a press outside it closes the row and still reaches
    // what lies below.
    MouseArea {
        objectName: "optionRowCloser"
        anchors.fill: parent
        z: 1
        enabled: header.subMoreNavVisible
        onPressed: mouse => {
            const inRow = header.subMoreNav.contains(mapToItem(header.subMoreNav, mouse.x, mouse.y))
            if (!inRow)
                header.hideMoreOptions()
            mouse.accepted = false
        }
    }

    NavigationHeader {
        id: header

        objectName: "header"
        z: 2
        width: parent.width
        loading: gameNetworkView.loadingCounter > 0
        subtitle: gameNetworkView.state === "leaderboard" && gameNetworkView.leaderboardView
                  ? gameNetworkView.leaderboardView.timeFrameString : ""
        onBackClicked: gameNetworkView.backClicked()
        onLeaderboardsClicked: gameNetworkView.show("leaderboard")
        onAchievementsClicked: gameNetworkView.show("achievement")
        onMoreItemClicked: option => gameNetworkView.chooseOption(option)
    }
}
