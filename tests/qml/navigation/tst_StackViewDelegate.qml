import QtQuick
import QtQuick.Controls
import QtTest
import Daxum
import "../fixture"

// Transition sets: the view's order of updates when a transition starts, on which
// enterItem and exitItem rest, and the durations and offsets of the iOS and Android sets.
AppTestCase {
    id: testCase
    name: "StackViewDelegate"

    // Records what the set sees when each transition starts.
    Component {
        id: recordingSet
        StackViewDelegate {
            id: set
            property var seen: []
            function record(kind) {
                seen.push({ kind: kind, depth: control.depth, current: control.currentItem,
                            enter: enterItem, exit: exitItem })
            }
            pushEnter: Transition { ScriptAction { script: set.record("pushEnter") } }
            pushExit: Transition { ScriptAction { script: set.record("pushExit") } }
            popEnter: Transition { ScriptAction { script: set.record("popEnter") } }
            popExit: Transition { ScriptAction { script: set.record("popExit") } }
        }
    }

    Component {
        id: pageComponent
        AppPage {}
    }

    Component {
        id: stackComponent
        NavigationStack {}
    }

    function cleanup() {
        useLook("desktop")
        Theme.reset(true)
    }

    function test_viewOrderAtTransitionStart() {
        const stack = createTemporaryObject(stackComponent, app.contentItem)
        const set = createTemporaryObject(recordingSet, testCase)
        stack.transitionDelegate = set
        stack.push(pageComponent, { title: "A" })
        tryCompare(stack, "transitioning", false)
        const a = stack.currentPage
        set.seen = []
        stack.push(pageComponent, { title: "B" })
        const b = stack.currentPage
        tryCompare(stack, "transitioning", false)
        for (const entry of set.seen) {
            compare(entry.depth, 2, entry.kind)
            compare(entry.current, a, entry.kind + ": the old top page is still current")
            compare(entry.enter, b, entry.kind)
            compare(entry.exit, a, entry.kind)
        }
        compare(set.seen.length, 2)
        set.seen = []
        stack.pop()
        tryCompare(stack, "transitioning", false)
        compare(set.seen.length, 2)
        for (const entry of set.seen) {
            compare(entry.depth, 1, entry.kind)
            compare(entry.current, b, entry.kind)
            compare(entry.enter, a, entry.kind)
            compare(entry.exit, b, entry.kind)
        }
    }

    function animation(transition, property) {
        for (let i = 0; i < transition.animations.length; i++) {
            if (transition.animations[i].property === property)
                return transition.animations[i]
        }
        return null
    }

    // The values that the transitions take when they start.
    function valuesAtStart(transition, read) {
        const seen = {}
        const record = () => {
            if (transition.running)
                Object.assign(seen, read())
        }
        transition.runningChanged.connect(record)
        return { seen: seen, done: () => transition.runningChanged.disconnect(record) }
    }

    function test_iosDurations() {
        useLook("ios")
        Theme.reset(true)
        compare(Theme.stackViewTransitionDuration, 500)
        const stack = createTemporaryObject(stackComponent, app.contentItem)
        const set = stack.transitionDelegateiOS
        compare(stack.transitionDelegate, set)
        stack.push(pageComponent, { title: "A" })
        tryCompare(stack, "transitioning", false)
        const a = stack.currentPage

        let probe = valuesAtStart(set.pushExit, () => ({
            enter: animation(set.pushEnter, "xOffset").duration,
            exit: animation(set.pushExit, "xOffset").duration,
            exitTo: animation(set.pushExit, "xOffset").to,
            bar: animation(set.pushExit, "transitionFactor").duration
        }))
        stack.push(pageComponent, { title: "B" })
        probe.done()
        compare(probe.seen, { enter: 500, exit: 250, exitTo: -a.width / 2, bar: 250 })
        tryCompare(stack, "transitioning", false)
        compare(a.xOffset, 0, "the covered page is back at rest")
        compare(a.transitionFactor, 0)

        const b = stack.currentPage
        b.xOffset = b.width * 0.4
        probe = valuesAtStart(set.popExit, () => ({
            exit: animation(set.popExit, "xOffset").duration,
            exitFrom: animation(set.popExit, "xOffset").from,
            bar: animation(set.popExit, "transitionFactor").duration
        }))
        const enterProbe = valuesAtStart(set.popEnter, () => ({ enter: set.popEnter.animations[0].duration }))
        stack.pop()
        probe.done()
        enterProbe.done()
        compare(probe.seen, { exit: 300, exitFrom: b.width * 0.4, bar: 150 })
        compare(enterProbe.seen, { enter: 150 })
        tryCompare(stack, "transitioning", false)
    }

    function test_androidSlidesVertically() {
        useLook("android")
        const stack = createTemporaryObject(stackComponent, app.contentItem)
        const set = stack.transitionDelegateAndroid
        compare(stack.transitionDelegate, set)
        stack.push(pageComponent, { title: "A" })
        tryCompare(stack, "transitioning", false)
        const a = stack.currentPage
        const restX = a.x
        const restY = a.y
        stack.push(pageComponent, { title: "B" })
        const b = stack.currentPage
        compare(animation(set.pushEnter, "yOffset").duration, 250)
        compare(animation(set.pushEnter, "yOffset").from, b.height)
        tryVerify(() => b.yOffset > 0 && b.yOffset < b.height, 2000, "the new page slides up")
        compare(a.x, restX, "the covered page does not move")
        compare(a.y, restY)
        tryCompare(stack, "transitioning", false)
        compare(b.yOffset, 0)
        stack.pop()
        tryVerify(() => b.yOffset > 0, 2000, "the removed page slides down")
        tryCompare(stack, "transitioning", false)
    }

    function test_firstRightColumnPushIsImmediate() {
        const stack = createTemporaryObject(stackComponent, app.contentItem, { splitView: true })
        stack.push(pageComponent, { title: "A" })
        tryCompare(stack, "transitioning", false)
        stack.push(pageComponent, { title: "B" })
        verify(!stack.transitionDelegate.pushAnimationEnabled)
        compare(animation(stack.transitionDelegate.pushEnter, "xOffset").duration, 1)
        compare(stack._stackView.pushExit, null, "the left-column page stays")
        tryCompare(stack, "transitioning", false)
        stack.push(pageComponent, { title: "C" })
        verify(stack.transitionDelegate.pushAnimationEnabled)
        verify(stack._stackView.pushExit !== null)
    }
}
