import QtQuick
import QtTest
import Daxum 4.0

// The ranking strategy of games without rankings.
TestCase {
    name: "NoRanking"

    NoRanking {
        id: noRanking
    }

    function test_everyPlayerRanksZero() {
        compare(noRanking.getRanking(), 0)
    }
}
