import QtQuick
import QtTest
import DaxumTest
import "../../../qml/DaxumGames/gamenetwork/multiplayer/photon/ServerAddress.js" as ServerAddress

// The room server's address comes from the configuration value
// "multiplayerServerAddress" alone; no address is built in.
TestCase {
    name: "ServerAddress"

    RealtimeEmulator {
        id: emulator
    }

    function test_configuredAddressOrNone() {
        compare(ServerAddress.nameServerAddress(), "")
        verify(emulator.start())
        verify(emulator.address.indexOf("ws://127.0.0.1:") === 0, emulator.address)
        compare(ServerAddress.nameServerAddress(), emulator.address)
        emulator.stop()
        compare(ServerAddress.nameServerAddress(), "")
    }
}
