import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../fixture/gamenetwork"

// The plain achievement content of the achievement screen: a two-column grid with the
// progress written out, names with markup (the server's values replace the game's)
// shown as written, clicks reported, a "Close" button in debug mode.
TestCase {
    id: testCase
    name: "AchievementDelegate"
    when: windowShown
    width: 480
    height: 320
    // Shown, so that the screens it holds take presses.
    visible: true

    DaxumGameNetwork {
        id: gameNetwork

        autoLogin: false
        achievements: [firstWin, collector, marathon]
    }

    Achievement {
        id: firstWin

        key: "firstWin"
        name: "First win"
        description: "Win once"
    }

    Achievement {
        id: collector

        key: "collector"
        name: "Collector"
        description: "Collect four stars"
        target: 4
    }

    Achievement {
        id: marathon

        key: "marathon"
    }

    AchievementView {
        id: screen

        width: 400
        height: 300
        visible: true
    }

    MarkupTexts {
        id: markup
    }

    SignalSpy {
        id: clickSpy

        target: screen
        signalName: "achievementClicked"
    }

    function init() {
        gameNetwork.achievements = [firstWin, collector, marathon]
        for (const achievement of [firstWin, collector, marathon])
            achievement.counter = 0
        screen.visible = true
        screen.debugMode = false
        clickSpy.clear()
        LogMessages.clear()
    }

    function cell(index) {
        return findChild(screen, "achievementCell" + index)
    }

    function cellText(index, name) {
        return findChild(cell(index), name).text
    }

    function test_names_shown_as_written_data() {
        return markup.rows()
    }

    function test_names_shown_as_written(data) {
        gameNetwork.achievements = [{"key": "marked", "name": data.text, "description": data.text}]
        compare(cellText(0, "name"), data.text)
        markup.verifyShownAsWritten(testCase, findChild(cell(0), "name"))
        markup.verifyNothingFetched(testCase)
    }

    function test_grid_of_two_columns() {
        const width = 0.3 * screen.width
        compare([cell(0).x, cell(0).y, cell(0).width], [0, 0, width])
        compare(cell(1).x, width + 15)
        compare(cell(2).x, 0)
        compare(cell(2).y, Math.max(cell(0).height, cell(1).height) + 15)
    }

    function test_progress_written_out() {
        collector.counter = 3
        collector.awardedAt = "2026-12-01T10:00:00Z"
        collector.updatedAt = "2026-11-30T09:00:00Z"
        compare(cellText(1, "name"), "Collector")
        compare(cellText(1, "description"), "Description:\nCollect four stars")
        compare(cellText(1, "progress"), "counter:3\ntarget:4\npercent:0.75\nawardedAt:2026-12-01T10:00:00Z"
                                         + "\nupdatedAt:2026-11-30T09:00:00Z")
        compare(findChild(cell(1), "icon").opacity, 0.4)
        collector.counter = 4
        compare(findChild(cell(1), "icon").opacity, 1)
    }

    function test_missing_values_show_empty_texts() {
        gameNetwork.achievements = [{"key": "bare", "name": null, "description": null, "counter": null,
                                     "percent": NaN}]
        compare(cellText(0, "name"), "")
        compare(cellText(0, "description"), "Description:\n")
        compare(cellText(0, "progress"), "counter:0\ntarget:0\npercent:0\nawardedAt:\nupdatedAt:")
    }

    function test_click_reports_the_achievement() {
        mouseClick(cell(2))
        compare(clickSpy.count, 1)
        compare([clickSpy.signalArguments[0][0], clickSpy.signalArguments[0][1]], ["marathon", 2])
        verify(LogMessages.texts.some(text => text.indexOf("clicked achievement model:") >= 0
                                      && text.endsWith(" 2")))
    }

    function test_close_button_in_debug_mode() {
        const close = findChild(screen, "closeButton")
        verify(!close.visible)
        screen.debugMode = true
        verify(close.visible)
        compare(close.mapToItem(screen, close.width, 0), Qt.point(screen.width, 0))
        mouseClick(close)
        verify(!screen.visible)
    }
}
