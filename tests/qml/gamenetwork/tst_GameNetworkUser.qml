import QtQuick
import QtTest
import "../../../qml/DaxumGames/gamenetwork"
import "../../../qml/DaxumGames/gamenetwork/multiplayer"

// Users of the game network: names, server data, blocking, the local user's stored
// map and locale rules, and the multiplayer slot type.
TestCase {
    id: testCase
    name: "GameNetworkUser"

    Component {
        id: userComponent
        GameNetworkUser {}
    }

    Component {
        id: localUserComponent
        LocalUser {}
    }

    Component {
        id: slotComponent
        MultiplayerUser {}
    }

    MultiplayerState {
        id: states
    }

    SignalSpy {
        id: blockedSpy
        signalName: "userBlocked"
    }

    function test_names() {
        const user = createTemporaryObject(userComponent, testCase, {"userId": 42})
        const local = createTemporaryObject(localUserComponent, testCase, {"userId": 42})
        compare(user.name, "Player 42")
        compare(user.displayName, "Player 42")
        compare(local.displayName, "Me (Player 42)")
        compare(local.shortDisplayName, "Me")
        verify(local.isLocalUser && !user.isLocalUser)
        local.nickName = "Ann"
        compare(local.displayName, "Me (Ann)")
        verify(local.hasCustomNickName())
    }

    function test_server_data() {
        const user = createTemporaryObject(userComponent, testCase, {"userId": 7})
        blockedSpy.target = user
        blockedSpy.clear()
        const map = {"id": 99, "screen_name": "Bo", "ranking": 0, "status": "confirmed", "blocked": true,
                     "locale": "de_AT", "platform": "Android", "data": null}
        user.setFromMap(map)
        compare(user.userId, 7)
        compare(user.nickName, "Bo")
        compare(user.ranking, -1)
        compare(user.customData, "")
        verify(user.isFriend)
        compare(user.locale, "de_AT")
        compare(user.platform, "Android")
        compare(blockedSpy.count, 1)
        user.setFromMap(map)
        compare(blockedSpy.count, 1)
        user.setFromMap({"ranking": 12})
        compare(user.ranking, 12)
        verify(!user.blocked && !user.isFriend)
        compare(user.nickName, "")
    }

    function test_local_user_keeps_its_own_locale_and_platform() {
        const local = createTemporaryObject(localUserComponent, testCase)
        compare(local.locale, Qt.locale().name)
        compare(local.platform, "Linux")
        local.setFromMap({"locale": "fr_FR", "platform": "iOS"})
        compare(local.locale, Qt.locale().name)
        compare(local.platform, "Linux")
        local.reset()
        compare(local.locale, Qt.locale().name)
    }

    function test_stored_map_round_trip() {
        const local = createTemporaryObject(localUserComponent, testCase)
        local.userId = 5
        local.nickName = "Cy"
        local.timestamp = 17
        local.setAuthenticationMethod("email", true)
        local.updateLocale("pt_BR")
        const map = local.getUserPropertyMap()
        compare(Object.keys(map), local.storedKeys)
        const restored = createTemporaryObject(localUserComponent, testCase)
        restored.setUserPropertiesFromMap(JSON.parse(JSON.stringify(map)))
        compare(restored.userId, 5)
        compare(restored.nickName, "Cy")
        compare(restored.timestamp, 17)
        compare(restored.locale, "pt_BR")
        verify(restored.getAuthenticationMethod("email"))
        verify(!restored.getAuthenticationMethod("anonymous"))
        compare(restored.deviceId, map.deviceId)
    }

    function test_automatic_locale_wins_over_the_stored_one() {
        const local = createTemporaryObject(localUserComponent, testCase)
        local.setUserPropertiesFromMap({"allowAutoLocaleDetection": true, "locale": "pt_BR",
                                        "deviceId": "other-device"})
        compare(local.locale, Qt.locale().name)
        compare(local.deviceId, "other-device")
        local.updateLocale("pt_BR")
        verify(!local.allowAutoLocaleDetection)
        local.enableAutoLocaleDetectionAndUpdateLocaleBinding()
        compare(local.locale, Qt.locale().name)
    }

    function test_multiplayer_slot() {
        const slot = createTemporaryObject(slotComponent, testCase, {"userId": 3, "nickName": "Di", "locale": "de"})
        verify(slot.enabled && !slot.connected && !slot.leader && !slot.invited && !slot.activeTurn)
        compare(slot.oldUserId, 0)
        compare(slot.autoUserId, 0)
        slot.reset()
        compare(slot.userId, 0)
        compare(slot.name, "Player 0")
        compare(slot.ranking, -1)
        compare(slot.locale, "")
        compare([states.uninitialized, states.init, states.game, states.lobby, states.failed, states.room],
                ["0", "1", "2", "3", "4", "5"])
    }
}
