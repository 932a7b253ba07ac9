import QtQuick
import QtTest
import Daxum
import "../fixture"

// The paper's shadow grows and moves down when elevated and returns when lowered.
AppTestCase {
    id: testCase
    name: "AppPaper"

    Item {
        width: 300
        height: 400
        AppPaper { id: paper; radius: 4 }
    }

    function test_defaults() {
        compare(paper.width, 300)
        compare(paper.height, dp(200))
        compare(paper.background.color, Qt.color("#fff"))
        compare(paper.shadowRadius, dp(3) + 2)
    }

    function test_elevation() {
        paper.elevated = true
        compare(paper.shadowRadius, dp(8) + 2)
        tryCompare(paper.shadow, "glowRadius", dp(8))
        tryCompare(paper.shadow, "y", dp(5))
        paper.elevated = false
        tryCompare(paper.shadow, "glowRadius", dp(3))
        tryCompare(paper.shadow, "y", dp(1))
    }
}
