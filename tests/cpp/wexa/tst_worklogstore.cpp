// The time tracker's worklog store: the stored worklog cache read back on its thread
// (as the earlier data layer wrote it, unusable records left out), records kept as
// their texts in the member order of a script object, and full refreshes whose rows
// and totals are those the data layer's script makes (Europe/Berlin: the days of the
// clock changes and a year end).
#include "app/store/issuestore.h"
#include "storagefixture.h"
#include "app/store/storedvalue.h"
#include "app/store/worklogrows.h"
#include "app/store/worklogstore.h"

#include <algorithm>
#include <QDateTime>
#include <QFile>
#include <QJSEngine>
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

#include <algorithm>
#include <limits>
#include <memory>

class TestWorklogStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cacheOfTheEarlierVersionLoads();
    void unusableStoredWorklogsAreLeftOut_data();
    void unusableStoredWorklogsAreLeftOut();
    void putAndRemoveKeepTheMemberOrder();
    void refreshRowsEqualTheScriptRows_data();
    void refreshRowsEqualTheScriptRows();
    void refreshesEndInTheOrderAsked();
    void valueTextsAreTheScriptsStrings_data();
    void valueTextsAreTheScriptsStrings();

private:
    template<class Store>
    std::unique_ptr<Store> newStore();
    static void addManyRecordsRows();
    // The refresh's rows as objects, of the columns takeRefreshRows() gives after refreshed().
    QJsonArray refreshed(WorklogStore& store, IssueStore& issues, const QJsonArray& timers, const QString& keyAtTime,
                         WorklogRows& order);

    QTemporaryDir m_folder;
    QQmlEngine m_engine;
    QString m_databaseId;
};

namespace {

const QStringList dayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

QJsonObject worklog(const QJsonValue& id, const QJsonValue& issueId, const QString& started)
{
    return QJsonObject{{"id", id}, {"issueId", issueId}, {"started", started}, {"timeSpent", "1h"},
                       {"timeSpentSeconds", 3600}, {"tracking", false}};
}

// The stored text of an object whose members are given in order.
QByteArray objectText(const QList<QPair<QString, QJsonObject>>& members)
{
    QByteArray text = "{";
    for (const auto& member : members) {
        if (text.size() > 1)
            text += ',';
        text += QJsonDocument(QJsonArray{member.first}).toJson(QJsonDocument::Compact).mid(1).chopped(1) + ':'
                + QJsonDocument(member.second).toJson(QJsonDocument::Compact);
    }
    return text + "}";
}

// The row objects of a refresh's script array, as plain JSON.
QJsonArray rowObjects(const QJSValue& rows)
{
    return QJsonValue::fromVariant(rows.toVariant()).toArray();
}

} // namespace

void TestWorklogStore::initTestCase()
{
    QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
}

void TestWorklogStore::init()
{
    m_engine.setOfflineStoragePath(m_folder.path());
    m_databaseId = QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('-');
}

template<class Store>
std::unique_ptr<Store> TestWorklogStore::newStore()
{
    auto store = std::make_unique<Store>();
    QQmlEngine::setContextForObject(store.get(), m_engine.rootContext());
    store->setDatabaseId(m_databaseId);
    return store;
}

QJsonArray TestWorklogStore::refreshed(WorklogStore& store, IssueStore& issues, const QJsonArray& timers,
                                       const QString& keyAtTime, WorklogRows& order)
{
    QSignalSpy done(&store, &WorklogStore::refreshed);
    store.refresh(&issues, timers, keyAtTime);
    if (!done.wait(10000))
        return {};
    return rowObjects(store.takeRefreshRows(&order, dayNames));
}

void TestWorklogStore::cacheOfTheEarlierVersionLoads()
{
    QFile fixture(QStringLiteral(CACHE_FIXTURES "/savedWorklogs.json"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray stored = fixture.readAll().trimmed();
    QVERIFY(writeStoredText(m_engine, m_databaseId, QStringLiteral("savedWorklogs"), stored));
    const QJsonObject worklogs = QJsonDocument::fromJson(stored).object();
    QVERIFY(worklogs.size() > 1);

    const auto store = newStore<WorklogStore>();
    store->restore();
    QCOMPARE(store->takeRestored(), 0);
    QCOMPARE(store->count(), worklogs.size());
    // Each record reads back as the text it was stored with, in the stored order.
    QCOMPARE(storedRecordsText(*store), stored);
    for (auto member = worklogs.constBegin(); member != worklogs.constEnd(); ++member)
        QVERIFY(store->contains(member.key()));
}

void TestWorklogStore::unusableStoredWorklogsAreLeftOut_data()
{
    addStoredValueColumns();
    QJsonObject commented = worklog("10", "7", "2024-12-30T08:15:00.000+0100");
    commented["comment"] = QStringLiteral("Grüße, 5 € \"quoted\"");
    const QByteArray good = objectText({{"10", commented}}).mid(1).chopped(1);
    QTest::newRow("nothing stored") << QByteArray() << 0 << QByteArray() << QStringList{} << false;
    QTest::newRow("all usable, whole-number ids")
        << objectText({{"x", worklog("x", 7, "2024-12-30T08:15:00.000+0000")}, {"9", worklog(9, "7", "2024-12-30")}})
        << 0 << QByteArray() << QStringList{"9", "x"} << false;
    QTest::newRow("null, no issue, unreadable start, id of another member, fractional id")
        << QByteArray(R"({"1":null,)" + good + R"(,"2":{"id":"2","started":"2024-12-30T08:15:00.000+0100"},)"
                      + R"("3":{"id":"3","issueId":"7","started":"yesterday"},)"
                      + R"("4":{"id":"5","issueId":"7","started":"2024-12-30T08:15:00.000+0100"},)"
                      + R"("4.5":{"id":4.5,"issueId":"7","started":"2024-12-30T08:15:00.000+0100"}})")
        << 5 << QByteArray("{" + good + "}") << QStringList{"10"} << false;
    addManyRecordsRows();
    addUnusableWholeValueRows();
}

// Caches large enough to be parsed on several threads, with the records that decide
// spread across all of them: every seventh record unusable, id 2 usable first and
// unusable last, id 3 the other way round; and the same with one value at the end
// that is no JSON, which makes the whole value none.
void TestWorklogStore::addManyRecordsRows()
{
    const int count = 4000;
    QList<QPair<QString, QJsonObject>> stored, kept;
    QStringList ids;
    for (int n = 1; n <= count; ++n) {
        const QString id = QString::number(n);
        const bool usable = n % 7 != 0 && n != 3;
        stored.append({id, worklog(id, "7", usable ? "2024-12-30T08:15:00.000+0100" : "yesterday")});
        if (usable && n != 2) {
            kept.append(stored.last());
            ids.append(id);
        }
    }
    const QJsonObject lastOfThree = worklog("3", "7", "2025-03-30T03:15:00.000+0200");
    stored.append({"2", worklog("2", "7", "never")});
    stored.append({"3", lastOfThree});
    kept.insert(1, {"3", lastOfThree});
    ids.insert(1, "3");
    const QByteArray storedText = objectText(stored);
    QTest::newRow("many records") << storedText << count / 7 + 1 << objectText(kept) << ids << false;
    QTest::newRow("many records, the last no JSON")
        << QByteArray(storedText.chopped(1) + R"(,"9999":{"id":"9999",}})") << 1 << QByteArray("{}") << QStringList{}
        << true;
}

void TestWorklogStore::unusableStoredWorklogsAreLeftOut()
{
    QVERIFY(prepareStoredValue(m_engine, m_databaseId, QStringLiteral("savedWorklogs"),
                               QStringLiteral("stored worklog cache is no JSON object")));
    QFETCH(int, dropped);
    QFETCH(QByteArray, kept);
    QFETCH(QStringList, ids);
    const auto store = newStore<WorklogStore>();
    const auto writer = newStore<CacheWriter>();
    // Without restore() first, the cache is read when taken.
    QCOMPARE(store->takeRestored(writer.get()), dropped);
    QCOMPARE(QJsonDocument::fromJson(storedRecordsText(*store)).object(), keptRecords());
    QCOMPARE(store->ids(), ids);
    QVERIFY(writesTheKeptRecords(*writer, QStringLiteral("savedWorklogs")));
}

void TestWorklogStore::putAndRemoveKeepTheMemberOrder()
{
    const auto store = newStore<WorklogStore>();
    QCOMPARE(store->takeRestored(), 0);
    const QString given = QStringLiteral(R"({"started":"2024-12-30T08:15:00.000+0100","issueId":"7","id":"20"})");
    QVERIFY(store->put(QJsonDocument::fromJson(given.toUtf8()).object(), given));
    QVERIFY(store->put(worklog("x", "7", "2024-12-30T09:00:00.000+0100")));
    QVERIFY(store->put(worklog(3, "7", "2024-12-30T10:00:00.000+0100")));
    QVERIFY(!store->put(QJsonObject{{"issueId", "7"}}));
    QCOMPARE(store->ids(), (QStringList{"3", "20", "x"}));
    QCOMPARE(store->recordText("20"), given);
    QVERIFY(store->remove("20"));
    QVERIFY(!store->remove("20"));
    QVERIFY(!store->contains("20"));
    QCOMPARE(store->recordText("20"), QString());
    QVERIFY(store->put(worklog("y", "7", "2024-12-30T11:00:00.000+0100")));
    QVERIFY(store->put(worklog("x", "8", "2024-12-30T12:00:00.000+0100")));
    // A changed record keeps its place; a new one comes after the others.
    QCOMPARE(store->ids(), (QStringList{"3", "x", "y"}));
    QCOMPARE(store->count(), 3);
    store->clear();
    QCOMPARE(store->count(), 0);
    QCOMPARE(store->ids(), QStringList{});
}

void TestWorklogStore::refreshRowsEqualTheScriptRows_data()
{
    QTest::addColumn<QString>("keyAtTime");
    // More records, so that the rows are made on several threads.
    QTest::addColumn<int>("moreRecords");
    QTest::newRow("English") << QString() << 0;
    QTest::newRow("German") << QStringLiteral("<b>%1</b> um %2") << 0;
    QTest::newRow("time first, no markup") << QStringLiteral("%2 – %1 (%3)") << 0;
    QTest::newRow("English, 6,000 more records") << QString() << 6000;
}

void TestWorklogStore::refreshRowsEqualTheScriptRows()
{
    QFETCH(QString, keyAtTime);
    const auto issues = newStore<IssueStore>();
    QCOMPARE(issues->takeRestored(), 0);
    issues->put(QJsonObject{{"id", "10"}, {"key", "DEMO-<1>"},
                            {"fields", QJsonObject{{"summary", "Write & \"check\""},
                                                   {"issuetype", QJsonObject{{"iconUrl", "/task.png"}}}}}});
    issues->put(QJsonObject{{"id", "11"}, {"key", "DEMO-2"}, {"fields", QJsonObject{{"summary", 5}}}});

    // Records as the cache holds them: the clock changes and the year's end in
    // Europe/Berlin, Jira's and other forms of start, rows at the same start, comments
    // with markup, none or null, an issue that is not cached, odd values.
    QList<QPair<QString, QJsonObject>> saved;
    const auto add = [&](const QString& id, QJsonObject record) { saved.append({id, record}); };
    QJsonObject record = worklog("101", "10", "2020-03-29T01:30:00.000+0100");
    record["comment"] = "a <b>bold</b> & \"quoted\" note";
    add("101", record);
    record = worklog("102", "10", "2020-03-29T03:30:00.000+0200");
    record["comment"] = "";
    record["timeSpentSeconds"] = 1800;
    add("102", record);
    record = worklog(103, 11, "2020-12-31T23:30:00.000+0100");
    record["comment"] = QJsonValue::Null;
    add("103", record);
    add("104", worklog("104", "99", "2021-01-01T00:15:00.000+0100"));
    record = worklog("105", "10", "2020-10-25T02:30:00.000+0100");
    record["timeSpent"] = 90;
    add("105", record);
    add("106", worklog("106", "10", "2020-10-25T02:30:00.000+0200"));
    add("abc", worklog("abc", "10", "2020-03-29T01:30:00.000+0100"));
    add("107", worklog("107", "11", "2020-03-29T01:30:00.000+0100"));
    record = worklog("108", "10", "2020-06-01T10:00:00.000Z");
    record["tracking"] = "yes";
    add("108", record);
    add("109", worklog("109", "10", "2020-06-01T10:00:00.000"));
    add("110", worklog("110", "10", "2020-06-01"));
    add("112", worklog("112", "10", "2020-06-01T10:00:00.000-0330"));
    record = worklog("111", "10", "not a time");
    record["timeSpentSeconds"] = "60";
    add("111", record);
    // Every 37 minutes from the autumn's clock change on, on both issues and one not cached.
    const QDateTime firstMore(QDate(2020, 10, 24), QTime(22, 0));
    QFETCH(int, moreRecords);
    for (int n = 0; n < moreRecords; ++n) {
        const QString id = QString::number(2000 + n);
        add(id, worklog(id, QStringList{"10", "11", "99"}.at(n % 3),
                        firstMore.addSecs(qint64(n) * 37 * 60).toOffsetFromUtc(firstMore.addSecs(qint64(n) * 37 * 60).offsetFromUtc())
                            .toString(Qt::ISODateWithMs)));
    }
    const auto store = newStore<WorklogStore>();
    QCOMPARE(store->takeRestored(), 0);
    for (const auto& member : std::as_const(saved))
        QVERIFY(store->put(member.second));
    QJsonArray timers;
    for (const QString& id : {QStringLiteral("UNSAVED_b"), QStringLiteral("UNSAVED_a")}) {
        QJsonObject timer{{"id", id}, {"issueId", "10"}, {"started", "2020-06-01T10:00:00.000+0000"},
                          {"tracking", true}, {"timeSpent", ""}, {"timeSpentSeconds", 0}};
        timers.append(timer);
    }
    // A timer whose issue is not cached shows what it kept of its issue.
    timers.append(QJsonObject{{"id", "UNSAVED_kept"}, {"issueId", "98"}, {"started", "2020-06-01T11:00:00.000+0000"},
                              {"tracking", true}, {"timeSpent", ""}, {"timeSpentSeconds", 0}, {"issueKey", "GONE-<7>"},
                              {"title", "Kept & shown"}, {"imageSrc", "/bug.png"}});
    WorklogRows order;
    const QJsonArray rows = refreshed(*store, *issues, timers, keyAtTime, order);
    QCOMPARE(rows.size(), saved.size() + timers.size());
    const auto kept = std::find_if(rows.begin(), rows.end(), [](const QJsonValue& row) { return row["id"] == "UNSAVED_kept"; });
    QVERIFY(kept != rows.end());
    const QJsonObject keptRow = (*kept).toObject();
    QCOMPARE(keptRow["title"].toString(), QStringLiteral("Kept & shown"));
    QCOMPARE(keptRow["imageSrc"].toString(), QStringLiteral("/bug.png"));
    QVERIFY2(keptRow["description"].toString().contains("GONE-&lt;7&gt;"), qPrintable(keptRow["description"].toString()));

    // The script's rows of the same records, sent as the data layer sent them.
    QJSEngine script;
    const QJSValue updates = script.importModule(QStringLiteral(SCRIPT_ROWS));
    QVERIFY2(!updates.isError(), qPrintable(updates.toString()));
    const auto fromJson = [&](const QByteArray& json) { return script.evaluate("(" + QString::fromUtf8(json) + ")"); };
    QJsonObject timerObject;
    for (const QJsonValue& timer : std::as_const(timers))
        timerObject.insert(timer["id"].toString(), timer);
    const QJSValue merged = script.evaluate(QStringLiteral("(function (saved, timers) { return Object.assign({}, saved, timers) })"))
                                .call({fromJson(storedRecordsText(*store)), fromJson(QJsonDocument(timerObject).toJson())});
    QJsonObject issueObject;
    for (const QString& id : issues->ids())
        issueObject.insert(id, QJsonDocument::fromJson(issues->recordText(id).toUtf8()).object());
    QJSValue message = script.newObject();
    message.setProperty("data", merged);
    message.setProperty("issues", fromJson(QJsonDocument(issueObject).toJson()));
    message.setProperty("keyAtTime", keyAtTime);
    message.setProperty("dayNames", script.toScriptValue(dayNames));
    const QJSValue reply = updates.property("refreshRows").call({message});
    QVERIFY2(!reply.isError(), qPrintable(reply.toString()));
    const QJsonArray scriptRows = QJsonValue::fromVariant(reply.property("model").toVariant()).toArray();
    const QJsonArray scriptTimes = QJsonValue::fromVariant(reply.property("times").toVariant()).toArray();
    QCOMPARE(scriptRows.size(), rows.size());
    // Row for row the same; newest first, rows at the same start in any order.
    QHash<QString, QJsonObject> scriptRowOfId;
    QHash<QString, double> timeOfId;
    for (int at = 0; at < scriptRows.size(); ++at) {
        const QString id = scriptRows.at(at)["id"].toString();
        scriptRowOfId.insert(id, scriptRows.at(at).toObject());
        timeOfId.insert(id, scriptTimes.at(at).toDouble());
    }
    double previous = std::numeric_limits<double>::infinity();
    for (const QJsonValue& row : rows) {
        const QString id = row["id"].toString();
        QVERIFY2(scriptRowOfId.contains(id), qPrintable(id));
        QCOMPARE(QJsonDocument(row.toObject()).toJson(), QJsonDocument(scriptRowOfId.value(id)).toJson());
        QVERIFY2(timeOfId.value(id) <= previous, qPrintable(id));
        previous = timeOfId.value(id);
    }
    QCOMPARE(QJsonObject::fromVariantMap(order.dayTotals()),
             QJsonValue::fromVariant(reply.property("dailyTotals").toVariant()).toObject());
    QCOMPARE(order.count(), rows.size());

    // The row objects of the same refresh, made in the store's engine, are the
    // script's own rows, member for member and in the script's member order; the row
    // order made beside them on the refreshing thread is the same order.
    QSignalSpy done(store.get(), &WorklogStore::refreshed);
    store->refresh(issues.get(), timers, keyAtTime, dayNames);
    QVERIFY(done.wait(10000));
    WorklogRows columnOrder;
    const QJSValue madeRows = store->takeRefreshRows(&columnOrder, dayNames);
    QVERIFY(madeRows.isArray());
    const QStringList madeTexts = m_engine.evaluate(QStringLiteral("(rows => rows.map(row => JSON.stringify(row)))"))
                                      .call({madeRows})
                                      .toVariant()
                                      .toStringList();
    const QJSValue made = script.toScriptValue(madeTexts);
    const QJSValue firstDifference = script.evaluate(QStringLiteral(R"((function (made, rows) {
        const textOfId = {}
        rows.forEach(row => textOfId[row.id] = JSON.stringify(row))
        if (made.length !== rows.length)
            return made.length + " rows"
        const differing = made.find(text => text !== textOfId[JSON.parse(text).id])
        return differing || ""
    }))"));
    QCOMPARE(firstDifference.call({made, reply.property("model")}).toString(), QString());
    QCOMPARE(columnOrder.count(), rows.size());
    QCOMPARE(columnOrder.dayTotals(), order.dayTotals());
    QCOMPARE(columnOrder.weekTotals(), order.weekTotals());
    const qint64 newStart = QDateTime::fromString(QStringLiteral("2020-06-01T10:00:00.000Z"), Qt::ISODateWithMs).toMSecsSinceEpoch();
    QCOMPARE(columnOrder.put(QStringLiteral("150"), newStart, 60, QStringLiteral("10")),
             order.put(QStringLiteral("150"), newStart, 60, QStringLiteral("10")));
    QCOMPARE(columnOrder.remove(QStringLiteral("abc")), order.remove(QStringLiteral("abc")));
}

void TestWorklogStore::refreshesEndInTheOrderAsked()
{
    const auto issues = newStore<IssueStore>();
    const auto store = newStore<WorklogStore>();
    QCOMPARE(store->takeRestored(), 0);
    QSignalSpy done(store.get(), &WorklogStore::refreshed);
    for (int count = 1; count <= 3; ++count) {
        QVERIFY(store->put(worklog(QString::number(count), "7", "2024-12-30T08:15:00.000+0100")));
        store->refresh(issues.get(), {}, {});
    }
    QTRY_COMPARE(done.count(), 3);
    WorklogRows order;
    // A refresh taken without an order is dropped.
    QCOMPARE(rowObjects(store->takeRefreshRows(nullptr, dayNames)).size(), 0);
    QCOMPARE(rowObjects(store->takeRefreshRows(&order, dayNames)).size(), 2);
    QCOMPARE(order.count(), 2);
    QCOMPARE(rowObjects(store->takeRefreshRows(&order, dayNames)).size(), 3);
    QCOMPARE(order.dayTotals().value("Monday 30.12.").toDouble(), 3 * 3600.0);
    QCOMPARE(rowObjects(store->takeRefreshRows(&order, dayNames)).size(), 0);
}

// Ids and texts of stored records are read as the script's String() gives them, also for
// numbers beyond 64-bit integers.
void TestWorklogStore::valueTextsAreTheScriptsStrings_data()
{
    QTest::addColumn<QString>("literal");
    for (const char* literal : {"7", "-0", "4.5", "-12", "1e16", "9.3e18", "1e19", "-4e20", "1e21", "1.5e300",
                                "true", "\"text\""})
        QTest::newRow(literal) << QString::fromLatin1(literal);
}

void TestWorklogStore::valueTextsAreTheScriptsStrings()
{
    QFETCH(QString, literal);
    const QJsonValue value = QJsonDocument::fromJson(("[" + literal + "]").toUtf8()).array().at(0);
    QJSEngine script;
    QCOMPARE(StoredValue::scriptText(value), script.evaluate("String(" + literal + ")").toString());
}

QTEST_MAIN(TestWorklogStore)
#include "tst_worklogstore.moc"
