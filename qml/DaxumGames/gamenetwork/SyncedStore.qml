import QtQuick
import Daxum 4.0

// An in-app purchase store whose currency and single-use good balances follow the game
// network user across devices: every balance change is written to a WebStorage, and
// balances read from it are pushed back into the store. In test mode balances and
// virtual purchases are simulated without the platform store.
Item {
    id: syncedStore
    visible: false

    property DaxumGameNetwork gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : null
    property bool testMode: System.desktopPlatform
    readonly property bool inServerSync: storage.inServerSync
    property alias initiallyInServerSyncOrError: storage.initiallyInServerSyncOrError
    property alias webStorage: storage
    property alias androidPublicKey: platformStore.androidPublicKey
    property alias currencies: platformStore.currencies
    property alias currencyPacks: platformStore.currencyPacks
    property alias goods: platformStore.goods
    property alias secret: platformStore.secret
    property alias supported: platformStore.supported
    property alias version: platformStore.version
    // The store whose balances are mirrored; tests put a stand-in of the platform store here.
    property QtObject __store: platformStore

    signal errorAndNotInitiallySynced()
    signal writeConflict(var data)
    signal currencyBalanceChanged(string itemId, int balance, int amountAdded)
    signal goodBalanceChanged(string itemId, int balance, int amountAdded)
    signal insufficientFundsError(string itemId)
    signal itemNotFoundError(string itemId)
    signal itemPurchased(string itemId)
    signal restoreAllTransactionsFinished(bool success)
    signal restoreAllTransactionsStarted()
    signal storePurchaseCanceled(string itemId)
    signal storePurchaseStarted(string itemId)
    signal storePurchased(string itemId)
    signal unexpectedError()

    function getStoreKey(itemId) {
        return "synced_balance_" + itemId
    }

    function getStoredBalance(itemId) {
        return storage.getValue(getStoreKey(itemId)) || 0
    }

    function setStoredBalance(itemId, balance) {
        storage.setValue(getStoreKey(itemId), balance)
    }

    function findIn(list, itemId) {
        for (let i = 0; i < list.length; ++i) {
            if (list[i].itemId === itemId)
                return list[i]
        }
        return undefined
    }

    function findCurrency(itemId) {
        return findIn(platformStore.currencies, itemId)
    }

    function findGood(itemId) {
        return findIn(platformStore.goods, itemId)
    }

    function allItems() {
        return Array.from(platformStore.currencies).concat(Array.from(platformStore.goods))
    }

    // A balance set in test mode, announced as the platform store would.
    function applyTestBalance(item, isCurrency, balance, change) {
        item.setBalance(balance)
        if (isCurrency)
            currencyBalanceChanged(item.itemId, balance, change)
        else
            goodBalanceChanged(item.itemId, balance, change)
    }

    function isPack(item) {
        return item.amount !== undefined
    }

    function isLifetime(item) {
        return item.purchased !== undefined
    }

    function buyItem(itemId) {
        if (!testMode) {
            __store.buyItem(itemId)
            return
        }
        const good = findGood(itemId)
        if (!good) {
            itemNotFoundError(itemId)
            return
        }
        if (isLifetime(good) && getStoredBalance(itemId) > 0)
            return
        const price = good.purchaseType
        if (!price || !price.itemId)
            return
        if (getStoredBalance(price.itemId) < price.amount)
            return
        giveItem(itemId, 1)
        giveItem(price.itemId, -price.amount)
    }

    function getItemBalance(itemId) {
        return testMode ? getStoredBalance(itemId) : __store.getItemBalance(itemId)
    }

    function giveItem(itemId, amount) {
        if (!testMode)
            return __store.giveItem(itemId, amount)
        let change = amount === undefined ? 1 : amount
        if (change === 0)
            return false
        const good = findGood(itemId)
        const currency = findCurrency(itemId)
        if (!good && !currency) {
            itemNotFoundError(itemId)
            return false
        }
        let affected = good || currency
        if (good && isPack(good)) {
            change *= good.amount
            affected = findGood(good.goodItemId)
            if (!affected) {
                itemNotFoundError(good.goodItemId)
                return false
            }
        }
        if (isLifetime(affected) && getStoredBalance(affected.itemId) > 0 && change > 0)
            return false
        const balance = getStoredBalance(affected.itemId) + change
        if (balance < 0)
            return false
        setStoredBalance(affected.itemId, balance)
        applyTestBalance(affected, affected === currency, balance, change)
        return true
    }

    function takeItem(itemId, amount) {
        if (!testMode)
            return __store.takeItem(itemId, amount)
        return giveItem(itemId, -(amount === undefined ? 1 : amount))
    }

    function resetTestMode() {
        if (!testMode)
            return
        allItems().forEach(item => {
            const balance = getStoredBalance(item.itemId)
            if (balance !== 0)
                giveItem(item.itemId, -balance)
        })
    }

    function synchWithServer() {
        storage.synchWithServer()
    }

    function printStoreProductLists() {
        __store.printStoreProductLists()
    }

    function restoreAllTransactions() {
        __store.restoreAllTransactions()
    }

    function refreshGoodDetails() {
        __store.refreshGoodDetails()
    }

    // Balances held in the web storage win over the store's; packs and lifetime goods
    // are not mirrored.
    function updateStoreFromStorage() {
        allItems().forEach(item => {
            if (isPack(item) || isLifetime(item))
                return
            const stored = getStoredBalance(item.itemId)
            const difference = stored - item.balance
            if (difference === 0)
                return
            if (!testMode) {
                giveItem(item.itemId, difference)
                return
            }
            applyTestBalance(item, findCurrency(item.itemId) === item, stored, difference)
        })
    }

    Store {
        id: platformStore
    }

    Connections {
        target: syncedStore.__store

        function onCurrencyBalanceChanged(itemId, balance, amountAdded) {
            syncedStore.currencyBalanceChanged(itemId, balance, amountAdded)
            if (!syncedStore.testMode)
                syncedStore.setStoredBalance(itemId, balance)
        }
        function onGoodBalanceChanged(itemId, balance, amountAdded) {
            syncedStore.goodBalanceChanged(itemId, balance, amountAdded)
            if (!syncedStore.testMode)
                syncedStore.setStoredBalance(itemId, balance)
        }
        function onInsufficientFundsError(itemId) {
            syncedStore.insufficientFundsError(itemId)
        }
        function onItemNotFoundError(itemId) {
            syncedStore.itemNotFoundError(itemId)
        }
        function onItemPurchased(itemId) {
            syncedStore.itemPurchased(itemId)
        }
        function onRestoreAllTransactionsFinished(success) {
            syncedStore.restoreAllTransactionsFinished(success)
        }
        function onRestoreAllTransactionsStarted() {
            syncedStore.restoreAllTransactionsStarted()
        }
        function onStorePurchaseCanceled(itemId) {
            syncedStore.storePurchaseCanceled(itemId)
        }
        function onStorePurchaseStarted(itemId) {
            syncedStore.storePurchaseStarted(itemId)
        }
        function onStorePurchased(itemId, transactionData) {
            syncedStore.storePurchased(itemId)
        }
        function onUnexpectedError() {
            syncedStore.unexpectedError()
        }
    }

    WebStorage {
        id: storage
        databaseName: "syncedstore"
        gameNetworkItem: syncedStore.gameNetworkItem

        onInServerSyncChanged: {
            if (inServerSync)
                syncedStore.updateStoreFromStorage()
        }
        onErrorAndNotInitiallySynced: syncedStore.errorAndNotInitiallySynced()
        onWriteConflict: data => syncedStore.writeConflict(data)
        Component.onCompleted: syncedStore.updateStoreFromStorage()
    }
}
