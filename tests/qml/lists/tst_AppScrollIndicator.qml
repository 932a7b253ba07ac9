import QtQuick
import QtTest
import Daxum
import "../fixture"

// The scroll indicator: shown only for longer content while it moves, shortest
// length in overscroll, minimum length, platform ends, fading out after a motion.
AppTestCase {
    id: testCase
    name: "AppScrollIndicator"

    Component {
        id: flickableComponent
        Flickable {
            readonly property alias indicator: indicator
            width: 200
            height: 300
            contentHeight: 3000
            AppScrollIndicator {
                id: indicator
                parent: flickable
                flickable: flickable
            }
            id: flickable
        }
    }

    function cleanup() {
        useLook("desktop")
    }

    function scrollInSteps(flickable, from, to) {
        const steps = 6
        for (let i = 0; i <= steps; ++i) {
            flickable.contentY = from + (to - from) * i / steps
            wait(20)
        }
    }

    function test_showsWhileMovingAndFadesOut() {
        const flickable = createTemporaryObject(flickableComponent, testCase)
        verify(!flickable.indicator.visible)
        scrollInSteps(flickable, 0, 600)
        verify(flickable.indicator.visible)
        compare(flickable.indicator.opacity, 1)
        tryCompare(flickable.indicator, "visible", false, 2000)
    }

    function test_shortContentNeverShows() {
        const flickable = createTemporaryObject(flickableComponent, testCase, { contentHeight: 200 })
        scrollInSteps(flickable, 0, -80)
        verify(!flickable.indicator.visible)
    }

    function test_overscrollAtTop() {
        const flickable = createTemporaryObject(flickableComponent, testCase)
        scrollInSteps(flickable, 0, -dp(60))
        const indicator = flickable.indicator
        compare(indicator.y, indicator.verticalOffset)
        compare(indicator.height, 2 * indicator.width)
    }

    function test_overscrollAtBottom() {
        const flickable = createTemporaryObject(flickableComponent, testCase)
        const end = flickable.contentHeight - flickable.height
        scrollInSteps(flickable, end - 100, end + dp(20))
        const indicator = flickable.indicator
        compare(indicator.y, flickable.height - indicator.height - indicator.verticalOffset)
    }

    function test_neverShorterThanMinimum() {
        const flickable = createTemporaryObject(flickableComponent, testCase, { contentHeight: 300000 })
        scrollInSteps(flickable, 0, 900)
        tryCompare(flickable.indicator, "height", flickable.indicator.minHeight)
    }

    function test_platformEnds_data() {
        return [
            { tag: "desktop", look: "desktop", square: false, width: 3 },
            { tag: "android", look: "android", square: true, width: 4 }
        ]
    }

    function test_platformEnds(data) {
        useLook(data.look)
        const flickable = createTemporaryObject(flickableComponent, testCase)
        compare(flickable.indicator.width, dp(data.width))
        compare(flickable.indicator.radius === 0, data.square)
    }
}
