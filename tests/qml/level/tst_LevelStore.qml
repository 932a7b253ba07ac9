import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../fixture/gamenetwork"

// Buying published levels for credits, against a stand-in of the platform store and the
// game network emulator: the price taken, the purchase completed only by its own
// decrease of the credits, the download through the level editor and its failures.
TestCase {
    id: testCase
    name: "LevelStore"
    when: windowShown
    width: 480
    height: 320
    visible: true

    property var client: null
    property int annId: 0
    property var world: null
    property var fakeStore: null
    property var levelStore: null
    // Signals of the level store, oldest first.
    property var events: []

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: clientComponent
        DaxumGameNetwork {}
    }

    Component {
        id: worldComponent
        LevelWorld {}
    }

    // A platform store that holds the first take until the test completes it, as a
    // store whose purchase is still under way.
    Component {
        id: fakeStoreComponent
        FakeStoreItem {
            property var heldTake
            currencies: [
                Currency { itemId: "currency_money_id" },
                Currency { itemId: "gems" }
            ]
            currencyPacks: [
                CurrencyPack { itemId: "money_pack_2_id"; currencyId: "currency_money_id"; currencyAmount: 2 }
            ]

            property bool holdFirstTake: false

            function takeItem(itemId, amount) {
                record("takeItem", arguments)
                if (holdFirstTake && heldTake === undefined) {
                    heldTake = [itemId, amount]
                    return true
                }
                return applyTake(itemId, amount)
            }

            function applyTake(itemId, amount) {
                const balance = Math.max(0, getItemBalance(itemId))
                if (balance < amount) {
                    insufficientFundsError(itemId)
                    return false
                }
                setItemBalance(itemId, balance - amount)
                return true
            }

            function completeHeldTake() {
                applyTake(heldTake[0], heldTake[1])
            }
        }
    }

    Component {
        id: levelStoreComponent
        LevelStore {}
    }

    Storage {
        id: userStore
        databaseName: "zmgn"
    }

    Storage {
        id: downloadedDatabase
        databaseName: "downloaded"
    }

    function initTestCase() {
        verify(emulator.start(false, true))
        userStore.clearAll()
        NativeUtils.clearKeychainValue("zmgn_authenticationToken")
        client = clientComponent.createObject(testCase, {
            "gameId": emulator.demoGameId, "secret": emulator.demoSecret,
            "hostingUrl": emulator.address + "/api/"})
        tryVerify(() => client.authenticated && !client.waitingForResponse, 10000)
        annId = client.user.userId
    }

    function cleanupTestCase() {
        client.destroy()
        emulator.stop()
    }

    function init() {
        downloadedDatabase.clearAll()
        LogMessages.clear()
        events = []
        world = createTemporaryObject(worldComponent, testCase, {"gameNetworkItem": client})
        fakeStore = createTemporaryObject(fakeStoreComponent, testCase)
        levelStore = createStore(world.editor)
    }

    function createStore(editor) {
        const store = createTemporaryObject(levelStoreComponent, testCase, {"__store": fakeStore, "levelEditorItem": editor})
        store.levelBoughtSuccessfully.connect(levelData => testCase.events = testCase.events.concat([["bought", levelData.levelId]]))
        store.levelDownloadedSuccessfully.connect(levelData => testCase.events = testCase.events.concat([["downloaded", levelData.levelId]]))
        store.levelDownloadedError.connect(levelData => testCase.events = testCase.events.concat([["downloadFailed", levelData.levelId]]))
        fakeStore.insufficientFundsError.connect(itemId => testCase.events = testCase.events.concat([["insufficientFunds", itemId]]))
        return store
    }

    // A level of another player on the editor's community page, with the given metadata.
    function levelOnPage(customLevelMetaData) {
        const levelId = emulator.control("POST", "seed", {"levels": [{"user": annId, "name": "For sale",
            "data": JSON.stringify({"customLevelMetaData": customLevelMetaData || {}})}]}).levels[0]
        world.editor.loadCommunityLevels({"perPage": 100})
        tryVerify(() => (world.editor.communityLevels || []).some(entry => entry.levelId === levelId), 10000)
        return world.editor.communityLevels.find(entry => entry.levelId === levelId)
    }

    function test_buying_a_level_without_price() {
        levelStore.giveCurrency(3)
        compare(levelStore.playerCredits, 3)
        const level = levelOnPage()
        levelStore.buyLevel(level)
        compare(levelStore.playerCredits, 2)
        compare(events, [["bought", level.levelId], ["downloaded", level.levelId]])
        verify(world.editor.isLevelDownloaded(level.levelId))
        compare(fakeStore.callsOf("takeItem"), [["currency_money_id", 1]])
    }

    function test_prices_data() {
        return [
            {"tag": "price 5, 3 credits", "price": 5, "credits": 3, "left": 3, "bought": false},
            {"tag": "price 0 costs costPerLevel", "price": 0, "credits": 3, "left": 1, "bought": true},
            {"tag": "price 3", "price": 3, "credits": 3, "left": 0, "bought": true},
            {"tag": "negative price", "price": -100, "credits": 3, "left": 3, "bought": false},
            {"tag": "fractional price", "price": 0.5, "credits": 3, "left": 3, "bought": false},
        ]
    }

    function test_prices(data) {
        levelStore.costPerLevel = 2
        levelStore.giveCurrency(data.credits)
        const level = levelOnPage({"price": data.price})
        compare(level.price, data.price)
        levelStore.buyLevel(level)
        compare(levelStore.playerCredits, data.left)
        compare(events.some(event => event[0] === "bought"), data.bought)
        compare(world.editor.isLevelDownloaded(level.levelId), data.bought)
    }

    function test_not_enough_credits_is_the_stores_error() {
        levelStore.giveCurrency(3)
        const level = levelOnPage({"price": 5})
        levelStore.buyLevel(level)
        compare(events, [["insufficientFunds", "currency_money_id"]])
        // A later decrease does not complete the refused purchase.
        fakeStore.applyTake("currency_money_id", 5 - 2)
        compare(events.length, 1)
    }

    // Only the decrease of this level's price in the level currency pays for it.
    function test_only_the_purchase_decrease_completes_it() {
        fakeStore.holdFirstTake = true
        levelStore.giveCurrency(5)
        fakeStore.giveItem("gems", 5)
        const level = levelOnPage({"price": 2})
        levelStore.buyLevel(level)
        compare(events, [])
        fakeStore.applyTake("currency_money_id", 1)
        fakeStore.applyTake("gems", 2)
        compare(events, [])
        fakeStore.completeHeldTake()
        compare(events, [["bought", level.levelId], ["downloaded", level.levelId]])
        compare(levelStore.playerCredits, 2)
    }

    function test_reset_during_a_purchase() {
        fakeStore.holdFirstTake = true
        levelStore.giveCurrency(3)
        const level = levelOnPage()
        levelStore.buyLevel(level)
        levelStore.resetCurrency()
        compare(levelStore.playerCredits, 0)
        fakeStore.completeHeldTake()
        compare(levelStore.playerCredits, 0)
        verify(!events.some(event => event[0] === "bought" || event[0] === "downloaded"))
        verify(!world.editor.isLevelDownloaded(level.levelId))
    }

    function test_without_editor_the_level_is_paid_but_not_downloaded() {
        const store = createStore(undefined)
        store.giveCurrency(1)
        const level = levelOnPage()
        store.buyLevel(level)
        compare(store.playerCredits, 0)
        compare(events, [["bought", level.levelId]])
        verify(LogMessages.texts.some(text => text.indexOf("ERROR: levelEditorItem must be set to download the level") >= 0))
        verify(!world.editor.isLevelDownloaded(level.levelId))
    }

    function test_a_failed_download_of_a_bought_level() {
        levelStore.giveCurrency(1)
        levelStore.buyLevel({"levelId": 987654, "levelName": "Gone"})
        tryVerify(() => events.length === 2, 10000)
        compare(events, [["bought", 987654], ["downloadFailed", 987654]])
        verify(!world.editor.isLevelDownloaded(987654))
    }

    function test_packs_rewards_and_clearing() {
        levelStore.buyCurrencyPack("money_pack_2_id")
        compare(fakeStore.callsOf("buyItem"), [["money_pack_2_id"]])
        fakeStore.setItemBalance("currency_money_id", 2)
        compare(levelStore.playerCredits, 2)
        verify(!events.some(event => event[0] === "bought"))

        const level = levelOnPage()
        levelStore.buyLevel(level)
        verify(world.editor.isLevelDownloaded(level.levelId))
        levelStore.clearAllBoughtLevels()
        verify(!world.editor.isLevelDownloaded(level.levelId))
        compare(world.editor.downloadedLevels, [])
    }
}
