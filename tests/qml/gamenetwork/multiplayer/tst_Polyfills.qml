import QtQuick
import QtTest
import DaxumTest

// The browser shims: timers over Qt Quick timers in the game window, and the browser
// WebSocket over the socket item against the room server.
TestCase {
    id: testCase
    name: "Polyfills"

    RealtimeEmulator {
        id: emulator
    }

    function initTestCase() {
        verify(emulator.start())
    }

    function init() {
        emulator.control("POST", "reset")
    }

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

    // --- the browser WebSocket against the room server ---

    function openSocket(host) {
        const socket = host.webSocket(emulator.address)
        const events = []
        socket.onopen = function(event) { events.push(event.type) }
        socket.onmessage = function(event) { events.push(event.type + ":" + JSON.parse(event.data).op) }
        socket.onerror = function(event) { events.push(event.type) }
        socket.onclose = function(event) {
            events.push(event.type + ":" + event.closeCode + ":" + event.wasClean)
        }
        compare(socket.readyState, 0)
        tryCompare(socket, "readyState", 1, 5000)
        return { socket: socket, events: events }
    }

    function test_socketOpensAndCarriesTextMessages() {
        const opened = openSocket(createHost())
        opened.socket.send(JSON.stringify({ op: "connect", appId: "app", appVersion: "1", region: "eu" }))
        tryVerify(function() { return opened.events.length === 2 }, 5000)
        compare(opened.events, ["open", "message:connect"])
    }

    function test_sendBeforeOpenWarnsAndDropsTheMessage() {
        const host = createHost()
        const socket = host.webSocket(emulator.address)
        ignoreWarning(/send while not open/)
        socket.send("early")
        tryCompare(socket, "readyState", 1, 5000)
    }

    function test_closes_data() {
        return [
            { tag: "closed by the client", fault: null, events: ["open", "close:1000:true"] },
            { tag: "closed by the server with 1000", fault: { type: "close", code: 1000 },
              events: ["open", "close:1000:true"] },
            { tag: "closed by the server with 4000", fault: { type: "close", code: 4000, reason: "bye" },
              events: ["open", "close:4000:false"] },
            { tag: "dropped by the server", fault: { type: "drop" }, events: ["open", "error", "close:1006:false"] }
        ]
    }

    function test_closes(data) {
        const opened = openSocket(createHost())
        if (data.fault)
            emulator.control("POST", "faults", data.fault)
        else
            opened.socket.close()
        tryVerify(function() { return opened.events.length === data.events.length }, 5000)
        compare(opened.socket.readyState, 3)
        wait(100)
        compare(opened.events, data.events)
    }
}
