#pragma once

#include "plugins/storepurchasetypes.h"

#include <QObject>
#include <QPointer>

// What every item of the store has: an id, a name, a description and a balance.
class BaseItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(int balance READ balance NOTIFY balanceChanged)

public:
    using QObject::QObject;

    const QString& itemId() const { return m_itemId; }
    void setItemId(const QString& itemId);
    const QString& name() const { return m_name; }
    void setName(const QString& name);
    const QString& description() const { return m_description; }
    void setDescription(const QString& description);

    virtual int balance() const { return m_balance; }
    Q_INVOKABLE virtual void setBalance(int balance);

signals:
    void itemIdChanged(const QString& itemId);
    void nameChanged(const QString& name);
    void descriptionChanged(const QString& description);
    void balanceChanged(int balance);

private:
    QString m_itemId;
    QString m_name;
    QString m_description;
    int m_balance = 0;
};

// A virtual currency.
class CurrencyItem : public BaseItem
{
    Q_OBJECT

public:
    using BaseItem::BaseItem;
};

// A pack that adds an amount of a currency.
class CurrencyPackItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QString currencyId READ currencyId WRITE setCurrencyId NOTIFY currencyIdChanged)
    Q_PROPERTY(int currencyAmount READ currencyAmount WRITE setCurrencyAmount NOTIFY currencyAmountChanged)
    Q_PROPERTY(PurchaseTypeItem* purchaseType READ purchaseType WRITE setPurchaseType NOTIFY purchaseTypeChanged)

public:
    using BaseItem::BaseItem;

    const QString& currencyId() const { return m_currencyId; }
    void setCurrencyId(const QString& currencyId);
    int currencyAmount() const { return m_currencyAmount; }
    void setCurrencyAmount(int currencyAmount);
    PurchaseTypeItem* purchaseType() const { return m_purchaseType; }
    void setPurchaseType(PurchaseTypeItem* purchaseType);

signals:
    void currencyIdChanged(const QString& currencyId);
    void currencyAmountChanged(int currencyAmount);
    void purchaseTypeChanged(PurchaseTypeItem* purchaseType);

private:
    QString m_currencyId;
    int m_currencyAmount = 0;
    QPointer<PurchaseTypeItem> m_purchaseType;
};

// A good sold in the store; the base of the three kinds of goods.
class GoodItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(PurchaseTypeItem* purchaseType READ purchaseType WRITE setPurchaseType)

public:
    using BaseItem::BaseItem;

    PurchaseTypeItem* purchaseType() const { return m_purchaseType; }
    void setPurchaseType(PurchaseTypeItem* purchaseType) { m_purchaseType = purchaseType; }

private:
    QPointer<PurchaseTypeItem> m_purchaseType;
};

// A good bought once and kept; its balance is 1 once purchased.
class LifetimeGoodItem : public GoodItem
{
    Q_OBJECT
    Q_PROPERTY(bool purchased READ purchased NOTIFY purchasedChanged)

public:
    using GoodItem::GoodItem;

    bool purchased() const { return m_purchased; }

public slots:
    void setPurchased(bool purchased);

signals:
    void purchasedChanged(bool purchased);

private:
    bool m_purchased = false;
};

// A good used up when it is used.
class SingleUseGoodItem : public GoodItem
{
    Q_OBJECT

public:
    using GoodItem::GoodItem;
};

// A pack of an amount of a single-use good.
class SingleUsePackGoodItem : public GoodItem
{
    Q_OBJECT
    Q_PROPERTY(QString goodItemId MEMBER m_goodItemId)
    Q_PROPERTY(int amount MEMBER m_amount)

public:
    using GoodItem::GoodItem;

private:
    QString m_goodItemId;
    int m_amount = 0;
};
