import QtQuick
import QtTest

// The browser shims: timers over Qt Quick timers in the game window. The browser
// WebSocket against the room server is tested in tst_WebSocketPhoton.qml.
TestCase {
    id: testCase
    name: "Polyfills"

    Component {
        id: hostComponent
        PolyfillsHost {}
    }

    function createHost() {
        return createTemporaryObject(hostComponent, testCase)
    }

    function test_timerIdsRiseFromZeroForBothKinds() {
        const host = createHost()
        compare(host.setTimeout(function() {}, 1000), 0)
        compare(host.setInterval(function() {}, 1000), 1)
        ignoreWarning(/callback is not a function/)
        compare(host.setTimeout("not a function", 10), -1)
        compare(host.setTimeout(function() {}, 1000), 2)
    }

    function test_oneShotFiresOnceAndClearingItLaterDoesNothing() {
        const host = createHost()
        let shots = 0
        let ticks = 0
        const shot = host.setTimeout(function() { ++shots }, 10)
        tryVerify(function() { return shots === 1 }, 2000)
        // An interval started after the shot fired must not be touched by clearing the shot.
        const interval = host.setInterval(function() { ++ticks }, 10)
        verify(interval !== shot)
        host.clearTimeout(shot)
        tryVerify(function() { return ticks >= 3 }, 2000)
        compare(shots, 1)
        host.clearInterval(interval)
        const ticksAtClear = ticks
        wait(60)
        compare(ticks, ticksAtClear)
    }

    function test_clearingBeforeTheTimeoutPreventsTheCall() {
        const host = createHost()
        let calls = 0
        const early = host.setTimeout(function() { ++calls }, 30)
        let marker = false
        host.setTimeout(function() { marker = true }, 80)
        host.clearTimeout(early)
        host.clearTimeout(99)
        tryVerify(function() { return marker }, 2000)
        compare(calls, 0)
    }

    function test_clearTimeoutAndClearIntervalCancelEitherKind() {
        const host = createHost()
        let ticks = 0
        const interval = host.setInterval(function() { ++ticks }, 10)
        tryVerify(function() { return ticks >= 2 }, 2000)
        host.clearTimeout(interval)
        const ticksAtClear = ticks
        wait(60)
        compare(ticks, ticksAtClear)
    }

    // The timers are children of the game window: they end with it.
    function test_timersEndWithTheGameWindow() {
        const host = hostComponent.createObject(testCase)
        let ticks = 0
        host.setInterval(function() { ++ticks }, 10)
        tryVerify(function() { return ticks >= 1 }, 2000)
        host.destroy()
        wait(0)
        const ticksAtEnd = ticks
        wait(60)
        compare(ticks, ticksAtEnd)
    }
}
