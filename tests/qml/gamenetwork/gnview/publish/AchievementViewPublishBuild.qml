import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import ".."

// The achievement screen of a publish build (the stage of this folder's
// qml/config.json) registers nothing at the server, not even when asked to.
TestCase {
    id: testCase
    name: "AchievementViewPublishBuild"
    when: windowShown
    width: 480
    height: 320

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: gameComponent

        AchievementGame {}
    }

    function initTestCase() {
        verify(emulator.start(false, true))
        emulator.control("POST", "reset")
        emulator.control("POST", "seed", {"games": [{"id": emulator.demoGameId, "secret": emulator.demoSecret}]})
    }

    function cleanupTestCase() {
        emulator.stop()
    }

    function test_no_registration() {
        verify(system.publishBuild)
        const game = createTemporaryObject(gameComponent, testCase, {
            "gameId": emulator.demoGameId, "secret": emulator.demoSecret, "hostingUrl": emulator.address + "/api/",
            "achievementSpecs": [{"key": "firstWin", "name": "First win", "description": "Win once"},
                                 {"key": "collector", "name": "Collector", "description": "Collect four stars"},
                                 {"key": "marathon", "name": "Marathon", "description": "Run for an hour"}]})
        game.view.achievementView.updateServerAchievementData = true
        tryVerify(() => game.settled, 10000)
        game.client.showAchievements()
        tryVerify(() => game.settled, 10000)
        const actions = emulator.control("GET", "requests").map(entry => entry.action)
        compare(actions.filter(action => action === "get_achievement_progress").length, 2)
        compare(actions.filter(action => action === "save_achievement"), [])
    }
}
