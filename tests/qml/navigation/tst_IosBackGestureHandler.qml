import QtQuick
import QtTest
import Daxum
import "../fixture"

// The iOS back swipe: the start zone, the release thresholds and flicks, the snap-back
// time, the veto and the cases that have no gesture.
AppTestCase {
    id: testCase
    name: "IosBackGestureHandler"

    property int willPopCount: 0
    property bool refuse: false

    Component {
        id: pageComponent
        AppPage {
            onWillPop: event => {
                testCase.willPopCount++
                if (testCase.refuse)
                    event.accepted = false
            }
        }
    }

    Component {
        id: stackComponent
        NavigationStack {}
    }

    function init() {
        useLook("ios")
        Theme.reset(true)
        willPopCount = 0
        refuse = false
        app.dpScale = 1 / app.dp(1)
    }

    function cleanup() {
        useLook("desktop")
        Theme.reset(true)
        app.dpScale = 1
    }

    function stackOf(count) {
        const stack = createTemporaryObject(stackComponent, app.contentItem)
        for (let i = 0; i < count; i++)
            stack.push(pageComponent, { title: "P" + i })
        tryCompare(stack, "transitioning", false)
        return stack
    }

    function handlerOf(page) {
        for (let i = 0; i < page.children.length; i++) {
            if (page.children[i].cancelThreshold !== undefined)
                return page.children[i]
        }
        return null
    }

    // Drags the page from the left edge to `fraction` of its width, resting before the
    // release so that no speed is left, unless `flickTo` ends the drag with a quick move.
    // Positions are given in the stack, which does not move with the page.
    function swipe(page, fraction, flickTo) {
        const area = page.parent
        const y = area.height / 2
        mousePress(area, 5, y)
        const steps = 10
        for (let i = 1; i <= steps; i++)
            mouseMove(area, 5 + (page.width * fraction) * i / steps, y, 10)
        let endX = 5 + page.width * fraction
        if (flickTo !== undefined) {
            endX = 5 + page.width * flickTo
            mouseMove(area, endX, y, 1)
        } else {
            wait(300)
        }
        mouseRelease(area, endX, y)
    }

    function test_releaseThresholds_data() {
        return [
            { tag: "slow 30% pops", fraction: 0.3, popped: true },
            { tag: "slow 20% snaps back", fraction: 0.2, popped: false },
            { tag: "quick flick right at 10% pops", fraction: 0.05, flickTo: 0.1, popped: true },
            { tag: "quick flick left at 40% snaps back", fraction: 0.6, flickTo: 0.4, popped: false }
        ]
    }

    function test_releaseThresholds(data) {
        const stack = stackOf(2)
        const page = stack.currentPage
        verify(handlerOf(page).enabled)
        swipe(page, data.fraction, data.flickTo)
        if (data.popped) {
            compare(stack.depth, 1)
            compare(willPopCount, 2, "asked by the gesture and by the pop")
        } else {
            compare(stack.depth, 2)
            tryCompare(page, "x", 0)
            compare(stack.getPage(0).transitionFactor, 0)
        }
        tryCompare(stack, "transitioning", false)
    }

    function test_pressOutsideStartZone() {
        const stack = stackOf(2)
        const page = stack.currentPage
        const handler = handlerOf(page)
        const area = page.parent
        mousePress(area, 80, area.height / 2)
        verify(!handler.dragging)
        mouseMove(area, 250, area.height / 2, 10)
        mouseRelease(area, 250, area.height / 2)
        compare(page.x, 0)
        compare(stack.depth, 2)
    }

    function test_snapBackTime() {
        const stack = stackOf(2)
        const page = stack.currentPage
        const handler = handlerOf(page)
        refuse = true
        swipe(page, 0.5)
        const released = page.x / page.width
        verify(released > 0.4 && released <= 0.5, "released about half way")
        verify(handler.cancelling)
        let animation = null
        for (let i = 0; i < handler.resources.length; i++) {
            if (handler.resources[i].property === "x")
                animation = handler.resources[i]
        }
        // a quarter of the iOS duration (500) from exactly half way
        fuzzyCompare(animation.duration, released * 500 * 0.5, 1)
        tryCompare(page, "x", 0)
        compare(stack.depth, 2, "a refused pop snaps back and stays")
        compare(willPopCount, 1)
        verify(!handler.cancelling)
    }

    function test_noGesture_data() {
        return [
            { tag: "bottom page", count: 1 },
            { tag: "back navigation disabled", count: 2, property: "backNavigationEnabled" },
            { tag: "back swipe disabled", count: 2, property: "backSwipeEnabled" },
            { tag: "not iOS", count: 2, look: "android" }
        ]
    }

    function test_noGesture(data) {
        const stack = stackOf(data.count)
        const page = stack.currentPage
        if (data.property)
            page[data.property] = false
        if (data.look)
            useLook(data.look)
        verify(!handlerOf(page).enabled)
    }

    function test_noGestureWhileTransitioning() {
        const stack = stackOf(1)
        stack.push(pageComponent, { title: "P1" })
        verify(stack.transitioning)
        verify(!handlerOf(stack.currentPage).enabled)
    }
}
