/*
 * Checks StoreItem's printout of product lists and its QML list properties, plus the answers that
 * the store and its goods give without a native store. printedLists captures every line that
 * printStoreProductLists() logs by swapping in a message handler for the duration of the call. The
 * tests compare those lines with the expected Google Play and iTunes Connect CSV blocks. Goods and
 * packs are added through the same QQmlListProperty append function that QML would use.
 */
#include "plugins/storeitem.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QStringList& loggedLines()
{
    // A function-local static shared by recordLine and printedLists; it is cleared before each
    // capture.
    static QStringList lines;
    return lines;
}

// Keeps only the text and drops the type and context, so the compared lines are the messages as
// printed.
void recordLine(QtMsgType, const QMessageLogContext&, const QString& text)
{
    loggedLines().append(text);
}

// The log lines of one printStoreProductLists().
QStringList printedLists(const StoreItem& store)
{
    loggedLines().clear();
    // The previous handler is put back right after the call, so later test output is not
    // swallowed.
    const QtMessageHandler previous = qInstallMessageHandler(recordLine);
    store.printStoreProductLists();
    qInstallMessageHandler(previous);
    return loggedLines();
}

template<typename T>
T* addGood(StoreItem& store, const QString& name, PurchaseTypeItem* purchase)
{
    // Created without a parent and then handed to the store's goods list.
    auto* good = new T;
    good->setName(name);
    good->setPurchaseType(purchase);
    QQmlListProperty<GoodItem> goods = store.goods();
    // Calls the list's append function pointer, passing the list itself, as QML's list handling
    // does.
    goods.append(&goods, good);
    return good;
}

MarketPurchaseItem* marketPurchase(QObject* owner, const QString& productId, double price, bool subscription = false)
{
    auto* purchase = new MarketPurchaseItem(owner);
    // Set by property name, so these strings must match the item's declared properties.
    purchase->setProperty("productId", productId);
    purchase->setProperty("price", price);
    purchase->setProperty("isSubscription", subscription);
    return purchase;
}

// The separator line that opens and closes the printout: 80 '=' characters.
const QString rule(80, QLatin1Char('='));
const QString googleHeader = QStringLiteral("Product ID,Published State,Purchase Type,Auto Translate,Locale; Title; "
                                            "Description,Auto Fill Prices,Price,Pricing Template ID");
const QString iTunesHeader = QStringLiteral("SKU\tProduct ID\tReference Name\tType\tCleared For Sale\t"
                                            "Wholesale Price Tier\tDisplayed Name\tDescription\tEffective Date");

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void productLists();
    void emptyStoreListsNothing();
    void listsAreAppendOnly();
    void desktopAnswers();
    void canceledIsForwarded();
    void purchasedSetsBalanceOnce();
};

void TestStore::productLists()
{
    StoreItem store;
    QObject purchases;
    auto* sword = addGood<LifetimeGoodItem>(store, QStringLiteral("Gold Sword"),
                                            marketPurchase(&purchases, QStringLiteral("com.x.sword"), 0.89));
    sword->setDescription(QStringLiteral("Sharp, shiny"));
    addGood<SingleUseGoodItem>(store, QStringLiteral("Monthly"),
                               marketPurchase(&purchases, QStringLiteral("com.x.monthly"), 4.99, true));
    auto* virtualPurchase = new ItemPurchaseItem(&purchases);
    // A purchase that is not a market purchase gives no product line and is not counted as
    // skipped.
    addGood<SingleUseGoodItem>(store, QStringLiteral("Potion"), virtualPurchase);
    auto* coins = new CurrencyPackItem;
    coins->setName(QStringLiteral("Coins"));
    coins->setDescription(QStringLiteral("A\ttab"));
    // A subscription pack is still listed, as consumable.
    coins->setPurchaseType(marketPurchase(&purchases, QStringLiteral("com.x.coins"), 1.99, true));
    QQmlListProperty<CurrencyPackItem> packs = store.currencyPacks();
    packs.append(&packs, coins);

    // Lifetime goods are managed_by_android in the Google list and Non-Consumable in the iTunes
    // list. Currency packs are managed_by_publisher and Consumable. In each list, the good comes
    // before the pack.
    const QStringList expected{
        rule,
        QString(),
        QStringLiteral("Google Play CSV file:"),
        QString(),
        googleHeader,
        QStringLiteral("com.x.sword,published,managed_by_android,false,en_US;Gold Sword;Sharp, shiny,true,890000,"),
        QStringLiteral("com.x.coins,published,managed_by_publisher,false,en_US;Coins;A\ttab,true,1990000,"),
        QString(),
        QStringLiteral("iTunes Connect CSV file:"),
        QString(),
        iTunesHeader,
        QStringLiteral("[SKU]\tcom.x.sword\tcom.x.sword\tNon-Consumable\tyes\t[PRICE TIER]\tGold Sword\tSharp, shiny\tnow"),
        QStringLiteral("[SKU]\tcom.x.coins\tcom.x.coins\tConsumable\tyes\t[PRICE TIER]\tCoins\tA\ttab\tnow"),
        QString(),
        QStringLiteral("(Skipped 1 subscriptions.)"),
        rule};
    // The skip count is 1, only the Monthly good, because the subscription pack is listed instead
    // of skipped.
    QCOMPARE(printedLists(store), expected);
}

void TestStore::emptyStoreListsNothing()
{
    StoreItem store;
    // Headers, blank lines and a skip count of 0 are printed even when there is nothing to list.
    const QStringList expected{rule,
                               QString(),
                               QStringLiteral("Google Play CSV file:"),
                               QString(),
                               googleHeader,
                               QString(),
                               QStringLiteral("iTunes Connect CSV file:"),
                               QString(),
                               iTunesHeader,
                               QString(),
                               QStringLiteral("(Skipped 0 subscriptions.)"),
                               rule};
    QCOMPARE(printedLists(store), expected);
}

void TestStore::listsAreAppendOnly()
{
    StoreItem store;
    auto* gold = new CurrencyItem;
    gold->setItemId(QStringLiteral("gold"));
    QQmlListProperty<CurrencyItem> currencies = store.currencies();
    currencies.append(&currencies, gold);
    // Appending reparents the currency to the store, which then owns it.
    QCOMPARE(gold->parent(), &store);
    QCOMPARE(currencies.count(&currencies), 1);
    QCOMPARE(currencies.at(&currencies, 0), gold);
    // An index past the end gives nullptr rather than failing.
    QCOMPARE(currencies.at(&currencies, 1), nullptr);
    // The list has no clear function, so QML cannot empty it.
    QVERIFY(!currencies.clear);
    QCOMPARE(store.getCurrency(QStringLiteral("gold")), gold);
    QCOMPARE(store.getCurrency(QString()), nullptr);
    // Goods and currencies are looked up separately, so a currency id is not found among the
    // goods; an empty id matches nothing.
    QCOMPARE(store.getGood(QStringLiteral("gold")), nullptr);
}

void TestStore::desktopAnswers()
{
    StoreItem store;
    // Without a native store, the balance reads -1, giving and taking fail for any id or amount,
    // and supported is false.
    QCOMPARE(store.getItemBalance(QStringLiteral("gold")), -1);
    QVERIFY(!store.giveItem(QStringLiteral("gold")));
    QVERIFY(!store.giveItem(QStringLiteral("gold"), 5));
    QVERIFY(!store.takeItem(QStringLiteral("gold")));
    QVERIFY(!store.takeItem(QString(), 5));
    QVERIFY(!store.supported());
}

void TestStore::canceledIsForwarded()
{
    StoreItem store;
    QSignalSpy cancelled(&store, &StoreItem::storePurchaseCancelled);
    // Emitting the spelling with one l re-emits storePurchaseCancelled with the same product id.
    emit store.storePurchaseCanceled(QStringLiteral("com.x.sword"));
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(cancelled.at(0).at(0).toString(), QStringLiteral("com.x.sword"));
}

void TestStore::purchasedSetsBalanceOnce()
{
    LifetimeGoodItem good;
    QSignalSpy purchased(&good, &LifetimeGoodItem::purchasedChanged);
    QSignalSpy balance(&good, &BaseItem::balanceChanged);
    // Marking the good purchased also sets its balance to 1, and each signal fires once.
    good.setPurchased(true);
    QCOMPARE(purchased.count(), 1);
    QCOMPARE(purchased.at(0).at(0).toBool(), true);
    QCOMPARE(balance.count(), 1);
    QCOMPARE(balance.at(0).at(0).toInt(), 1);
    good.setPurchased(true);
    // Repeating the same purchased state, or setting the balance it already has, emits nothing.
    good.setBalance(1);
    QCOMPARE(purchased.count(), 1);
    QCOMPARE(balance.count(), 1);
    good.setPurchased(false);
    // Unpurchasing the good sets its balance back to 0.
    QCOMPARE(good.balance(), 0);
}

QTEST_MAIN(TestStore)
#include "tst_store.moc"
