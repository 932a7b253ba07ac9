/*
 * Keeps the currencies, currency packs and goods that QML appends in three lists, which
 * platform-store code reads through the const-reference getters. Each purchase, restore and
 * refresh call has an empty body here. Balances read as -1, and giving or taking items reports
 * false. The platform_ and update hooks are empty too. Apart from the private storePurchased slot,
 * nothing here emits the purchase and balance signals.
 */
#pragma once

#include "plugins/pluginitem.h"
#include "plugins/storebaseitem.h"

#include <QQmlListProperty>
#include <QVariant>

// An in-app economy described in QML: currencies, currency packs and goods, sold
// through the platform's app store or for virtual items. There is no app store on
// this platform: balances change only when QML sets them. The product lists for
// the two stores' consoles can be printed anywhere.
class StoreItem : public PluginItem
{
    Q_OBJECT
    Q_PROPERTY(QString secret MEMBER m_secret)
    Q_PROPERTY(int version MEMBER m_version)
    Q_PROPERTY(QString androidPublicKey MEMBER m_androidPublicKey)
    Q_PROPERTY(bool supported READ supported NOTIFY supportedChanged)
    Q_PROPERTY(QQmlListProperty<CurrencyItem> currencies READ currencies)
    Q_PROPERTY(QQmlListProperty<CurrencyPackItem> currencyPacks READ currencyPacks)
    Q_PROPERTY(QQmlListProperty<GoodItem> goods READ goods)

public:
    explicit StoreItem(QQuickItem* parent = nullptr);
    ~StoreItem() override { platform_destroy(); }

    bool nativePlatformSupported() const override { return false; }
    bool nativeFrameworksAvailable() const override { return false; }

    bool supported() const { return m_supported; }
    void setSupported(bool supported);
    QQmlListProperty<CurrencyItem> currencies();
    QQmlListProperty<CurrencyPackItem> currencyPacks();
    QQmlListProperty<GoodItem> goods();

    // For a platform store.
    GoodItem* getGood(const QString& itemId) const;
    CurrencyItem* getCurrency(const QString& itemId) const;
    // These return the lists themselves by const reference, so a caller sees items that QML
    // appends later. A held reference is valid only as long as the item lives.
    const QList<CurrencyItem*>& currenciesList() const { return m_currencies; }
    const QList<CurrencyPackItem*>& currencyPacksList() const { return m_currencyPacks; }
    const QList<GoodItem*>& goodsList() const { return m_goods; }
    void updateItemMarketInformation();

    // Buying, restoring and refreshing do nothing and start no purchase, so no started, purchased
    // or finished signal follows them.
    Q_INVOKABLE void buyStoreItem(const QString&) {}
    Q_INVOKABLE void buyItem(const QString&) {}
    Q_INVOKABLE void restoreAllTransactions() {}
    Q_INVOKABLE void refreshGoodDetails() {}
    // Answers -1 for any item id, whether or not that id is declared.
    Q_INVOKABLE int getItemBalance(const QString&) { return -1; }
    // Both answer false for any id and amount, including the default amount of 1, and change no
    // balance.
    Q_INVOKABLE bool giveItem(const QString&, int = 1) { return false; }
    Q_INVOKABLE bool takeItem(const QString&, int = 1) { return false; }
    // The CSV list for Google Play and the tab-separated list for iTunes Connect,
    // one log line each.
    Q_INVOKABLE void printStoreProductLists() const;

signals:
    void supportedChanged(bool supported);
    void currencyBalanceChanged(const QString& itemId, int balance, int amountAdded);
    void goodBalanceChanged(const QString& itemId, int balance, int amountAdded);
    void goodEquipped(const QString& itemId);
    void goodUnequipped(const QString& itemId);
    void goodUpgrade(const QString& itemId, const QString& upgradeItemId);
    void itemPurchased(const QString& itemId);
    void storePurchaseCanceled(const QString& itemId);
    void storePurchaseCancelled(const QString& itemId);
    void storePurchased(const QString& itemId, const QVariant& transactionData);
    void storePurchaseStarted(const QString& itemId);
    void storeRefund(const QString& itemId);
    void restoreAllTransactionsStarted();
    void restoreAllTransactionsFinished(bool success);
    void marketItemsRefreshStarted();
    void marketItemsRefreshFinished(bool success);
    void unexpectedError();
    void itemNotFoundError(const QString& itemId);
    void insufficientFundsError(const QString& itemId);

protected:
    void itemInitialized() override;

private slots:
    // Overloads the two-argument storePurchased signal by argument count. A purchase reported with
    // only an id is passed on with an empty QVariant as its transaction data.
    void storePurchased(const QString& itemId) { emit storePurchased(itemId, QVariant()); }

private:
    template<typename T>
    QQmlListProperty<T> appendOnlyList(QList<T*>* items);

    // Native hooks, each an empty body on this platform, so the destructor and initialization
    // reach no store SDK.
    void platform_init() {}
    void platform_componentComplete() {}
    void platform_destroy() {}
    void updateLifetimeGoodPurchasedStates() {}
    void updateGoodAmounts() {}
    void updateCurrencyAmounts() {}
    void updateMarketPurchaseItem(MarketPurchaseItem*) {}

    // These are set from QML through MEMBER properties, which write the field directly and send no
    // change signal.
    QString m_secret;
    int m_version = 0;
    QString m_androidPublicKey;
    bool m_supported = false;
    QList<CurrencyItem*> m_currencies;
    QList<CurrencyPackItem*> m_currencyPacks;
    QList<GoodItem*> m_goods;
};
