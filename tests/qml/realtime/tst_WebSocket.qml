import QtQuick
import QtTest
import Daxum 4.0 as Daxum
import Mipso 2.0 as Mipso
import DaxumTest

// The socket item as QML declares it, against the room server: opening from the
// declaration, a request and its reply, the status values of both modules.
TestCase {
    id: testCase
    name: "WebSocket"

    RealtimeEmulator {
        id: emulator
    }

    Component {
        id: socketComponent

        Daxum.WebSocket {
            property var statuses: []

            onStatusChanged: value => statuses = statuses.concat([value])
        }
    }

    SignalSpy {
        id: messages
        signalName: "textMessageReceived"
    }

    function initTestCase() {
        verify(emulator.start())
    }

    function init() {
        emulator.control("POST", "reset")
        messages.clear()
    }

    function test_statusValues() {
        compare(Mipso.WebSocket.Connecting, Daxum.WebSocket.Connecting)
        compare(Mipso.WebSocket.Open, Daxum.WebSocket.Open)
        compare(Mipso.WebSocket.Closing, Daxum.WebSocket.Closing)
        compare(Mipso.WebSocket.Closed, Daxum.WebSocket.Closed)
        compare(Mipso.WebSocket.Error, Daxum.WebSocket.Error)
        // Five different values.
        var values = [Daxum.WebSocket.Connecting, Daxum.WebSocket.Open, Daxum.WebSocket.Closing,
                      Daxum.WebSocket.Closed, Daxum.WebSocket.Error]
        compare(values.filter(function (value, index) { return values.indexOf(value) === index }).length, 5)
    }

    function test_declaredActiveOpensAndCloses() {
        var socket = createTemporaryObject(socketComponent, testCase, {url: emulator.address, active: true})
        messages.target = socket
        tryCompare(socket, "status", Daxum.WebSocket.Open)
        socket.sendTextMessage(JSON.stringify({op: "connect", id: 1, appId: "app", appVersion: "1",
                                               region: "eu", name: "Ann", properties: {zmgn: "u1"}}))
        messages.wait()
        var reply = JSON.parse(messages.signalArguments[0][0])
        compare(reply.op, "connect")
        compare(reply.errorCode, 0)

        socket.active = false
        tryCompare(socket, "status", Daxum.WebSocket.Closed)
        compare(socket.statuses, [Daxum.WebSocket.Connecting, Daxum.WebSocket.Open, Daxum.WebSocket.Closing,
                                  Daxum.WebSocket.Closed])
        compare(socket.closeCode(), 1000)
    }

    function test_serverCloseAndTimeout() {
        var closed = createTemporaryObject(socketComponent, testCase, {url: emulator.address, active: true})
        tryCompare(closed, "status", Daxum.WebSocket.Open)
        emulator.control("POST", "faults", {type: "close", code: 4000, reason: "room closed"})
        tryCompare(closed, "status", Daxum.WebSocket.Closed)
        compare(closed.closeCode(), 4000)
        compare(closed.closeReason(), "room closed")

        emulator.control("POST", "faults", {type: "pings", answer: false})
        var silent = createTemporaryObject(socketComponent, testCase,
                                           {url: emulator.address, timeoutMs: 300, active: true})
        tryCompare(silent, "status", Daxum.WebSocket.Error, 5000)
        compare(silent.closeCode(), 1006)
        verify(silent.errorString.length > 0)
    }

    function test_plainRemoteAddressIsRefused() {
        var socket = createTemporaryObject(socketComponent, testCase, {url: "ws://example.com/", active: true})
        compare(socket.status, Daxum.WebSocket.Error)
        verify(socket.errorString.indexOf("wss://") >= 0, socket.errorString)
    }
}
