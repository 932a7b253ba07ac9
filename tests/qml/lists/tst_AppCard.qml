import QtQuick
import QtTest
import Daxum
import "../fixture"

// The card: cells in their order on the paper, margins, and a paper that rises only
// while an enabled swipe is active.
AppTestCase {
    id: testCase
    name: "AppCard"

    Component {
        id: cardComponent
        AppCard {
            width: 300
            margin: 10
            content: Rectangle { height: 80; width: 280 }
            header: Rectangle { height: 30; width: 280 }
        }
    }

    function test_cellsAndMargins() {
        const card = createTemporaryObject(cardComponent, testCase)
        compare(card.height, 30 + 80 + 20)
        compare(card.header.y, 0)
        tryCompare(card.content, "y", 30)
        compare(card.paper.height, 110)
        compare(card.paper.x, 10)
        card.media = Qt.createQmlObject("import QtQuick; Rectangle { height: 40; width: 280 }", card)
        tryCompare(card.media, "y", 30)
        tryCompare(card.content, "y", 70)
    }

    function test_swipeRaisesPaperOnlyWhenEnabled() {
        const card = createTemporaryObject(cardComponent, testCase, { x: 0 })
        mousePress(card, 150, 50)
        verify(!card.paper.elevated)
        mouseRelease(card, 150, 50)
        card.swipeEnabled = true
        mousePress(card, 150, 50)
        verify(card.paper.elevated)
        mouseRelease(card, 150, 50)
        verify(!card.paper.elevated)
    }
}
