import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest

// The frame of the game network screens inside a game scene: show() and its signal,
// one screen slot per state with the header's title and options, the loading count of
// the client's requests against the emulator, presses while the option row is out,
// and the header's buttons.
Scene {
    id: scene

    GameNetworkEmulator {
        id: emulator
    }

    // Stands for the game under the view.
    MouseArea {
        id: gameArea

        property int presses: 0

        anchors.fill: parent
        onPressed: presses++
    }

    DaxumGameNetwork {
        id: gameNetwork

        autoLogin: false
        gameNetworkView: view
    }

    GameNetworkView {
        id: view

        property var loadingHistory: []

        onLoadingCounterChanged: loadingHistory = loadingHistory.concat([loadingCounter])
    }

    // Stands for a row of a screen: something under the option row that takes presses.
    Component {
        id: rowComponent

        MouseArea {
            property int presses: 0

            onPressed: presses++
        }
    }

    SignalSpy {
        id: showSpy

        target: view
        signalName: "showCalled"
    }

    SignalSpy {
        id: backSpy

        target: view
        signalName: "backClicked"
    }

    TestCase {
        id: testCase
        name: "GameNetworkView"
        when: windowShown

        readonly property var slotNames: ["leaderboardScreen", "achievementScreen", "challengeScreen", "profileScreen"]

        function header() {
            return findChild(view, "header")
        }

        function openOptionRow() {
            header().showMoreOptions()
            tryCompare(header().subMoreNav, "y", header().subMoreNav.height)
        }

        // The client talks to the emulator from the start: the leaderboard screen asks for
        // scores whenever it is shown.
        function initTestCase() {
            verify(emulator.start(false, true))
            gameNetwork.gameId = emulator.demoGameId
            gameNetwork.secret = emulator.demoSecret
            gameNetwork.hostingUrl = emulator.address + "/api/"
        }

        function cleanupTestCase() {
            emulator.stop()
        }

        function init() {
            view.state = "leaderboard"
            view.initialStateBeforeShow = ""
            header().hideMoreOptions()
            tryCompare(header().subMoreNav, "y", 0)
            showSpy.clear()
            backSpy.clear()
            gameArea.presses = 0
        }

        function test_fills_the_scenes_window_area() {
            const area = scene.gameWindowAnchorItem
            compare([view.x, view.y, view.width, view.height], [area.x, area.y, area.width, area.height])
            compare(view.viewWidth, view.width)
            compare(view.viewHeight, view.height - header().height)
            compare(view.gameNetworkItem, gameNetwork)
        }

        function test_show_without_arguments_keeps_the_state() {
            view.show("profile", "menu")
            showSpy.clear()
            view.show()
            compare(view.state, "profile")
            compare(view.initialStateBeforeShow, "menu")
            compare(showSpy.count, 1)
        }

        function test_show_with_state_and_the_games_state() {
            view.visible = false
            LogMessages.clear()
            view.show("profile", "menu")
            const lines = LogMessages.texts.filter(text => text.indexOf("ZMGNView: initialStateBeforeShow changed to:") >= 0)
            // The view stays hidden until the game shows it.
            verify(!view.visible)
            view.visible = true
            compare(view.initialStateBeforeShow, "menu")
            compare(view.state, "profile")
            compare(showSpy.count, 1)
            compare(lines, ["ZMGNView: initialStateBeforeShow changed to: menu"])
            verify(findChild(view, "profileScreen").visible)
        }

        function test_states_data() {
            return [
                {"tag": "leaderboard", "title": "Highscores", "slot": "leaderboardScreen",
                 "options": ["All Time", "This Week", "Today", "Profile"],
                 "icons": ["timeFrameAlltimeIcon.png", "timeFrame7dIcon.png", "timeFrame24hIcon.png", "profileIcon.png"]},
                {"tag": "achievement", "title": "Achievements", "slot": "achievementScreen",
                 "options": ["Profile"], "icons": ["profileIcon.png"]},
                {"tag": "challenge", "title": "Challenges", "slot": "challengeScreen",
                 "options": ["Profile"], "icons": ["profileIcon.png"]},
                {"tag": "profile", "title": "Profile", "slot": "profileScreen",
                 "options": ["About"], "icons": ["aboutIcon.png"]},
            ]
        }

        function test_states(data) {
            view.show(data.tag)
            compare(view.state, data.tag)
            compare(header().title, data.title)
            compare(header().moreOptions.map(option => option.text), data.options)
            compare(header().moreOptions.map(option => option.iconUrl.toString().split("/").pop()), data.icons)
            for (const name of slotNames)
                compare(findChild(view, name).visible, name === data.slot, name)
        }

        function test_unknown_state_shows_no_screen() {
            view.state = "nothing"
            compare(header().title, "Title")
            compare(header().moreOptions, undefined)
            for (const name of slotNames)
                verify(!findChild(view, name).visible, name)
        }

        function test_screens_lie_under_the_header() {
            for (const name of slotNames) {
                const slot = findChild(view, name)
                compare(slot.y, header().height + (name === "leaderboardScreen" ? view.viewMargin : 0), name)
                compare(slot.width, view.viewWidth, name)
                compare(slot.height, view.viewHeight, name)
            }
        }

        function test_loading_counter_of_the_clients_requests() {
            gameNetwork.authenticateLocalPlayer(true)
            tryVerify(() => gameNetwork.authenticated && !gameNetwork.waitingForResponse && view.loadingCounter === 0, 10000)
            view.loadingHistory = []
            for (let request = 0; request < 3; ++request)
                gameNetwork.api.sendRequest({"action": "get_user_scores"})
            tryVerify(() => !gameNetwork.waitingForResponse && view.loadingCounter === 0, 10000)
            const history = [0].concat(view.loadingHistory)
            const steps = history.slice(1).map((value, index) => value - history[index])
            compare(steps.filter(step => step === 1).length, 3)
            compare(steps.filter(step => step === -1).length, 3)
            verify(!header().loading)
            tryCompare(findChild(header(), "loadingIndicator"), "opacity", 0)

            // A decrement at 0 stays at 0; the next request counts from there.
            view.loadingCounter = view.loadingCounter - 1
            compare(view.loadingCounter, 0)
            view.loadingHistory = []
            gameNetwork.api.sendRequest({"action": "get_user_scores"})
            verify(header().loading || view.loadingHistory.length > 0)
            tryVerify(() => !gameNetwork.waitingForResponse && view.loadingCounter === 0, 10000)
            compare(view.loadingHistory, [1, 0])
        }

        function test_press_outside_the_open_option_row_closes_it_and_reaches_the_row() {
            const row = createTemporaryObject(rowComponent, view,
                                              {"x": 0, "y": 150, "width": view.width, "height": 40, "z": 0.5})
            openOptionRow()
            mousePress(view, 100, 170)
            verify(!header().subMoreNavVisible)
            compare(row.presses, 1)
            mouseRelease(view, 100, 170)
            mousePress(view, 100, 170)
            compare(row.presses, 2)
            mouseRelease(view, 100, 170)
        }

        function test_press_on_an_option_chooses_it_and_closes_the_row_once() {
            view.show("achievement")
            openOptionRow()
            let closings = 0
            const countClosing = () => closings++
            header().subMoreNavVisibleChanged.connect(countClosing)
            mouseClick(findChild(header(), "option0"))
            header().subMoreNavVisibleChanged.disconnect(countClosing)
            compare(closings, 1)
            compare(view.state, "profile")
            compare(gameArea.presses, 0)
        }

        function test_header_buttons() {
            view.show("profile")
            showSpy.clear()
            mouseClick(findChild(header(), "leaderboardsIcon"))
            compare(view.state, "leaderboard")
            compare(showSpy.count, 1)
            mouseClick(findChild(header(), "backButton"))
            compare(backSpy.count, 1)
        }

        function test_achievements_icon_while_the_game_has_achievements() {
            verify(!view.showAchievementsHeaderIcon)
            gameNetwork.achievements = [{"key": "first"}]
            verify(view.showAchievementsHeaderIcon)
            verify(findChild(header(), "achievementsIcon").visible)
            gameNetwork.achievements = undefined
            verify(!view.showAchievementsHeaderIcon)
        }

        function test_presses_do_not_reach_the_game() {
            mouseClick(view, 200, 200)
            mouseClick(view, 200, 20)
            compare(gameArea.presses, 0)
        }

        // Inside the view the challenge screen offers its own way back to its menu.
        function test_challenge_screen_in_debug_mode() {
            view.show("challenge")
            const challenges = view.challengeView
            challenges.state = "openChallenges"
            const back = findChild(challenges, "backButton")
            verify(back.visible)
            mouseClick(back)
            compare(challenges.state, "challengeOverview")
            compare(view.state, "challenge")
        }

        function test_icon_font() {
            tryCompare(view.iconFont, "status", FontLoader.Ready)
            compare(view.iconFont.name, "FontAwesome")
            compare(view.iconFontName, view.iconFont.name)
            view.iconFontName = "Game Icons"
            view.iconFontSource = ""
            compare(view.iconFont, null)
            compare(view.iconFontName, "Game Icons")
        }
    }
}
