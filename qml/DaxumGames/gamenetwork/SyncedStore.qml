import QtQuick
import Daxum 4.0

// An in-app purchase store whose currency and single-use good balances follow the game
// network user across devices: every balance change is written to a WebStorage, and
// balances read from it are pushed back into the store. In test mode balances and
// virtual purchases are simulated without the platform store.
Item {
    id: syncedStore
    visible: false

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property bool testMode: typeof system !== "undefined" && system ? system.desktopPlatform : true
    readonly property bool inServerSync: storage.inServerSync
    property alias initiallyInServerSyncOrError: storage.initiallyInServerSyncOrError
    property alias webStorage: storage
    property alias androidPublicKey: store.androidPublicKey
    property alias currencies: store.currencies
    property alias currencyPacks: store.currencyPacks
    property alias goods: store.goods
    property alias secret: store.secret
    property alias supported: store.supported
    property alias version: store.version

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
        return findIn(store.currencies, itemId)
    }

    function findGood(itemId) {
        return findIn(store.goods, itemId)
    }

    function isPack(item) {
        return item.amount !== undefined
    }

    function isLifetime(item) {
        return item.purchased !== undefined
    }

    function buyItem(itemId) {
        if (!testMode) {
            store.buyItem(itemId)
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
        return testMode ? getStoredBalance(itemId) : store.getItemBalance(itemId)
    }

    function giveItem(itemId, amount) {
        if (!testMode)
            return store.giveItem(itemId, amount)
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
        affected.setBalance(balance)
        if (affected === currency)
            currencyBalanceChanged(affected.itemId, balance, change)
        else
            goodBalanceChanged(affected.itemId, balance, change)
        return true
    }

    function takeItem(itemId, amount) {
        if (!testMode)
            return store.takeItem(itemId, amount)
        return giveItem(itemId, -(amount === undefined ? 1 : amount))
    }

    function resetTestMode() {
        if (!testMode)
            return
        const items = Array.from(store.currencies).concat(Array.from(store.goods))
        items.forEach(item => {
            const balance = getStoredBalance(item.itemId)
            if (balance !== 0)
                giveItem(item.itemId, -balance)
        })
    }

    function synchWithServer() {
        storage.synchWithServer()
    }

    function printStoreProductLists() {
        store.printStoreProductLists()
    }

    function restoreAllTransactions() {
        store.restoreAllTransactions()
    }

    function refreshGoodDetails() {
        store.refreshGoodDetails()
    }

    // Balances held in the web storage win over the store's; packs and lifetime goods
    // are not mirrored.
    function updateStoreFromStorage() {
        const items = Array.from(store.currencies).concat(Array.from(store.goods))
        items.forEach(item => {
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
            const isCurrency = findCurrency(item.itemId) === item
            item.setBalance(stored)
            if (isCurrency)
                currencyBalanceChanged(item.itemId, stored, difference)
            else
                goodBalanceChanged(item.itemId, stored, difference)
        })
    }

    Store {
        id: store

        onCurrencyBalanceChanged: (itemId, balance, amountAdded) => {
            syncedStore.currencyBalanceChanged(itemId, balance, amountAdded)
            if (!syncedStore.testMode)
                syncedStore.setStoredBalance(itemId, balance)
        }
        onGoodBalanceChanged: (itemId, balance, amountAdded) => {
            syncedStore.goodBalanceChanged(itemId, balance, amountAdded)
            if (!syncedStore.testMode)
                syncedStore.setStoredBalance(itemId, balance)
        }
        onItemPurchased: itemId => syncedStore.itemPurchased(itemId)
        onRestoreAllTransactionsFinished: success => syncedStore.restoreAllTransactionsFinished(success)
        onRestoreAllTransactionsStarted: syncedStore.restoreAllTransactionsStarted()
        onStorePurchaseCanceled: itemId => syncedStore.storePurchaseCanceled(itemId)
        onStorePurchaseStarted: itemId => syncedStore.storePurchaseStarted(itemId)
        onStorePurchased: (itemId, transactionData) => syncedStore.storePurchased(itemId)
        onUnexpectedError: syncedStore.unexpectedError()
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
