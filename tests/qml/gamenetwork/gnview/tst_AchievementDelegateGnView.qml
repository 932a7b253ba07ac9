import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../fixture/gamenetwork"

// The achievement rows of the game network view: icon, name, description, points and
// progress of each achievement, following the progress the emulator confirms; names and
// descriptions (which the server's values replace) with markup shown as written.
TestCase {
    id: testCase
    name: "AchievementDelegateGnView"
    when: windowShown
    width: 480
    height: 320
    // Shown, so that the screens it holds take presses.
    visible: true

    readonly property var achievementSpecs: [
        {"key": "firstWin", "name": "First win", "description": "Win once",
         "descriptionAfterUnlocking": "You won your first game", "points": 5},
        {"key": "collector", "name": "Collector", "description": "Collect four stars", "target": 4, "points": 10}
    ]

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: gameComponent

        AchievementGame {}
    }

    MarkupTexts {
        id: markup
    }

    Storage {
        id: userStore

        databaseName: "zmgn"
    }

    SignalSpy {
        id: clickSpy

        signalName: "achievementClicked"
    }

    function initTestCase() {
        verify(emulator.start(false, true))
    }

    function cleanupTestCase() {
        emulator.stop()
    }

    function init() {
        emulator.control("POST", "reset")
        emulator.control("POST", "seed", {
            "games": [{"id": emulator.demoGameId, "secret": emulator.demoSecret}],
            "achievements": achievementSpecs.map(spec => Object.assign({"registered_on_facebook": true}, spec))})
        userStore.clearAll()
        NativeUtils.clearKeychainValue("zmgn_authenticationToken")
        LogMessages.clear()
    }

    // The game signed in, showing its achievement screen.
    function showGame() {
        const game = createTemporaryObject(gameComponent, testCase, {
            "gameId": emulator.demoGameId, "secret": emulator.demoSecret,
            "hostingUrl": emulator.address + "/api/", "achievementSpecs": achievementSpecs})
        tryVerify(() => game.settled, 10000)
        game.view.show("achievement")
        tryVerify(() => game.settled, 10000)
        clickSpy.target = game.view.achievementView
        clickSpy.clear()
        return game
    }

    function row(game, index) {
        return findChild(game.view, "achievementRow" + index)
    }

    function rowText(game, index, name) {
        return findChild(row(game, index), name).text
    }

    function test_rows_follow_the_confirmed_progress() {
        const game = showGame()
        compare([0, 1].map(index => [rowText(game, index, "name"), rowText(game, index, "points"),
                                     rowText(game, index, "percent"), findChild(row(game, index), "icon").opacity]),
                [["First win", "5 points", "0% completed", 0.4], ["Collector", "10 points", "0% completed", 0.4]])

        game.client.incrementAchievement("collector", 3)
        game.client.unlockAchievement("firstWin")
        tryVerify(() => game.settled, 10000)
        compare(rowText(game, 1, "percent"), "75% completed")
        compare(rowText(game, 1, "points"), "10 points")
        compare(findChild(row(game, 1), "icon").opacity, 0.4)
        compare(rowText(game, 0, "percent"), "100% completed")
        compare(findChild(row(game, 0), "icon").opacity, 1)
        compare(rowText(game, 0, "description"), "You won your first game")
        compare(rowText(game, 1, "description"), "Collect four stars")
    }

    function test_description_data() {
        return [
            {"tag": "locked", "counter": 0, "after": "You won your first game", "shown": "Win once"},
            {"tag": "unlocked", "counter": 1, "after": "You won your first game", "shown": "You won your first game"},
            {"tag": "unlocked without text for then", "counter": 1, "after": "", "shown": "Win once"},
        ]
    }

    function test_description(data) {
        const game = showGame()
        const achievement = game.achievements[0]
        achievement.descriptionAfterUnlocking = data.after
        achievement.counter = data.counter
        compare(rowText(game, 0, "description"), data.shown)
    }

    function test_missing_values_show_empty_texts() {
        const game = showGame()
        game.client.achievements = [{"key": "bare", "name": null, "description": null, "points": null,
                                     "percent": NaN, "unlocked": null, "descriptionAfterUnlocking": null},
                                    {"key": "missing"}]
        for (const index of [0, 1]) {
            compare([rowText(game, index, "name"), rowText(game, index, "description"),
                     rowText(game, index, "points"), rowText(game, index, "percent")],
                    ["", "", "0 points", "0% completed"], index)
        }
    }

    function test_texts_shown_as_written_data() {
        return markup.rows()
    }

    function test_texts_shown_as_written(data) {
        const game = showGame()
        game.client.achievements = [{"key": "marked", "name": data.text, "description": data.text}]
        for (const name of ["name", "description"]) {
            const text = findChild(row(game, 0), name)
            compare(text.text, data.text)
            markup.verifyShownAsWritten(testCase, text)
        }
        markup.verifyNothingFetched(testCase)
    }

    function test_layout() {
        const game = showGame()
        const first = row(game, 0)
        const second = row(game, 1)
        compare([first.y, first.height, first.width], [15, 60, game.view.viewWidth])
        compare(second.y, first.y + 70)
        const icon = findChild(first, "icon")
        compare([icon.x, icon.width, icon.height, icon.y], [5, 54, 54, 3])
        const points = findChild(first, "points")
        compare(points.mapToItem(first, points.width, 0).x, first.width - 5 - 10)
        compare(points.horizontalAlignment, Text.AlignRight)
    }

    function test_long_name_leaves_one_line_of_description() {
        const game = showGame()
        const achievement = game.achievements[1]
        const description = findChild(row(game, 1), "description")
        compare(description.maximumLineCount, 2)
        achievement.name = "A very long name of an achievement that no row of this width can hold on one line"
        verify(findChild(row(game, 1), "name").lineCount > 1)
        compare(findChild(row(game, 1), "name").lineCount, 2)
        compare(description.maximumLineCount, 1)
    }

    function test_click_reports_the_achievement() {
        const game = showGame()
        mouseClick(row(game, 1))
        compare(clickSpy.count, 1)
        compare([clickSpy.signalArguments[0][0], clickSpy.signalArguments[0][1]], ["collector", 1])
        verify(LogMessages.texts.some(text => text.indexOf("clicked achievement model:") >= 0))
    }
}
