import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../fixture/gamenetwork"

// The synced store: simulated gives, takes and purchases in test mode, balances from
// another device applied after synchronisation, and store balance changes mirrored into
// the web storage in normal mode.
TestCase {
    id: testCase
    name: "SyncedStore"

    property var client: null

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: clientComponent
        DaxumGameNetwork {}
    }

    // Stands for the platform store in normal mode.
    Component {
        id: fakeStoreComponent
        FakeStoreItem {
            currencies: [
                QtObject { property string itemId: "coin" }
            ]
        }
    }

    Storage {
        id: syncedDatabase
        databaseName: "syncedstore"
    }

    Component {
        id: storeComponent

        SyncedStore {
            currencies: [
                Currency { itemId: "coin" }
            ]
            goods: [
                SingleUseGood {
                    itemId: "potion"
                    purchaseType: VirtualPurchase { itemId: "coin"; amount: 10 }
                },
                SingleUsePackGood {
                    itemId: "potion_pack"
                    goodItemId: "potion"
                    amount: 5
                    purchaseType: VirtualPurchase { itemId: "coin"; amount: 30 }
                },
                LifetimeGood {
                    itemId: "sword"
                    purchaseType: VirtualPurchase { itemId: "coin"; amount: 20 }
                },
                SingleUseGood {
                    itemId: "gem"
                    purchaseType: StorePurchase { productId: "gem" }
                }
            ]
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        syncedDatabase.clearAll()
        client = null
    }

    function createStore(properties) {
        const store = createTemporaryObject(storeComponent, testCase, Object.assign({"testMode": true}, properties || {}))
        verify(store !== null)
        return store
    }

    function balances(store) {
        return {"coin": store.getItemBalance("coin"), "potion": store.getItemBalance("potion"),
                "sword": store.getItemBalance("sword")}
    }

    function test_simulated_gives_and_takes_data() {
        return [
            {"tag": "giving 0", "steps": [["give", "coin", 0, false]], "coin": 0, "potion": 0, "sword": 0},
            {"tag": "taking more than the balance",
             "steps": [["give", "coin", 100, true], ["take", "coin", 200, false]], "coin": 100, "potion": 0, "sword": 0},
            {"tag": "take without amount takes one",
             "steps": [["give", "coin", 100, true], ["take", "coin", undefined, true]], "coin": 99, "potion": 0, "sword": 0},
            {"tag": "pack of 5 given twice",
             "steps": [["give", "potion_pack", 1, true], ["give", "potion_pack", 1, true]], "coin": 0, "potion": 10, "sword": 0},
            {"tag": "lifetime good once",
             "steps": [["give", "sword", 1, true], ["give", "sword", 1, false]], "coin": 0, "potion": 0, "sword": 1},
            {"tag": "unknown item", "steps": [["give", "shield", 1, false]], "coin": 0, "potion": 0, "sword": 0},
        ]
    }

    function test_simulated_gives_and_takes(data) {
        const store = createStore()
        for (const step of data.steps) {
            const result = step[0] === "give" ? store.giveItem(step[1], step[2]) : store.takeItem(step[1], step[2])
            compare(result, step[3], step.join(" "))
        }
        compare(balances(store), {"coin": data.coin, "potion": data.potion, "sword": data.sword})
        // The web storage holds what the store items show.
        compare(store.currencies[0].balance, data.coin)
        compare(store.webStorage.getValue("synced_balance_potion") || 0, data.potion)
    }

    function test_simulated_purchases() {
        const store = createStore()
        const changes = createTemporaryObject(spyComponent, testCase, {"target": store, "signalName": "goodBalanceChanged"})
        const missing = createTemporaryObject(spyComponent, testCase, {"target": store, "signalName": "itemNotFoundError"})
        verify(store.giveItem("coin", 100))
        store.buyItem("potion_pack")
        compare(balances(store), {"coin": 70, "potion": 5, "sword": 0})
        compare(Array.from(changes.signalArguments[0]), ["potion", 5, 5])
        store.buyItem("sword")
        store.buyItem("sword")
        compare(balances(store), {"coin": 50, "potion": 5, "sword": 1})
        // A store purchase and a purchase without enough currency are refused without a word.
        store.buyItem("gem")
        verify(store.takeItem("coin", 45))
        store.buyItem("potion")
        compare(balances(store), {"coin": 5, "potion": 5, "sword": 1})
        compare(store.getItemBalance("gem"), 0)
        store.buyItem("coin")
        compare(missing.count, 1)
        store.resetTestMode()
        compare(balances(store), {"coin": 0, "potion": 0, "sword": 0})
    }

    // The game network client on ann's device, signed out; ann's coin balance on the server.
    function startGameNetwork(serverCoins) {
        verify(emulator.start(false, true))
        const seeded = emulator.control("POST", "seed", {"users": [{"ref": "ann", "deviceIds": ["device-a"]}]})
        if (serverCoins !== undefined) {
            const index = {"syncedstore_synced_balance_coin": {"updatedAt": "2030-01-01T10:00:00Z"}}
            emulator.control("POST", "seed", {"records": [
                {"user": seeded.users.ann, "key": "syncedstore_synced_balance_coin", "value": String(serverCoins),
                 "updatedAt": "2030-01-01T10:00:00Z"},
                {"user": seeded.users.ann, "key": "syncedstore____allKeys", "value": JSON.stringify(index),
                 "updatedAt": "2030-01-01T10:00:00Z"}]})
        }
        client = createTemporaryObject(clientComponent, testCase, {
            "gameId": emulator.demoGameId, "secret": emulator.demoSecret,
            "hostingUrl": emulator.address + "/api/", "autoLogin": false})
        client.clearAllUserData()
        client.user.userId = 0
        client.user.authenticationToken = ""
        client.user.deviceId = "device-a"
    }

    function signIn(store) {
        client.authenticateLocalPlayer()
        tryVerify(() => store.initiallyInServerSyncOrError && store.inServerSync, 10000)
    }

    function test_balance_from_another_device() {
        startGameNetwork(50)
        const store = createStore({"gameNetworkItem": client})
        const changes = createTemporaryObject(spyComponent, testCase, {"target": store, "signalName": "currencyBalanceChanged"})
        compare(store.currencies[0].balance, 0)
        signIn(store)
        compare(store.currencies[0].balance, 50)
        compare(changes.count, 1)
        compare(Array.from(changes.signalArguments[0]), ["coin", 50, 50])
        emulator.stop()
    }

    function test_normal_mode_data() {
        return [
            // A purchase on this device is written; the echo after the sign-in gives nothing.
            {"tag": "own purchase", "purchased": 5, "serverCoins": undefined, "gives": [], "stored": 5},
            // Another device's balance is given to the platform store as a difference.
            {"tag": "balance from another device", "purchased": 0, "serverCoins": 50, "gives": [["coin", 50]],
             "stored": 50},
        ]
    }

    function test_normal_mode(data) {
        startGameNetwork(data.serverCoins)
        const platformStore = createTemporaryObject(fakeStoreComponent, testCase)
        const store = createStore({"testMode": false, "gameNetworkItem": client, "__store": platformStore})
        const changes = createTemporaryObject(spyComponent, testCase, {"target": store, "signalName": "currencyBalanceChanged"})
        // The platform store keeps its items' balances as it announces them.
        platformStore.currencyBalanceChanged.connect((itemId, balance) => store.currencies[0].setBalance(balance))
        if (data.purchased > 0) {
            platformStore.setItemBalance("coin", data.purchased)
            compare(changes.count, 1)
            compare(Array.from(changes.signalArguments[0]), ["coin", data.purchased, data.purchased])
            compare(store.webStorage.getValue("synced_balance_coin"), data.purchased)
        }
        signIn(store)
        compare(platformStore.callsOf("giveItem"), data.gives)
        compare(store.webStorage.getValue("synced_balance_coin"), data.stored)
        compare(store.getItemBalance("coin"), data.stored)
        emulator.stop()
    }

    function test_store_signals_are_only_forwarded_in_test_mode() {
        const platformStore = createTemporaryObject(fakeStoreComponent, testCase)
        const store = createStore({"__store": platformStore})
        const changes = createTemporaryObject(spyComponent, testCase, {"target": store, "signalName": "goodBalanceChanged"})
        const purchased = createTemporaryObject(spyComponent, testCase, {"target": store, "signalName": "storePurchased"})
        platformStore.setItemBalance("potion", 7)
        compare(Array.from(changes.signalArguments[0]), ["potion", 7, 7])
        compare(store.webStorage.getValue("synced_balance_potion"), undefined)
        platformStore.storePurchased("gem", {"receipt": "r"})
        compare(Array.from(purchased.signalArguments[0]), ["gem"])
        // Functions of the platform store are reached through the synced store.
        store.restoreAllTransactions()
        compare(platformStore.callsOf("restoreAllTransactions").length, 1)
    }

    function test_store_errors_are_forwarded_in_every_mode_data() {
        return [
            {"tag": "test mode", "testMode": true},
            {"tag": "normal mode", "testMode": false},
        ]
    }

    function test_store_errors_are_forwarded_in_every_mode(data) {
        const platformStore = createTemporaryObject(fakeStoreComponent, testCase)
        const store = createStore({"testMode": data.testMode, "__store": platformStore})
        const funds = createTemporaryObject(spyComponent, testCase, {"target": store, "signalName": "insufficientFundsError"})
        const missing = createTemporaryObject(spyComponent, testCase, {"target": store, "signalName": "itemNotFoundError"})
        platformStore.insufficientFundsError("coin")
        platformStore.itemNotFoundError("gem")
        compare(funds.count, 1)
        compare(Array.from(funds.signalArguments[0]), ["coin"])
        compare(missing.count, 1)
        compare(Array.from(missing.signalArguments[0]), ["gem"])
    }
}
