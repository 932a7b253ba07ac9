// The time tracker's issue store: the stored issue cache read back on its thread (as
// the earlier data layer wrote it, unusable records left out), merges row by row into
// the issue list, lookups by key, and the favourites filtered from the list.
#include "app/store/favoriteissuesmodel.h"
#include "app/store/issuelistmodel.h"
#include "app/store/issuestore.h"
#include "storagefixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

class TestIssueStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cacheOfTheEarlierVersionLoads();
    void unusableStoredIssuesAreLeftOut_data();
    void unusableStoredIssuesAreLeftOut();
    void mergesChangeSingleRows();
    void laterMergeOfTheSameIssueWins();
    void keysFindTheFirstListedIssue();
    void replaceAndClearResetTheList();
    void recordTextsInScriptMemberOrder();
    void favouritesFollowIdsAndMerges();

private:
    // A store of the test's engine, on the database of this test function.
    std::unique_ptr<IssueStore> newStore();
    void storeText(const QString& key, const QByteArray& text);

    QTemporaryDir m_folder;
    QQmlEngine m_engine;
    QString m_databaseId;
};

namespace {

QJsonObject issue(const QString& id, const QString& key, const QString& summary)
{
    return QJsonObject{{"id", id}, {"key", key}, {"fields", QJsonObject{{"summary", summary}}}};
}

QStringList listedIds(const IssueListModel& model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.get(row).value(QStringLiteral("id")).toString());
    return ids;
}

QString summaryAt(const QAbstractItemModel& model, int row)
{
    const int fieldsRole = model.roleNames().key("fields");
    return model.index(row, 0).data(fieldsRole).toMap().value(QStringLiteral("summary")).toString();
}

} // namespace

void TestIssueStore::init()
{
    m_engine.setOfflineStoragePath(m_folder.path());
    m_databaseId = QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('-');
}

std::unique_ptr<IssueStore> TestIssueStore::newStore()
{
    auto store = std::make_unique<IssueStore>();
    QQmlEngine::setContextForObject(store.get(), m_engine.rootContext());
    store->setDatabaseId(m_databaseId);
    return store;
}

void TestIssueStore::storeText(const QString& key, const QByteArray& text)
{
    QVERIFY(writeStoredText(m_engine, m_databaseId, key, text));
}

void TestIssueStore::cacheOfTheEarlierVersionLoads()
{
    QFile fixture(QStringLiteral(CACHE_FIXTURES "/issues.json"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray stored = fixture.readAll().trimmed();
    storeText(QStringLiteral("issues"), stored);
    const QJsonObject issues = QJsonDocument::fromJson(stored).object();
    QVERIFY(issues.size() > 1);

    const auto store = newStore();
    store->restore();
    QCOMPARE(store->takeRestored(), 0);
    // The records kept are the stored ones, byte for byte and in the stored order: the
    // cache writer starts from them.
    QCOMPARE(storedRecordsText(*store), stored);
    QCOMPARE(store->count(), issues.size());
    QStringList expectedIds = issues.keys();
    std::sort(expectedIds.begin(), expectedIds.end(),
              [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
    QCOMPARE(listedIds(*store->model()), expectedIds);
    for (int row = 0; row < expectedIds.size(); ++row) {
        const QJsonObject expected = issues.value(expectedIds.at(row)).toObject();
        // The rows show each whole issue: every field, not only those rows are made of.
        const QVariantMap roles = store->model()->get(row);
        QCOMPARE(roles.value("fields"), expected.value("fields").toObject().toVariantMap());
        QCOMPARE(roles.value("id"), expected.value("id").toVariant());
        QCOMPARE(roles.value("key"), expected.value("key").toVariant());
        QCOMPARE(store->idForKey(expected.value("key").toString()).toString(), expectedIds.at(row));
        QVERIFY(store->contains(expectedIds.at(row)));
    }
    // Each record is read back as the text it was stored with, in the stored order.
    QStringList memberOrder;
    QByteArray rebuilt = "{";
    for (const QString& id : store->ids()) {
        rebuilt += (memberOrder.isEmpty() ? "\"" : ",\"") + id.toUtf8() + "\":" + store->recordText(id).toUtf8();
        memberOrder.append(id);
    }
    QCOMPARE(rebuilt + "}", stored);
    QCOMPARE(memberOrder.size(), issues.size());
}

void TestIssueStore::unusableStoredIssuesAreLeftOut_data()
{
    addStoredValueColumns();
    const QByteArray good = R"("10":{"id":"10","key":"A-1","fields":{"summary":"a"}})";
    QTest::newRow("nothing stored") << QByteArray() << 0 << QByteArray() << QStringList{} << false;
    QTest::newRow("all usable, whole-number id")
        << QByteArray("{" + good + R"(,"9":{"id":9,"key":"A-2","fields":{}}})") << 0
        << QByteArray("{" + good + R"(,"9":{"id":9,"key":"A-2","fields":{}}})") << QStringList{"9", "10"} << false;
    QTest::newRow("id of another member") << QByteArray("{" + good + R"(,"11":{"id":"12","key":"A-3","fields":{}}})")
                                          << 1 << QByteArray("{" + good + "}") << QStringList{"10"} << false;
    QTest::newRow("no key text, no fields, no object, fractional id")
        << QByteArray(R"({"1":{"id":"1","key":5,"fields":{}},)" + good
                      + R"(,"2":{"id":"2","key":"B"},"3":[1],"4.5":{"id":4.5,"key":"C","fields":{}}})")
        << 4 << QByteArray("{" + good + "}") << QStringList{"10"} << false;
    addUnusableWholeValueRows();
}

void TestIssueStore::unusableStoredIssuesAreLeftOut()
{
    QVERIFY(prepareStoredValue(m_engine, m_databaseId, QStringLiteral("issues"),
                               QStringLiteral("stored issue cache is no JSON object")));
    QFETCH(int, dropped);
    QFETCH(QByteArray, kept);
    QFETCH(QStringList, ids);
    const auto store = newStore();
    CacheWriter writer;
    QQmlEngine::setContextForObject(&writer, m_engine.rootContext());
    writer.setDatabaseId(m_databaseId);
    // Without restore() first, the cache is read when taken.
    QCOMPARE(store->takeRestored(&writer), dropped);
    QCOMPARE(QJsonDocument::fromJson(storedRecordsText(*store)).object(), keptRecords());
    QCOMPARE(listedIds(*store->model()), ids);
    QVERIFY(writesTheKeptRecords(writer, QStringLiteral("issues")));
}

void TestIssueStore::mergesChangeSingleRows()
{
    const auto store = newStore();
    store->takeRestored();
    IssueListModel& model = *store->model();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // Rows ordered by id number, not by text; ids that are no number after them.
    for (const QString& id : {"100", "9", "20", "x", "1000"})
        QVERIFY(store->put(issue(id, "K-" + id, "first")));
    QCOMPARE(listedIds(model), (QStringList{"9", "20", "100", "1000", "x"}));
    QCOMPARE(inserted.count(), 5);
    QCOMPARE(inserted.at(2).at(1).toInt(), 1); // "20" went between "9" and "100"
    QCOMPARE(inserted.at(4).at(1).toInt(), 3); // "1000" before "x"

    // A merge of an issue held changes its row only; one without an id changes nothing.
    QVERIFY(store->put(issue("20", "K-20", "second")));
    QVERIFY(!store->put(QJsonObject{{"key", "K-0"}, {"fields", QJsonObject{}}}));
    QVERIFY(!store->put(QJsonObject{{"id", ""}, {"key", "K-0"}}));
    QCOMPARE(inserted.count(), 5);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(summaryAt(model, 1), QStringLiteral("second"));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(model.rowCount(), 5);

    // A number id is listed under its digits.
    QVERIFY(store->put(QJsonObject{{"id", 15}, {"key", "K-15"}, {"fields", QJsonObject{}}}));
    QCOMPARE(listedIds(model), (QStringList{"9", "15", "20", "100", "1000", "x"}));
    QVERIFY(store->contains("15"));
}

void TestIssueStore::laterMergeOfTheSameIssueWins()
{
    const auto store = newStore();
    store->takeRestored();
    // Merges that overlap in the issues they carry, in the order they came.
    const QList<QList<QJsonObject>> merges = {
        {issue("10", "D-1", "one"), issue("11", "D-2", "one")},
        {issue("10", "D-1", "two")},
        {issue("10", "D-1", "three"), issue("12", "D-3", "one")},
        {issue("11", "D-2", "two")},
        {issue("10", "D-1", "four")},
    };
    for (const QList<QJsonObject>& merge : merges) {
        for (const QJsonObject& changed : merge)
            store->put(changed);
    }
    QCOMPARE(listedIds(*store->model()), (QStringList{"10", "11", "12"}));
    QCOMPARE(summaryAt(*store->model(), 0), QStringLiteral("four"));
    QCOMPARE(summaryAt(*store->model(), 1), QStringLiteral("two"));
    QCOMPARE(summaryAt(*store->model(), 2), QStringLiteral("one"));
}

void TestIssueStore::keysFindTheFirstListedIssue()
{
    const auto store = newStore();
    store->takeRestored();
    store->put(issue("30", "D-1", "a"));
    store->put(issue("7", "D-1", "b"));
    store->put(QJsonObject{{"id", "8"}, {"fields", QJsonObject{}}});
    QCOMPARE(store->idForKey("D-1"), QVariant(QStringLiteral("7")));
    QVERIFY(!store->idForKey("D-2").isValid());
    // An issue without a key text is found by no key, not even "".
    QVERIFY(!store->idForKey("").isValid());
    QVERIFY(store->contains("8"));

    // A moved issue is found by its new key only.
    store->put(issue("7", "E-1", "b"));
    QCOMPARE(store->idForKey("D-1"), QVariant(QStringLiteral("30")));
    QCOMPARE(store->idForKey("E-1"), QVariant(QStringLiteral("7")));
    store->put(issue("30", "E-2", "a"));
    QVERIFY(!store->idForKey("D-1").isValid());
}

void TestIssueStore::replaceAndClearResetTheList()
{
    storeText(QStringLiteral("issues"), R"({"5":{"id":"5","key":"S-5","fields":{}}})");
    const auto store = newStore();
    store->restore();
    QCOMPARE(store->takeRestored(), 0);
    QCOMPARE(store->count(), 1);
    QSignalSpy count(store.get(), &IssueStore::countChanged);

    QJsonObject issues;
    issues.insert("3", issue("3", "S-3", "c"));
    issues.insert("12", issue("12", "S-12", "l"));
    store->replace(issues);
    QCOMPARE(listedIds(*store->model()), (QStringList{"3", "12"}));
    QVERIFY(!store->contains("5"));
    QCOMPARE(store->idForKey("S-12"), QVariant(QStringLiteral("12")));
    QCOMPARE(count.count(), 1);

    store->clear();
    QCOMPARE(store->count(), 0);
    QVERIFY(!store->contains("3"));
    QVERIFY(!store->idForKey("S-3").isValid());
    QCOMPARE(count.count(), 2);
}

// Issues put later read back as given (or as compact JSON without a text), listed as a
// script object lists its members: ids that are array indices by number, then the
// others in the order they came.
void TestIssueStore::recordTextsInScriptMemberOrder()
{
    const auto store = newStore();
    QCOMPARE(store->takeRestored(), 0);
    const QString given = QStringLiteral(R"({"key":"B-2","id":"20","fields":{"summary":"given"}})");
    QVERIFY(store->put(QJsonDocument::fromJson(given.toUtf8()).object(), given));
    QVERIFY(store->put(QJsonObject{{"id", "x"}, {"key", "X-1"}, {"fields", QJsonObject{}}}));
    QVERIFY(store->put(QJsonObject{{"id", "010"}, {"key", "Z-1"}, {"fields", QJsonObject{}}}));
    QVERIFY(store->put(QJsonObject{{"id", 3}, {"key", "C-3"}, {"fields", QJsonObject{}}}));
    QVERIFY(!store->put(QJsonObject{{"key", "N-1"}}));
    QCOMPARE(store->ids(), (QStringList{"3", "20", "x", "010"}));
    QCOMPARE(store->recordText("20"), given);
    QCOMPARE(store->recordText("3"), QStringLiteral(R"({"fields":{},"id":3,"key":"C-3"})"));
    QCOMPARE(store->recordText("4"), QString());
    // A later put keeps the member's place and takes the new text.
    const QJsonObject doneFields{{"summary", "later"}, {"status", QJsonObject{{"name", "Done"}}}};
    QVERIFY(store->put(QJsonObject{{"id", "x"}, {"key", "X-2"}, {"fields", doneFields}}));
    QCOMPARE(store->ids(), (QStringList{"3", "20", "x", "010"}));
    QVERIFY(store->recordText("x").contains(QStringLiteral("X-2")));
    const QVariantMap roles = store->model()->get(store->model()->rowOf("x"));
    QCOMPARE(roles.value("key").toString(), QStringLiteral("X-2"));
    QCOMPARE(roles.value("fields"), doneFields.toVariantMap());
    store->replace(QJsonObject{{"7", QJsonObject{{"id", "7"}, {"key", "S-7"}, {"fields", QJsonObject{}}}}});
    QCOMPARE(store->ids(), QStringList{"7"});
    QCOMPARE(store->recordText("20"), QString());
    store->clear();
    QCOMPARE(store->ids(), QStringList{});
}

void TestIssueStore::favouritesFollowIdsAndMerges()
{
    const auto store = newStore();
    store->takeRestored();
    store->put(issue("10", "D-1", "Write the report"));
    QJsonObject printer = issue("11", "D-2", "Fix the printer");
    QJsonObject fields = printer.value("fields").toObject();
    fields.insert("status", QJsonObject{{"name", "Done"}, {"statusCategory", QJsonObject{{"colorName", "green"}}}});
    fields.insert("issuetype", QJsonObject{{"iconUrl", "/icons/bug.png"}});
    printer.insert("fields", fields);
    store->put(printer);

    FavoriteIssuesModel favorites;
    favorites.setIssues(store->model());
    QSignalSpy count(&favorites, &FavoriteIssuesModel::countChanged);
    QCOMPARE(favorites.count(), 0);
    favorites.setFavoriteIds({"11", "12", "10"});
    QCOMPARE(favorites.count(), 2);
    QVERIFY(count.count() > 0);

    // In the order of the issue list, with the texts a list row shows.
    const QVariantMap first = favorites.get(0);
    QCOMPARE(first.value("key").toString(), QStringLiteral("D-1"));
    QCOMPARE(first.value("summaryText").toString(), QStringLiteral("Write the report"));
    QCOMPARE(first.value("statusName").toString(), QString());
    QCOMPARE(first.value("statusColorName").toString(), QStringLiteral("gray"));
    QCOMPARE(first.value("img").toString(), QString());
    const QVariantMap second = favorites.get(1);
    QCOMPARE(second.value("statusName").toString(), QStringLiteral("Done"));
    QCOMPARE(second.value("statusColorName").toString(), QStringLiteral("green"));
    QCOMPARE(second.value("img").toString(), QStringLiteral("/icons/bug.png"));
    QVERIFY(favorites.get(2).isEmpty());

    // A favourite that arrives later joins in its place; a change shows; a removed id goes.
    store->put(issue("12", "D-3", "Arrived"));
    QCOMPARE(favorites.count(), 3);
    QCOMPARE(favorites.get(2).value("summaryText").toString(), QStringLiteral("Arrived"));
    store->put(issue("10", "D-1", "Renamed"));
    QCOMPARE(favorites.get(0).value("summaryText").toString(), QStringLiteral("Renamed"));
    store->put(issue("13", "D-4", "Not a favourite"));
    QCOMPARE(favorites.count(), 3);
    favorites.setFavoriteIds({"12"});
    QCOMPARE(favorites.count(), 1);
    QCOMPARE(favorites.get(0).value("key").toString(), QStringLiteral("D-3"));
}

QTEST_MAIN(TestIssueStore)
#include "tst_issuestore.moc"
