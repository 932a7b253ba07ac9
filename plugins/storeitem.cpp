/*
 * Backs the QML store. It keeps currencies, currency packs and goods as lists QML can append to,
 * looks items up by id, refreshes market data for items sold through the market, and prints
 * product lists for two app stores. At start the platform layer is set up, then purchased states,
 * good amounts and currency amounts are refreshed in that order. Both printed lists share one set
 * of rows built from market-sold goods and packs.
 */
#include "plugins/storeitem.h"

#include <QDebug>

#include <cmath>

namespace {

// One product line in both printed lists: the store item giving name and description, its market
// purchase giving id and price, and whether it may be bought again.
struct ProductRow
{
    const BaseItem* item;
    const MarketPurchaseItem* purchase;
    bool consumable;
};

template<typename T>
T* findById(const QList<T*>& items, const QString& itemId)
{
    // An empty id matches nothing, even an item whose id is also empty; with duplicate ids the
    // first in list order wins.
    if (itemId.isEmpty())
        return nullptr;
    for (T* item : items) {
        if (item->itemId() == itemId)
            return item;
    }
    return nullptr;
}

void printLine(const QString& line)
{
    qWarning().noquote() << line;
}

QString googlePlayRow(const ProductRow& row)
{
    // Price in millionths, rounded to the nearest whole number: a price of 0.99 gives 990000.
    const qint64 micros = std::llround(row.purchase->price() * 1000000.0);
    // A consumable at 0.99 prints as
    // id,published,managed_by_publisher,false,en_US;name;description,true,990000, and the trailing
    // comma leaves the template column empty.
    return row.purchase->productId() + QLatin1String(",published,")
           + QLatin1String(row.consumable ? "managed_by_publisher" : "managed_by_android")
           + QLatin1String(",false,en_US;") + row.item->name() + QLatin1Char(';') + row.item->description()
           + QLatin1String(",true,") + QString::number(micros) + QLatin1Char(',');
}

QString iTunesConnectRow(const ProductRow& row)
{
    // Tab-separated; the bracketed SKU and price tier fields are printed as written, not filled
    // from the item.
    return QStringList{QStringLiteral("[SKU]"), row.purchase->productId(), row.purchase->productId(),
                       QLatin1String(row.consumable ? "Consumable" : "Non-Consumable"), QStringLiteral("yes"),
                       QStringLiteral("[PRICE TIER]"), row.item->name(), row.item->description(),
                       QStringLiteral("now")}
        .join(QLatin1Char('\t'));
}

} // namespace

StoreItem::StoreItem(QQuickItem* parent)
    : PluginItem(parent)
{
    initPlugin(QStringLiteral("Mipso.plugins.soomla"), QStringLiteral("1.2"));
    // Every storePurchaseCanceled also reaches storePurchaseCancelled, so both names see each
    // cancel.
    connect(this, &StoreItem::storePurchaseCanceled, this, &StoreItem::storePurchaseCancelled);
}

void StoreItem::itemInitialized()
{
    platform_init();
    platform_componentComplete();
    updateLifetimeGoodPurchasedStates();
    updateGoodAmounts();
    updateCurrencyAmounts();
}

void StoreItem::setSupported(bool supported)
{
    if (m_supported == supported)
        return;
    m_supported = supported;
    emit supportedChanged(supported);
}

// Items can be added and read; the store keeps them as its children.
template<typename T>
QQmlListProperty<T> StoreItem::appendOnlyList(QList<T*>* items)
{
    // Built fresh on each read over the same member list; no clear function is given, so QML can
    // add and read entries but not remove them.
    return QQmlListProperty<T>(
        this, items,
        [](QQmlListProperty<T>* list, T* item) {
            // Null entries are dropped; each appended item is reparented to the store, which then
            // owns it and deletes it with itself.
            if (!item)
                return;
            item->setParent(list->object);
            static_cast<QList<T*>*>(list->data)->append(item);
        },
        [](QQmlListProperty<T>* list) { return static_cast<QList<T*>*>(list->data)->size(); },
        [](QQmlListProperty<T>* list, qsizetype index) { return static_cast<QList<T*>*>(list->data)->value(index); },
        nullptr);
}

QQmlListProperty<CurrencyItem> StoreItem::currencies()
{
    return appendOnlyList(&m_currencies);
}

QQmlListProperty<CurrencyPackItem> StoreItem::currencyPacks()
{
    return appendOnlyList(&m_currencyPacks);
}

QQmlListProperty<GoodItem> StoreItem::goods()
{
    return appendOnlyList(&m_goods);
}

GoodItem* StoreItem::getGood(const QString& itemId) const
{
    return findById(m_goods, itemId);
}

CurrencyItem* StoreItem::getCurrency(const QString& itemId) const
{
    return findById(m_currencies, itemId);
}

void StoreItem::updateItemMarketInformation()
{
    // Only purchase types that are MarketPurchaseItem are refreshed; other kinds and missing ones
    // are skipped.
    for (CurrencyPackItem* pack : std::as_const(m_currencyPacks)) {
        if (auto* purchase = qobject_cast<MarketPurchaseItem*>(pack->purchaseType()))
            updateMarketPurchaseItem(purchase);
    }
    for (GoodItem* good : std::as_const(m_goods)) {
        if (auto* purchase = qobject_cast<MarketPurchaseItem*>(good->purchaseType()))
            updateMarketPurchaseItem(purchase);
    }
}

void StoreItem::printStoreProductLists() const
{
    QList<ProductRow> rows;
    int skippedSubscriptions = 0;
    for (const GoodItem* good : m_goods) {
        const auto* purchase = qobject_cast<const MarketPurchaseItem*>(good->purchaseType());
        if (!purchase)
            continue;
        // Subscriptions are only counted, for the note at the end.
        if (purchase->isSubscription()) {
            ++skippedSubscriptions;
            continue;
        }
        // Any good that is not a LifetimeGoodItem counts as consumable.
        rows.append({good, purchase, !qobject_cast<const LifetimeGoodItem*>(good)});
    }
    for (const CurrencyPackItem* pack : m_currencyPacks) {
        // Currency packs are always consumable and follow the goods in both lists.
        if (const auto* purchase = qobject_cast<const MarketPurchaseItem*>(pack->purchaseType()))
            rows.append({pack, purchase, true});
    }

    const QString rule(80, QLatin1Char('='));
    printLine(rule);
    printLine(QString());
    printLine(QStringLiteral("Google Play CSV file:"));
    printLine(QString());
    printLine(QStringLiteral("Product ID,Published State,Purchase Type,Auto Translate,Locale; Title; Description,"
                             "Auto Fill Prices,Price,Pricing Template ID"));
    for (const ProductRow& row : std::as_const(rows))
        printLine(googlePlayRow(row));
    printLine(QString());
    printLine(QStringLiteral("iTunes Connect CSV file:"));
    printLine(QString());
    printLine(QStringList{QStringLiteral("SKU"), QStringLiteral("Product ID"), QStringLiteral("Reference Name"),
                          QStringLiteral("Type"), QStringLiteral("Cleared For Sale"),
                          QStringLiteral("Wholesale Price Tier"), QStringLiteral("Displayed Name"),
                          QStringLiteral("Description"), QStringLiteral("Effective Date")}
                  .join(QLatin1Char('\t')));
    for (const ProductRow& row : std::as_const(rows))
        printLine(iTunesConnectRow(row));
    printLine(QString());
    printLine(QStringLiteral("(Skipped %1 subscriptions.)").arg(skippedSubscriptions));
    printLine(rule);
}
