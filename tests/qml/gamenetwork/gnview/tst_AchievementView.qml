import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest

// The achievement screen in the game network view against the emulator: registration
// of the game's achievements on the first progress reply, the copy of the server's
// progress into the game's Achievement objects, and the screen's place in the view.
TestCase {
    id: testCase
    name: "AchievementView"
    when: windowShown
    width: 480
    height: 320
    // Shown, so that the screens it holds take presses.
    visible: true

    readonly property var threeAchievements: [
        {"key": "firstWin", "name": "First win", "description": "Win once", "points": 5},
        {"key": "collector", "name": "Collector", "description": "Collect four stars", "target": 4, "points": 10},
        {"key": "marathon", "name": "Marathon", "description": "Run for an hour", "points": 20, "data": "60"}
    ]

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: gameComponent

        AchievementGame {}
    }

    // The client's user store.
    Storage {
        id: userStore

        databaseName: "zmgn"
    }

    function initTestCase() {
        verify(emulator.start(false, true))
    }

    function cleanupTestCase() {
        emulator.stop()
    }

    function init() {
        emulator.control("POST", "reset")
        emulator.control("POST", "seed", {"games": [{"id": emulator.demoGameId, "secret": emulator.demoSecret}]})
        userStore.clearAll()
        NativeUtils.clearKeychainValue("zmgn_authenticationToken")
        LogMessages.clear()
    }

    function defineOnServer(specs) {
        emulator.control("POST", "seed", {"achievements": specs})
    }

    // A game started with these achievements, signed in, its requests answered;
    // `forceUpdate`: the game asks to send every achievement.
    function startGame(specs, forceUpdate) {
        const game = createTemporaryObject(gameComponent, testCase, {
            "gameId": emulator.demoGameId, "secret": emulator.demoSecret,
            "hostingUrl": emulator.address + "/api/", "achievementSpecs": specs})
        game.view.achievementView.updateServerAchievementData = forceUpdate === true
        tryVerify(() => game.settled, 10000)
        return game
    }

    function requests(action) {
        return emulator.control("GET", "requests").filter(entry => entry.action === action).map(entry => entry.request)
    }

    function savedKeys() {
        return requests("save_achievement").map(request => request.key)
    }

    function serverFields(request) {
        return ["key", "target", "points", "name", "description", "data", "registered_on_facebook"]
            .map(field => request[field])
    }

    function test_registers_what_the_server_does_not_know_once() {
        const game = startGame(threeAchievements)
        // Each registration asks for the progress again; those replies register nothing.
        tryVerify(() => game.client.userAchievements && game.client.userAchievements.length === 3, 10000)
        tryVerify(() => game.settled, 10000)
        const saved = requests("save_achievement")
        compare(saved.map(serverFields),
                game.client.achievements.map(achievement => serverFields(achievement.generateServerRequestObject())))
        verify(requests("get_achievement_progress").length > 1)

        game.client.showAchievements()
        tryVerify(() => game.settled, 10000)
        compare(savedKeys(), ["firstWin", "collector", "marathon"])
        compare(game.view.achievementView.initialAchievementValues.map(value => value.key),
                ["firstWin", "collector", "marathon"])
        // The server's values reach the objects, the field it adds included; a field the
        // objects have no property for ("icon") is no error.
        verify(game.client.achievements.every(achievement => achievement.updatedAt !== ""))
        compare(LogMessages.texts.filter(text => text.indexOf("ERROR") >= 0), [])
    }

    function test_registers_only_new_or_changed_achievements_data() {
        return [
            {"tag": "one unchanged", "server": [threeAchievements[0]], "force": false,
             "saved": ["collector", "marathon"]},
            {"tag": "other description", "force": false,
             "server": threeAchievements.map(spec => spec.key === "collector"
                                             ? Object.assign({}, spec, {"description": "Collect stars"}) : spec),
             "saved": ["collector"]},
            {"tag": "other target", "force": false,
             "server": threeAchievements.map(spec => spec.key === "marathon"
                                             ? Object.assign({}, spec, {"target": 2}) : spec),
             "saved": ["marathon"]},
            {"tag": "all known", "server": threeAchievements, "force": false, "saved": []},
            {"tag": "all known, update forced", "server": threeAchievements, "force": true,
             "saved": ["firstWin", "collector", "marathon"]},
        ]
    }

    function test_registers_only_new_or_changed_achievements(data) {
        defineOnServer(data.server.map(spec => Object.assign({"registered_on_facebook": true}, spec)))
        const game = startGame(threeAchievements, data.force)
        tryVerify(() => game.settled, 10000)
        compare(savedKeys(), data.saved)
    }

    // The declarations, as the server knows them already.
    function startKnownGame() {
        defineOnServer(threeAchievements.map(spec => Object.assign({"registered_on_facebook": true}, spec)))
        return startGame(threeAchievements)
    }

    function achievementState(achievement) {
        return [achievement.key, achievement.counter, achievement.awardedAt !== "", achievement.updatedAt !== ""]
    }

    function test_server_progress_reaches_the_achievements() {
        const game = startKnownGame()
        game.client.incrementAchievement("collector", 3)
        game.client.unlockAchievement("firstWin")
        tryVerify(() => game.settled, 10000)
        const progress = game.client.userAchievements
        compare(game.client.achievements.map(achievementState),
                [["firstWin", 1, true, true], ["collector", 3, false, true], ["marathon", 0, false, true]])
        const first = game.client.achievements[0]
        compare(first.awardedAt, progress[0].awarded_at)
        compare(first.updatedAt, progress[0].achievement.updated_at)
        verify(first.unlocked)
        compare(game.client.achievements[1].percent, 0.75)
    }

    function test_null_server_values_empty_the_texts() {
        const game = startKnownGame()
        game.client.unlockAchievement("firstWin")
        tryVerify(() => game.settled, 10000)
        const first = game.client.achievements[0]
        verify(first.awardedAt !== "")
        compare(first.description, "Win once")

        const entry = JSON.parse(JSON.stringify(game.client.userAchievements[0]))
        entry.awarded_at = null
        entry.achievement.description = null
        entry.achievement.name = "First victory"
        game.client.userAchievements = [entry]
        compare(first.awardedAt, "")
        compare(first.description, "")
        compare(first.name, "First victory")
        compare(first.counter, 1)
    }

    function test_another_user_clears_all_progress() {
        emulator.control("POST", "seed", {"users": [{"ref": "bob", "email": "bob@example.org", "password": "bobs-secret"}]})
        const game = startKnownGame()
        game.client.incrementAchievement("collector", 3)
        game.client.unlockAchievement("firstWin")
        tryVerify(() => game.settled, 10000)
        verify(game.client.achievements[0].awardedAt !== "")

        // What the achievements hold when the progress is dropped, before the new user's.
        let cleared = null
        const takeCleared = () => {
            if (!game.client.userAchievements)
                cleared = game.client.achievements.map(achievement => [achievement.counter, achievement.awardedAt,
                                                                       achievement.updatedAt, achievement.createdAt,
                                                                       achievement.pictureId])
        }
        game.client.userAchievementsChanged.connect(takeCleared)
        game.client.loginEmailUser("bob@example.org", "bobs-secret")
        tryVerify(() => cleared !== null, 10000)
        game.client.userAchievementsChanged.disconnect(takeCleared)
        compare(cleared, [[0, "", "", "", 0], [0, "", "", "", 0], [0, "", "", "", 0]])
        verify(game.client.achievements.every(achievement => !achievement.unlocked && achievement.percent === 0))
    }

    function test_initial_values_are_the_declarations() {
        const game = startKnownGame()
        const collector = game.client.achievements[1]
        const declared = collector.generateServerRequestObject()
        game.client.incrementAchievement("collector", 1)
        collector.name = "Renamed by the game"
        tryVerify(() => game.settled, 10000)
        compare(game.view.achievementView.initialAchievementValues[1], declared)
    }

    // A game without achievements is told so only when it shows the screen.
    function test_without_achievements_a_warning_when_shown() {
        const game = startGame(undefined)
        const warned = () => LogMessages.texts.some(
                          text => text.indexOf("WARNING: no achievements set for AchievementView:") >= 0
                                  && text.indexOf(" - define the achievements in the DaxumGameNetwork component!") >= 0)
        verify(!warned(), LogMessages.texts.join("\n"))
        compare(game.view.achievementView.initialAchievementValues, [])
        game.client.showAchievements()
        tryVerify(warned)
    }

    function test_shown_in_the_view_asks_for_the_progress() {
        const game = startKnownGame()
        const view = game.view
        compare(view.achievementDelegate, view.achievementView.achievementDelegate)
        verify(findChild(view.achievementView, "achievementContent").item.toString().indexOf("AchievementDelegateGnView") === 0)
        emulator.control("DELETE", "requests")
        let shown = 0
        const countShown = () => shown++
        view.showCalled.connect(countShown)
        view.show("achievement")
        view.showCalled.disconnect(countShown)
        compare(view.state, "achievement")
        verify(view.achievementView.visible)
        // The screen asks the client, which shows it once more.
        compare(shown, 2)
        tryVerify(() => game.settled, 10000)
        compare(requests("get_achievement_progress").length, 1)

        // Shown again after another screen: asked again.
        view.show("profile")
        view.show("achievement")
        tryVerify(() => game.settled, 10000)
        compare(requests("get_achievement_progress").length, 2)
    }
}
