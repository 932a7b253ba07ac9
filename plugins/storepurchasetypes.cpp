/*
 * Setters for the market data that a store reports for a product. Each stores the value through
 * assignChanged and emits the matching signal only when that call returns true, so QML bindings on
 * the read-only market properties update only on reported changes.
 */
#include "plugins/storepurchasetypes.h"

#include "plugins/assignchanged.h"

void MarketPurchaseItem::setMarketPriceAndCurrency(const QString& value)
{
    if (assignChanged(m_marketPriceAndCurrency, value))
        emit marketPriceAndCurrencyChanged(value);
}

void MarketPurchaseItem::setMarketTitle(const QString& value)
{
    if (assignChanged(m_marketTitle, value))
        emit marketTitleChanged(value);
}

void MarketPurchaseItem::setMarketDescription(const QString& value)
{
    if (assignChanged(m_marketDescription, value))
        emit marketDescriptionChanged(value);
}

void MarketPurchaseItem::setMarketCurrencyCode(const QString& value)
{
    if (assignChanged(m_marketCurrencyCode, value))
        emit marketCurrencyCodeChanged(value);
}

void MarketPurchaseItem::setMarketPrice(double value)
{
    if (assignChanged(m_marketPrice, value))
        emit marketPriceChanged(value);
}
