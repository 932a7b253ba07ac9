/*
 * Declares how a store item is paid for. MarketPurchaseItem carries the product id and declared
 * price set from QML, plus the market data a store fills in later. ItemPurchaseItem names a
 * virtual item and the amount of it that is charged. Both derive from the empty PurchaseTypeItem,
 * so a store item can hold either behind one type. The declared fields are plain MEMBER
 * properties, while the market fields are read-only in QML and change only through the public
 * slots, which emit their notify signals.
 */
#pragma once

#include <QObject>
#include <QString>

// How a store item is paid for: the base of the two purchase kinds.
class PurchaseTypeItem : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

// A purchase through the platform's app store, with the market data the store
// reports for the product.
class MarketPurchaseItem : public PurchaseTypeItem
{
    Q_OBJECT
    Q_PROPERTY(QString productId MEMBER m_productId)
    Q_PROPERTY(double price MEMBER m_price)
    Q_PROPERTY(bool isSubscription MEMBER m_isSubscription)
    Q_PROPERTY(QString marketPriceAndCurrency READ marketPriceAndCurrency NOTIFY marketPriceAndCurrencyChanged)
    Q_PROPERTY(QString marketTitle READ marketTitle NOTIFY marketTitleChanged)
    Q_PROPERTY(QString marketDescription READ marketDescription NOTIFY marketDescriptionChanged)
    Q_PROPERTY(QString marketCurrencyCode READ marketCurrencyCode NOTIFY marketCurrencyCodeChanged)
    Q_PROPERTY(double marketPrice READ marketPrice NOTIFY marketPriceChanged)

public:
    using PurchaseTypeItem::PurchaseTypeItem;

    // Getters for the values that QML declares. The matching properties write the fields directly
    // and notify nothing, so bindings on them are not re-evaluated after a later write.
    const QString& productId() const { return m_productId; }
    double price() const { return m_price; }
    bool isSubscription() const { return m_isSubscription; }
    const QString& marketPriceAndCurrency() const { return m_marketPriceAndCurrency; }
    const QString& marketTitle() const { return m_marketTitle; }
    const QString& marketDescription() const { return m_marketDescription; }
    const QString& marketCurrencyCode() const { return m_marketCurrencyCode; }
    double marketPrice() const { return m_marketPrice; }

public slots:
    void setMarketPriceAndCurrency(const QString& value);
    void setMarketTitle(const QString& value);
    void setMarketDescription(const QString& value);
    void setMarketCurrencyCode(const QString& value);
    void setMarketPrice(double value);

signals:
    void marketPriceAndCurrencyChanged(const QString& marketPriceAndCurrency);
    void marketTitleChanged(const QString& marketTitle);
    void marketDescriptionChanged(const QString& marketDescription);
    void marketCurrencyCodeChanged(const QString& marketCurrencyCode);
    void marketPriceChanged(double marketPrice);

private:
    QString m_productId;
    // price is the value declared in QML, while marketPrice below holds only what setMarketPrice
    // stores. Both start at 0.
    double m_price = 0;
    bool m_isSubscription = false;
    QString m_marketPriceAndCurrency;
    QString m_marketTitle;
    QString m_marketDescription;
    QString m_marketCurrencyCode;
    double m_marketPrice = 0;
};

// A purchase paid with an amount of a virtual item (a currency or a good).
class ItemPurchaseItem : public PurchaseTypeItem
{
    Q_OBJECT
    Q_PROPERTY(QString itemId MEMBER m_itemId)
    Q_PROPERTY(int amount MEMBER m_amount)

public:
    using PurchaseTypeItem::PurchaseTypeItem;

private:
    QString m_itemId;
    int m_amount = 0;
};
