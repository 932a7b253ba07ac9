import QtQuick
import QtTest
import Daxum
import "../fixture"

// The card swipe: the swipe-out threshold, the order of its signals, the delay, tilt
// and bad directions.
AppTestCase {
    id: testCase
    name: "AppCardSwipeArea"

    Component {
        id: cardComponent
        Rectangle {
            readonly property alias swipeArea: swipeArea
            x: 100
            y: 50
            width: 200
            height: 100
            AppCardSwipeArea {
                id: swipeArea
                swipeOutDistance: 400
            }
        }
    }

    property var events: []

    function createCard(properties) {
        events = []
        const card = createTemporaryObject(cardComponent, testCase)
        Object.assign(card.swipeArea, properties || {})
        card.swipeArea.swipedOut.connect(direction => events.push("swipedOut " + direction))
        card.swipeArea.swipeOutCompleted.connect(direction => events.push("completed " + direction))
        return card
    }

    // Presses the card, puts it `distance` pixels right of where it was and lets go.
    function releaseAt(card, distance) {
        mousePress(card, 100, 50)
        verify(card.swipeArea.swipeActive)
        card.x = 100 + distance
        mouseRelease(card, 100, 50)
    }

    function test_threshold_data() {
        return [
            { tag: "right at the threshold", distance: 100, out: "" },
            { tag: "right beyond", distance: 101, out: "right" },
            { tag: "left at the threshold", distance: -100, out: "" },
            { tag: "left beyond", distance: -101, out: "left" }
        ]
    }

    function test_threshold(data) {
        const card = createCard({ swipeOutThreshold: 100 })
        releaseAt(card, data.distance)
        verify(!card.swipeArea.swipeActive)
        if (data.out === "") {
            tryCompare(card, "x", 100)
            compare(card.rotation, 0)
            compare(events, [])
        } else {
            compare(events, ["swipedOut " + data.out])
            tryCompare(testCase, "events", ["swipedOut " + data.out, "completed " + data.out])
            compare(card.x, 100 + data.distance + (data.out === "left" ? -400 : 400))
        }
    }

    function test_tiltFollowsDistance() {
        const card = createCard()
        mousePress(card, 100, 50)
        mouseMove(card, 150, 50)
        mouseMove(card, 200, 50)
        compare(card.rotation, (card.x - 100) * 0.1)
        mouseRelease(card, 200, 50)
    }

    function test_delayedActivation() {
        const card = createCard({ swipeActiveDelay: 500 })
        mousePress(card, 100, 50)
        wait(300)
        verify(!card.swipeArea.swipeActive)
        mouseMove(card, 160, 50)
        mouseRelease(card, 160, 50)
        compare(card.x, 100)
        wait(300)
        verify(!card.swipeArea.swipeActive)
    }

    function test_swipeOutByCall() {
        const card = createCard()
        ignoreWarning("Invalid swipeOut direction, ignoring swipeOut")
        card.swipeArea.swipeOut("up")
        compare(events, [])
        card.swipeArea.swipeOut("left")
        compare(events, ["swipedOut left"])
        tryCompare(testCase, "events", ["swipedOut left", "completed left"])
        compare(card.x, 100 - 400)
    }
}
