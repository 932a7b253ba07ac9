/*
 * Setters of the store item properties. Each one stores a new value and emits its change signal
 * with that value only when assignChanged reports a change, so writing an equal value is silent.
 */
#include "plugins/storebaseitem.h"

#include "plugins/assignchanged.h"

void BaseItem::setItemId(const QString& itemId)
{
    if (assignChanged(m_itemId, itemId))
        emit itemIdChanged(itemId);
}

void BaseItem::setName(const QString& name)
{
    if (assignChanged(m_name, name))
        emit nameChanged(name);
}

void BaseItem::setDescription(const QString& description)
{
    if (assignChanged(m_description, description))
        emit descriptionChanged(description);
}

void BaseItem::setBalance(int balance)
{
    if (assignChanged(m_balance, balance))
        emit balanceChanged(balance);
}

void CurrencyPackItem::setCurrencyId(const QString& currencyId)
{
    if (assignChanged(m_currencyId, currencyId))
        emit currencyIdChanged(currencyId);
}

void CurrencyPackItem::setCurrencyAmount(int currencyAmount)
{
    if (assignChanged(m_currencyAmount, currencyAmount))
        emit currencyAmountChanged(currencyAmount);
}

void CurrencyPackItem::setPurchaseType(PurchaseTypeItem* purchaseType)
{
    // A QPointer compared with the raw pointer; it reads null once the purchase type is destroyed.
    if (m_purchaseType == purchaseType)
        return;
    m_purchaseType = purchaseType;
    emit purchaseTypeChanged(purchaseType);
}

void LifetimeGoodItem::setPurchased(bool purchased)
{
    if (!assignChanged(m_purchased, purchased))
        return;
    emit purchasedChanged(purchased);
    // Balance follows ownership: purchasing sets it to 1 and losing the purchase sets it to 0,
    // after purchasedChanged has fired.
    setBalance(purchased ? 1 : 0);
}
