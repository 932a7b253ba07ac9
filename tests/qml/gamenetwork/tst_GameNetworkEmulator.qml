import QtQuick
import QtTest
import DaxumTest

// The game network emulator as QML tests start it: its addresses, the control
// interface, its static files and the listener going down and up again.
TestCase {
    name: "GameNetworkEmulator"

    GameNetworkEmulator {
        id: emulator
    }

    function init() {
        verify(emulator.start(false, true))
    }

    function cleanup() {
        emulator.stop()
    }

    function test_starts_with_a_demo_game_and_serves_flags() {
        verify(emulator.address.startsWith("http://127.0.0.1:"))
        compare(emulator.demoGameId, 1)
        verify(emulator.demoSecret.length > 0)
        const flag = emulator.call("GET", "/client/flags/v1/DE.png")
        compare(flag.status, 200)
        const seeded = emulator.control("POST", "seed", {"games": [{"id": 5, "secret": "five"}],
                                                         "users": [{"ref": "ann", "game": 5}]})
        verify(seeded.users.ann > 0)
    }

    function test_down_and_up() {
        compare(emulator.control("POST", "down").up, false)
        compare(emulator.call("GET", "/client/flags/v1/DE.png").status, 0)
        compare(emulator.control("POST", "up").up, true)
        compare(emulator.call("GET", "/client/flags/v1/DE.png").status, 200)
    }
}
