import QtQuick
import "../../../qml/DaxumGames/gamenetwork"

// Stands for the game network client in store tests: its transport, the signals the
// stores listen to, and a sign-in by device id that tells the stores to synchronise.
// Tests see only the stores' own requests, and several devices can sign in within one
// process (the real client keeps its session in the process-wide keychain).
Item {
    id: client

    property bool initialized: true
    property alias api: api

    signal synchAllStorages()
    signal clearAllStorages()
    signal clearAllStoragesLocally()
    signal userIdChangedOrAboutToChange()
    signal error(var errorData)

    function connectTo(emulator) {
        api.gameId = emulator.demoGameId
        api.password = emulator.demoSecret
        api.hostingUrl = emulator.address + "/api/"
    }

    function signIn(deviceId) {
        api.sendRequest({"action": "login", "device_id": deviceId, "platform": "desktop",
                         "callback": (request, response) => {
                             if (response.status === "success")
                                 client.synchAllStorages()
                         }})
    }

    MipsoGameNetworkAPI {
        id: api
        onError: errorData => client.error(errorData)
    }
}
