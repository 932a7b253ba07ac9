import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../qml/DaxumGames/gamenetwork"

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
        GameNetworkStandIn {}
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

    function test_balance_from_another_device() {
        verify(emulator.start(false, true))
        const index = {"syncedstore_synced_balance_coin": {"updatedAt": "2030-01-01T10:00:00Z"}}
        emulator.control("POST", "seed", {
            "users": [{"ref": "ann", "deviceIds": ["device-a"]}],
            "records": [{"user": "ann", "key": "syncedstore_synced_balance_coin", "value": "50",
                         "updatedAt": "2030-01-01T10:00:00Z"},
                        {"user": "ann", "key": "syncedstore____allKeys", "value": JSON.stringify(index),
                         "updatedAt": "2030-01-01T10:00:00Z"}]})
        client = createTemporaryObject(clientComponent, testCase)
        client.connectTo(emulator)
        const store = createStore({"gameNetworkItem": client})
        const changes = createTemporaryObject(spyComponent, testCase, {"target": store, "signalName": "currencyBalanceChanged"})
        compare(store.currencies[0].balance, 0)
        client.signIn("device-a")
        tryVerify(() => store.initiallyInServerSyncOrError && store.inServerSync, 10000)
        compare(store.currencies[0].balance, 50)
        compare(changes.count, 1)
        compare(Array.from(changes.signalArguments[0]), ["coin", 50, 50])
        emulator.stop()
    }

    function findStore(syncedStore) {
        for (let i = 0; i < syncedStore.data.length; ++i) {
            const child = syncedStore.data[i]
            if (typeof child.buyStoreItem === "function")
                return child
        }
        return null
    }

    function test_store_balance_changes_are_written_in_normal_mode() {
        const store = createStore({"testMode": false})
        const changes = createTemporaryObject(spyComponent, testCase, {"target": store, "signalName": "currencyBalanceChanged"})
        const platformStore = findStore(store)
        verify(platformStore !== null)
        store.currencies[0].setBalance(5)
        platformStore.currencyBalanceChanged("coin", 5, 5)
        compare(changes.count, 1)
        compare(store.webStorage.getValue("synced_balance_coin"), 5)
        // In test mode the store's own signals are only forwarded.
        store.testMode = true
        platformStore.currencyBalanceChanged("coin", 7, 2)
        compare(changes.count, 2)
        compare(store.webStorage.getValue("synced_balance_coin"), 5)
    }
}
