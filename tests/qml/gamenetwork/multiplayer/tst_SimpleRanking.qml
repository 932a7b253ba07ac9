import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest

// The ranking strategy of named levels: rankings of levels, levels of rankings (matched
// strictly) and its log lines.
TestCase {
    name: "SimpleRanking"

    SimpleRanking {
        id: ranking
    }

    function init() {
        ranking.levels = { "easy": 800, "medium": 1000, "hard": 1200 }
        ranking.level = "easy"
        LogMessages.clear()
    }

    function logged(text) {
        return LogMessages.texts.some(line => line.indexOf(text) >= 0)
    }

    function test_defaults() {
        verify(ranking.userChangeable)
        compare(ranking.levelKeys(), ["easy", "medium", "hard"])
        compare(ranking.getRanking(), 800)
    }

    function test_getRanking_data() {
        return [
            { tag: "medium", level: "medium", ranking: 1000 },
            { tag: "hard", level: "hard", ranking: 1200 },
            { tag: "no such level", level: "expert", ranking: 800 },
            { tag: "empty", level: "", ranking: 800 }
        ]
    }

    function test_getRanking(data) {
        ranking.level = data.level
        compare(ranking.getRanking(), data.ranking)
        verify(logged("My current ranking is " + data.ranking + " " + data.level))
    }

    function test_levelsOfRankings_data() {
        return [
            { tag: "medium", ranking: 1000, level: "medium", index: 1 },
            { tag: "hard", ranking: 1200, level: "hard", index: 2 },
            { tag: "easy", ranking: 800, level: "easy", index: 0 },
            { tag: "between levels", ranking: 900, level: undefined, index: -1 },
            { tag: "no ranking", ranking: -1, level: undefined, index: -1 },
            { tag: "text is not a number", ranking: "1000", level: undefined, index: -1 }
        ]
    }

    function test_levelsOfRankings(data) {
        compare(ranking.getLevelFor(data.ranking), data.level)
        compare(ranking.getLevelIndexFor(data.ranking), data.index)
    }

    function test_logLines() {
        ranking.getLevelIndexFor(1200)
        verify(logged("Get level easy,medium,hard"))
        verify(logged("Get level hard 1200 1200"))
        ranking.level = "hard"
        verify(logged("My current level is hard"))
    }
}
