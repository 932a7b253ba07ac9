import QtQuick
import Daxum

// Sells published levels for the player's credits: a purchase takes the level's price
// from the currency and, once the store reports exactly that decrease, downloads the
// level through the level editor. Credits are bought as packs, given as rewards and,
// for testing, reset.
Store {
    id: levelStore

    readonly property int playerCredits: currency ? currency.balance : 0
    readonly property var currency: __store.currencies.length > 0 ? __store.currencies[0] : undefined
    property int costPerLevel: 1
    property var levelEditorItem: typeof levelEditor !== "undefined" ? levelEditor : undefined
    // The level metadata of the purchase in progress and the price taken for it.
    property var __lastBoughtLevelData
    property int __lastBoughtLevelPrice: 0
    // The store that keeps the balances; tests put a stand-in here.
    property QtObject __store: levelStore

    signal levelBoughtSuccessfully(var levelData)
    signal levelDownloadedSuccessfully(var levelData)
    signal levelDownloadedError(var levelData, var errorData)

    function buyLevel(levelData) {
        if (!currency) {
            console.debug("ERROR: LevelStore: no currency to pay the level with")
            return
        }
        const price = levelData && levelData.price ? levelData.price : costPerLevel
        if (!Number.isInteger(price) || price <= 0) {
            console.debug("ERROR: LevelStore: a level's price must be a positive whole number, not bought:", price)
            return
        }
        __lastBoughtLevelData = levelData
        __lastBoughtLevelPrice = price
        __store.takeItem(currency.itemId, price)
    }

    function buyCurrencyPack(currencyPackItemId) {
        __store.buyItem(currencyPackItemId)
    }

    function giveCurrency(amount) {
        if (currency)
            __store.giveItem(currency.itemId, amount)
    }

    function resetCurrency() {
        __forgetPurchase()
        if (currency && playerCredits > 0)
            __store.takeItem(currency.itemId, playerCredits)
    }

    function clearAllBoughtLevels() {
        if (levelEditorItem)
            levelEditorItem.clearAllDownloadedLevels()
    }

    function __forgetPurchase() {
        __lastBoughtLevelData = undefined
        __lastBoughtLevelPrice = 0
    }

    Connections {
        target: levelStore.__store

        function onInsufficientFundsError(itemId) {
            levelStore.__forgetPurchase()
        }

        // Only the decrease of this purchase's price in the level currency pays for it.
        function onCurrencyBalanceChanged(itemId, balance, amountAdded) {
            if (levelStore.__lastBoughtLevelData === undefined || itemId !== levelStore.currency.itemId
                    || amountAdded !== -levelStore.__lastBoughtLevelPrice)
                return
            console.debug("currencyBalanceChanged, amountAdded:", amountAdded, balance)
            const levelData = levelStore.__lastBoughtLevelData
            levelStore.__forgetPurchase()
            levelStore.levelBoughtSuccessfully(levelData)
            if (!levelStore.levelEditorItem) {
                console.debug("ERROR: levelEditorItem must be set to download the level")
                return
            }
            levelStore.levelEditorItem.downloadLevel(levelData)
        }
    }

    Connections {
        target: levelStore.levelEditorItem ? levelStore.levelEditorItem : null
        ignoreUnknownSignals: true

        function onLevelDownloadedSuccessfully(levelData) {
            levelStore.levelDownloadedSuccessfully(levelData)
        }
        function onLevelDownloadedError(levelData, errorData) {
            levelStore.levelDownloadedError(levelData, errorData)
        }
    }
}
