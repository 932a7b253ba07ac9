import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest 1.0

// An entity walking a square of 100 at 100 units per second, timed by the test's
// animation clock: laps, the waypoints it reports, turning, pausing, new waypoints
// and a path without waypoints.
TestCase {
    id: testCase
    name: "PathMovement"

    readonly property var square: [Qt.point(0, 0), Qt.point(100, 0), Qt.point(100, 100), Qt.point(0, 100)]

    Component {
        id: walkerComponent
        Item {
            id: walker

            property alias path: path
            property var reached: []
            property int completions: 0

            PathMovement {
                id: path
                onWaypointReached: index => walker.reached.push(index)
                onPathCompleted: walker.completions++
            }
        }
    }

    function initTestCase() {
        AnimationClock.install()
    }

    function createWalker(properties) {
        const walker = createTemporaryObject(walkerComponent, testCase)
        for (const name in properties)
            walker.path[name] = properties[name]
        return walker
    }

    function run(milliseconds) {
        for (let elapsed = 0; elapsed < milliseconds; elapsed += 50)
            AnimationClock.advance(50)
    }

    function position(item) {
        return Qt.point(Math.round(item.x * 1000) / 1000, Math.round(item.y * 1000) / 1000)
    }

    function test_laps_data() {
        return [
            { tag: "once", loops: 1, duration: 3000, runFor: 5000, reached: [1, 2, 3], completions: 1, end: Qt.point(0, 100) },
            { tag: "twice", loops: 2, duration: 4000, runFor: 9000, reached: [1, 2, 3, 0, 1, 2, 3], completions: 1, end: Qt.point(0, 100) },
            { tag: "for ever", loops: Animation.Infinite, duration: 4000, runFor: 8000, reached: [1, 2, 3, 0, 1, 2, 3, 0], completions: 0, end: Qt.point(0, 0) }
        ]
    }

    function test_laps(data) {
        const walker = createWalker({ loops: data.loops, waypoints: square })
        compare(walker.path.completePathAnimationDuration, data.duration)
        run(data.runFor)
        compare(walker.reached, data.reached)
        compare(walker.completions, data.completions)
        compare(position(walker), data.end)
        compare(walker.path.running, data.completions === 0)
    }

    function test_completedPathStaysAtTheLastWaypoint() {
        const walker = createWalker({ waypoints: square })
        run(3000)
        compare(walker.completions, 1)
        compare(walker.path.currentWaypointIndex, 3)
        run(2000)
        compare(position(walker), Qt.point(0, 100))
        compare(walker.reached, [1, 2, 3])
    }

    function test_movesAtTheVelocity() {
        const walker = createWalker({ waypoints: square })
        run(500)
        compare(position(walker), Qt.point(50, 0))
        run(1000)
        compare(position(walker), Qt.point(100, 50))
    }

    function test_turnsTheShorterWay_data() {
        return [
            { tag: "350 to 10 by +20", from: 350, heading: 10 },
            { tag: "10 to 350 by -20", from: 10, heading: -10 }
        ]
    }

    function test_turnsTheShorterWay(data) {
        const heading = data.heading * Math.PI / 180
        const walker = createWalker({ waypoints: [Qt.point(0, 0), Qt.point(100 * Math.cos(heading), 100 * Math.sin(heading))] })
        walker.path.stop()
        walker.rotation = data.from
        walker.path.start()
        run(100)
        // Half way the shorter turn passes 0 degrees, the longer one 180.
        fuzzyCompare((walker.rotation + 360) % 360, 0, 0.5)
        run(100)
        fuzzyCompare((walker.rotation + 360) % 360, (data.heading + 360) % 360, 1e-6)
    }

    function test_turnsTowardsEachSegment() {
        const walker = createWalker({ waypoints: square })
        run(200)
        fuzzyCompare(walker.rotation, 0, 1e-6)
        run(1000)
        fuzzyCompare(walker.rotation, 90, 1e-6)
    }

    function test_withoutRotationTheHeadingStays() {
        const walker = createTemporaryObject(walkerComponent, testCase, { rotation: 45 })
        walker.path.rotationAnimationEnabled = false
        walker.path.waypoints = square
        run(3000)
        compare(walker.completions, 1)
        compare(walker.rotation, 45)
    }

    function test_pauseFreezesAndResumes() {
        const walker = createWalker({ waypoints: square })
        run(500)
        walker.path.paused = true
        run(1000)
        compare(position(walker), Qt.point(50, 0))
        compare(walker.reached, [])
        walker.path.paused = false
        run(500)
        compare(position(walker), Qt.point(100, 0))
        compare(walker.reached, [1])
    }

    function test_stopAndStartGoOnFromWhereItStands() {
        const walker = createWalker({ waypoints: square })
        run(500)
        walker.path.stop()
        run(1000)
        compare(position(walker), Qt.point(50, 0))
        walker.path.start()
        // The segment starts again with its full second, from x 50.
        run(500)
        compare(position(walker), Qt.point(75, 0))
        run(500)
        compare(walker.reached, [1])
    }

    function test_newWaypointsStartOver() {
        const walker = createWalker({ waypoints: square })
        run(1500)
        walker.path.waypoints = [Qt.point(300, 300), Qt.point(300, 400)]
        compare(position(walker), Qt.point(300, 300))
        compare(walker.path.currentWaypointIndex, 0)
        run(1000)
        compare(position(walker), Qt.point(300, 400))
        compare(walker.reached, [1, 1])
    }

    function test_resetPutsTheEntityAtTheStart() {
        const walker = createWalker({ waypoints: square })
        run(1500)
        walker.path.running = false
        walker.path.reset()
        compare(position(walker), Qt.point(0, 0))
        compare(walker.path.currentWaypointIndex, 0)
        walker.path.running = true
        run(1000)
        compare(position(walker), Qt.point(100, 0))
    }

    function test_noWaypoints_data() {
        return [
            { tag: "none", waypoints: undefined },
            { tag: "empty", waypoints: [] }
        ]
    }

    function test_noWaypoints(data) {
        failOnWarning(/./)
        LogMessages.clear()
        const walker = createTemporaryObject(walkerComponent, testCase, { x: 7, y: 8 })
        walker.path.waypoints = data.waypoints
        walker.path.reset()
        run(500)
        compare(position(walker), Qt.point(7, 8))
        compare(walker.reached, [])
        const warnings = LogMessages.texts.filter(text => text.startsWith("WARNING:"))
        // At completion, for a new list, and for reset().
        const applied = "WARNING: PathMovementFast: no waypoints were defined - thus no animation can be started!"
        compare(warnings, [applied, applied].concat([
            "WARNING: PathMovementFast: no waypoints were defined, and reset() is called - thus no animation can be started!"
        ]))
    }
}
