// The time tracker's cache writer: the stored text it writes (the script engine's
// JSON of the same object, so an existing cache loads and compares unchanged),
// coalesced writes, small values written at once without waiting for another
// writer, and what SIGKILL and SIGTERM during a write leave behind.
#include "app/store/cachewriter.h"
#include "app/store/cachewriterthread.h"
#include "app/store/pendingvalue.h"
#include "app/store/storedrecordtexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <csignal>
#include <functional>
#include <vector>

class TestCacheWriter : public QObject
{
    Q_OBJECT

private slots:
    void storedTextIsTheScriptsJson_data();
    void storedTextIsTheScriptsJson();
    void storedTextIsTakenOnlyWhenAJsonObject_data();
    void storedTextIsTakenOnlyWhenAJsonObject();
    void takenRecordsOutliveTheirText();
    void existingCacheIsTakenUnchanged();
    void changesAreCoalescedAndOrdered();
    void clearRemovesTheKey();
    void valueIsWrittenAtOnceOrAfterTheWriteUnderWay();
    void writerThatGoesLeavesNothingBeside();
    void sigkillDuringWritesLeavesTheLastCompleteState();
    void sigtermWritesWhatIsPending();

private:
    QTemporaryDir m_folder;
};

namespace {

// An object of `count` records that all carry the state number.
QByteArray stateRecord(int state, int index)
{
    return QStringLiteral(R"({"id":"%1","state":%2,"comment":"Worked on it, part %1 \"quoted\""})")
        .arg(100000 + index).arg(state).toUtf8();
}

void putState(CacheWriterThread& writer, int state, int count)
{
    for (int index = 0; index < count; ++index)
        writer.put(QStringLiteral("savedWorklogs"), QString::number(100000 + index), stateRecord(state, index));
    writer.write(QStringLiteral("savedWorklogs"));
}

// The stored value of a key, or what `column` gives of it.
QString storedValue(const QString& file, const QString& key, const QString& column = QStringLiteral("value"))
{
    const QString connection = QUuid::createUuid().toString();
    QString value;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(file);
        if (database.open()) {
            QSqlQuery query(database);
            query.prepare(QStringLiteral("SELECT %1 FROM settings WHERE setting=?").arg(column));
            query.addBindValue(key);
            if (query.exec() && query.next())
                value = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return value;
}

// Opens another connection to the database and begins a write in it, which holds the
// database until it commits.
bool holdDatabase(QSqlDatabase& other, const QString& connection, const QString& file)
{
    other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    other.setDatabaseName(file);
    return other.open() && other.transaction()
        && QSqlQuery(other).exec(QStringLiteral("INSERT OR REPLACE INTO settings VALUES ('other','1')"));
}

// What the database file itself holds (not its write-ahead log).
QByteArray databaseFileText(const QString& file)
{
    QFile database(file);
    return database.open(QIODevice::ReadOnly) ? database.readAll() : QByteArray();
}

constexpr int childRecords = 20000;

// The child of the kill tests: writes ever newer states of one large value until it
// is killed. "sigterm": the value is handed to a CacheWriter once, and the child
// waits in its event loop.
int childMain(const QByteArray& mode, const QString& file)
{
    if (mode == "sigkill") {
        CacheWriterThread writer(file);
        for (int state = 1;; ++state) {
            putState(writer, state, childRecords);
            writer.flush();
            std::printf("STATE %d\n", state);
            std::fflush(stdout);
        }
    }
    QQmlEngine engine;
    engine.setOfflineStoragePath(file);
    CacheWriter writer;
    QQmlEngine::setContextForObject(&writer, engine.rootContext());
    for (int index = 0; index < childRecords * 5; ++index)
        writer.put(QStringLiteral("savedWorklogs"), QString::number(100000 + index),
                   QString::fromUtf8(stateRecord(7, index)));
    writer.write(QStringLiteral("savedWorklogs"));
    std::printf("QUEUED\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

} // namespace


void TestCacheWriter::storedTextIsTheScriptsJson_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QByteArray>("expected");
    // What JSON.stringify gives for the stored object after the same changes:
    // array-index ids first by number, other ids in the order first put.
    QTest::newRow("new ids by number") << QByteArray(R"({"7":{"a":1},"30":{"a":2}})")
                                       << QStringList{"put 12 {\"a\":3}", "put 4294967295 {\"a\":4}", "put 0 {}"}
                                       << QByteArray(R"({"0":{},"7":{"a":1},"12":{"a":3},"30":{"a":2},"4294967295":{"a":4}})");
    QTest::newRow("other ids in order put") << QByteArray(R"({"UNSAVED_b":{"x":"1"},"UNSAVED_a":{}})")
                                            << QStringList{"put UNSAVED_0 {}", "put 5 [1,2]", "put UNSAVED_b null"}
                                            << QByteArray(R"({"5":[1,2],"UNSAVED_b":null,"UNSAVED_a":{},"UNSAVED_0":{}})");
    QTest::newRow("leading zero is no index") << QByteArray("{}") << QStringList{"put 01 1", "put 1 2", "put 00 3"}
                                              << QByteArray(R"({"1":2,"01":1,"00":3})");
    QTest::newRow("removed and put again goes last") << QByteArray(R"({"a":1,"b":2,"c":3})")
                                                     << QStringList{"remove a", "put a 4", "remove 9"}
                                                     << QByteArray(R"({"b":2,"c":3,"a":4})");
    QTest::newRow("texts, escapes and nesting kept") << QByteArray(R"({"1":{"s":"a\"b\\c\n\u0001 äö 😀","n":[{"}":"{"}],"x":-1.5e-7}})")
                                                     << QStringList{}
                                                     << QByteArray(R"({"1":{"s":"a\"b\\c\n\u0001 äö 😀","n":[{"}":"{"}],"x":-1.5e-7}})");
    QTest::newRow("id with quote") << QByteArray(R"({"a\"b":1})") << QStringList{"put c\\d 2"}
                                   << QByteArray(R"({"a\"b":1,"c\\d":2})");
    QTest::newRow("no object") << QByteArray("[1,2]") << QStringList{"put 1 true"} << QByteArray(R"({"1":true})");
}

void TestCacheWriter::storedTextIsTheScriptsJson()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, changes);
    QFETCH(QByteArray, expected);
    StoredRecordTexts texts;
    texts.adopt(stored);
    for (const QString& change : std::as_const(changes)) {
        const QStringList words = change.split(u' ');
        if (words.at(0) == QLatin1String("put"))
            texts.put(words.at(1), words.at(2).toUtf8());
        else
            texts.remove(words.at(1));
    }
    QCOMPARE(texts.toJson(), expected);
}

void TestCacheWriter::storedTextIsTakenOnlyWhenAJsonObject_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("empty object") << QByteArray(" {\n} ");
    QTest::newRow("spaces everywhere") << QByteArray(R"( { "a" : 1 , "b" : [ 1 , {"c":null} ] ,"d":"x" } )" "\n");
    QTest::newRow("escaped ids and values") << QByteArray(R"({"a\u0041\/":"\u00e9","b\"}":"\"}","ü":{"}":[]}})");
    QTest::newRow("backslashes before quotes") << QByteArray(R"({"a\\":"x\\","b":"\\\"}\\\\"})");
    QTest::newRow("scalars") << QByteArray(R"({"a":-1.5e3,"b":true,"c":false,"d":null,"e":0})");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("array") << QByteArray(R"([{"a":1}])");
    QTest::newRow("trailing comma") << QByteArray(R"({"a":1,})");
    QTest::newRow("leading comma") << QByteArray(R"({,"a":1})");
    QTest::newRow("no colon") << QByteArray(R"({"a" 1})");
    QTest::newRow("no comma") << QByteArray(R"({"a":1 "b":2})");
    QTest::newRow("no value") << QByteArray(R"({"a":})");
    QTest::newRow("text after the object") << QByteArray(R"({"a":1} x)");
    QTest::newRow("second object") << QByteArray(R"({"a":1}{})");
    QTest::newRow("broken literal") << QByteArray(R"({"a":tru})");
    QTest::newRow("broken number") << QByteArray(R"({"a":1.2.3})");
    QTest::newRow("open string") << QByteArray(R"({"a":"x})");
    QTest::newRow("open record") << QByteArray(R"({"a":{"b":1})");
    QTest::newRow("broken record") << QByteArray(R"({"a":{"b":1,},"c":2})");
    QTest::newRow("control character in an id") << QByteArray("{\"a\tb\":1}");
    QTest::newRow("id no string") << QByteArray(R"({a:1})");
}

void TestCacheWriter::storedTextIsTakenOnlyWhenAJsonObject()
{
    QFETCH(QByteArray, stored);
    // Qt's parser of whole documents tells what a JSON object is.
    const QJsonDocument whole = QJsonDocument::fromJson(stored);
    StoredRecordTexts texts;
    const bool taken = texts.adopt(stored);
    QCOMPARE(taken, whole.isObject());
    if (!taken) {
        QCOMPARE(texts.count(), 0);
        return;
    }
    // Each record as held reads back as Qt's parser reads it.
    QJsonObject held;
    for (const QString& id : texts.ids()) {
        QJsonValue record;
        QVERIFY(StoredRecordTexts::parseValue(texts.text(id), record));
        held.insert(id, record);
    }
    QCOMPARE(held, whole.object());
    QCOMPARE(QJsonDocument::fromJson(texts.toJson()).object(), whole.object());
}

void TestCacheWriter::takenRecordsOutliveTheirText()
{
    const QByteArray stored = R"({"1":{"a":1},"b":[2], "c" :3})";
    // A text the caller owns and one it lends as raw data, both overwritten once taken;
    // the copy of the records outlives the records taken.
    for (const bool raw : {false, true}) {
        QByteArray owned(stored.constData(), stored.size());
        std::vector<char> lent(stored.begin(), stored.end());
        StoredRecordTexts copy;
        {
            StoredRecordTexts texts;
            QVERIFY(texts.adopt(raw ? QByteArray::fromRawData(lent.data(), qsizetype(lent.size())) : owned));
            owned.fill('x');
            std::fill(lent.begin(), lent.end(), 'x');
            copy = texts;
        }
        QCOMPARE(copy.toJson(), QByteArray(R"({"1":{"a":1},"b":[2],"c":3})"));
        QCOMPARE(copy.text(QStringLiteral("b")), QByteArray("[2]"));
    }
}

void TestCacheWriter::existingCacheIsTakenUnchanged()
{
    // The values as the earlier data layer wrote them (a signed-in user's sync).
    for (const char* key : {"savedWorklogs", "issues"}) {
        QFile fixture(QStringLiteral(CACHE_FIXTURES "/%1.json").arg(QLatin1String(key)));
        QVERIFY2(fixture.open(QIODevice::ReadOnly), key);
        const QByteArray stored = fixture.readAll().trimmed();
        StoredRecordTexts texts;
        QVERIFY(texts.adopt(stored));
        QVERIFY(texts.count() > 1);
        QCOMPARE(texts.toJson(), stored);
    }
}

void TestCacheWriter::changesAreCoalescedAndOrdered()
{
    const QString file = m_folder.filePath(QStringLiteral("coalesced.sqlite"));
    CacheWriterThread writer(file);
    putState(writer, 1, 50000);
    for (int round = 0; round < 200; ++round) {
        writer.put(QStringLiteral("savedWorklogs"), QStringLiteral("100007"), stateRecord(round, 7));
        writer.remove(QStringLiteral("savedWorklogs"), QStringLiteral("100008"));
        writer.write(QStringLiteral("savedWorklogs"));
    }
    writer.flush();
    const QList<CacheWriterThread::Result> written = writer.takeResults();
    QVERIFY2(written.size() < 100, qPrintable(QString::number(written.size())));
    QVERIFY(written.last().success);
    const QJsonObject stored = QJsonDocument::fromJson(storedValue(file, QStringLiteral("savedWorklogs")).toUtf8()).object();
    QCOMPARE(stored.size(), 49999);
    QCOMPARE(stored.value(QStringLiteral("100007"))[QLatin1String("state")].toInt(), 199);
    QCOMPARE(stored.value(QStringLiteral("100009"))[QLatin1String("state")].toInt(), 1);
}

void TestCacheWriter::clearRemovesTheKey()
{
    const QString file = m_folder.filePath(QStringLiteral("cleared.sqlite"));
    CacheWriterThread writer(file);
    putState(writer, 1, 10);
    writer.put(QStringLiteral("issues"), QStringLiteral("1"), R"({"s":"Grüße, 5 €"})");
    writer.write(QStringLiteral("issues"));
    writer.clear(QStringLiteral("savedWorklogs"));
    writer.put(QStringLiteral("savedWorklogs"), QStringLiteral("5"), "{}");
    writer.flush();
    QVERIFY(storedValue(file, QStringLiteral("savedWorklogs")).isNull());
    // Stored as text, as a script's store writes it.
    QCOMPARE(storedValue(file, QStringLiteral("issues")), QStringLiteral(R"({"1":{"s":"Grüße, 5 €"}})"));
    QCOMPARE(storedValue(file, QStringLiteral("issues"), QStringLiteral("typeof(value)")), QStringLiteral("text"));
    // The record put after the clearing is written with the key's next write, alone.
    writer.write(QStringLiteral("savedWorklogs"));
    writer.flush();
    QCOMPARE(storedValue(file, QStringLiteral("savedWorklogs")), QStringLiteral(R"({"5":{}})"));
    // A writer that starts on the database takes the stored records.
    CacheWriterThread next(file);
    next.adopt(QStringLiteral("issues"));
    next.put(QStringLiteral("issues"), QStringLiteral("0"), "[]");
    next.write(QStringLiteral("issues"));
    next.flush();
    QCOMPARE(storedValue(file, QStringLiteral("issues")), QStringLiteral(R"({"0":[],"1":{"s":"Grüße, 5 €"}})"));
}

void TestCacheWriter::valueIsWrittenAtOnceOrAfterTheWriteUnderWay()
{
    QQmlEngine engine;
    engine.setOfflineStoragePath(m_folder.filePath(QStringLiteral("atonce")));
    CacheWriter writer;
    QQmlEngine::setContextForObject(&writer, engine.rootContext());
    writer.setDatabaseId(QStringLiteral("timers"));
    const QString file = engine.offlineStorageDatabaseFilePath(QStringLiteral("timers")) + QStringLiteral(".sqlite");
    const QString key = QStringLiteral("unsavedWorklogs");
    QStringList told;
    connect(&writer, &CacheWriter::written, this,
            [&told](const QString& key, bool success) { told << key + (success ? " written" : " refused"); });
    QJSValue recorder = engine.newObject();
    QJSValue callback = engine.evaluate(QStringLiteral("(function (recorder) { return function () { recorder.calls = (recorder.calls || 0) + 1 } })"))
                            .call({recorder});
    const auto calls = [&recorder] { return recorder.property(QStringLiteral("calls")).toInt(); };

    // The database is free: stored before the call returns.
    writer.writeValue(key, QStringLiteral(R"({"UNSAVED_a":{"id":"UNSAVED_a"}})"));
    QCOMPARE(told, QStringList{key + " written"});
    QCOMPARE(storedValue(file, key), QStringLiteral(R"({"UNSAVED_a":{"id":"UNSAVED_a"}})"));
    writer.whenWritten(key, callback);
    QCOMPARE(calls(), 1);
    // It went into the database's log without waiting for the disk; the writing
    // thread syncs the log and copies it into the database file.
    QCOMPARE(storedValue(file, key, QStringLiteral("(SELECT journal_mode FROM pragma_journal_mode)")), QStringLiteral("wal"));
    QTRY_VERIFY(databaseFileText(file).contains(R"({"UNSAVED_a":{"id":"UNSAVED_a"}})"));

    // Another connection is writing: the calls do not wait for it (it holds its
    // transaction on this thread); the newest value is kept beside the database at
    // once, readable by the user only, and the later state is not overtaken.
    const PendingValue pending(file, key);
    const auto pendingText = [&pending]() -> QByteArray {
        const std::optional<QByteArray> kept = pending.read();
        return !kept ? QByteArray("(none)") : kept->isEmpty() ? QByteArray("(removal)") : *kept;
    };
    told.clear();
    const QString holder = QUuid::createUuid().toString();
    {
        QSqlDatabase other;
        QVERIFY(holdDatabase(other, holder, file));
        writer.writeValue(key, QStringLiteral(R"({"UNSAVED_b":{}})"));
        QCOMPARE(pendingText(), QByteArray(R"({"UNSAVED_b":{}})"));
        writer.writeValue(key, QString());
        QCOMPARE(pendingText(), QByteArray("(removal)"));
        for (const QString& path : {pending.path(0), pending.path(1)}) {
            const QFileDevice::Permissions permissions = QFile::permissions(path);
            QVERIFY(permissions.testFlag(QFileDevice::ReadOwner));
            QCOMPARE(int(permissions & 0x0077), 0); // nothing for the group and others
        }
        writer.whenWritten(key, callback);
        QCOMPARE(calls(), 2);
        QVERIFY(told.isEmpty());
        QCOMPARE(storedValue(file, key), QStringLiteral(R"({"UNSAVED_a":{"id":"UNSAVED_a"}})"));
        QVERIFY(other.commit());
    }
    QSqlDatabase::removeDatabase(holder);
    // Told once or twice: writes that wait together are written together. Once the
    // database has the value, nothing is kept beside it.
    QTRY_VERIFY(!told.isEmpty() && pendingText() == "(none)");
    QVERIFY(told.size() <= 2);
    QCOMPARE(told.filter(QStringLiteral(" written")), told);
    QVERIFY(storedValue(file, key).isNull());

    // Nothing is handed over any more: written and called back at once again.
    writer.writeValue(key, QStringLiteral(R"({"UNSAVED_c":{}})"));
    QCOMPARE(storedValue(file, key), QStringLiteral(R"({"UNSAVED_c":{}})"));
    writer.whenWritten(key, callback);
    QCOMPARE(calls(), 3);

    // A writer that has not read the database's schema yet meets another connection's
    // commit (the database held exclusively): busy as well, never refused.
    told.clear();
    const QString committer = QUuid::createUuid().toString();
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), committer);
        other.setDatabaseName(file);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        CacheWriter fresh;
        QQmlEngine::setContextForObject(&fresh, engine.rootContext());
        fresh.setDatabaseId(QStringLiteral("timers"));
        connect(&fresh, &CacheWriter::written, this,
                [&told](const QString& key, bool success) { told << key + (success ? " written" : " refused"); });
        fresh.writeValue(key, QStringLiteral(R"({"UNSAVED_d":{}})"));
        QCOMPARE(pendingText(), QByteArray(R"({"UNSAVED_d":{}})"));
        QVERIFY(told.isEmpty());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("COMMIT")));
        QTRY_COMPARE(told, QStringList{key + " written"});
        QCOMPARE(storedValue(file, key), QStringLiteral(R"({"UNSAVED_d":{}})"));
        other.close();
    }
    QSqlDatabase::removeDatabase(committer);

    // What a killed program left beside the database is written at the next start: the
    // newest complete value, or the key's removal. A record cut short leaves the one
    // before it; one that says nothing waits, and unreadable files change nothing.
    // The files go.
    const QByteArray value(R"({"UNSAVED_k":{"id":"UNSAVED_k"}})");
    const QByteArray other(R"({"UNSAVED_l":{"id":"UNSAVED_l","comment":"a longer value than the one before"}})");
    const auto cutShort = [&pending, &other] {
        for (const QString& path : {pending.path(0), pending.path(1)}) {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::ReadWrite));
            if (kept.readAll().contains(other))
                QVERIFY(kept.resize(kept.size() - 10));
        }
    };
    const auto garbage = [&pending] {
        for (const QString& path : {pending.path(0), pending.path(1)}) {
            QFile kept(path);
            QVERIFY(kept.open(QIODevice::WriteOnly));
            kept.write("1\n{}");
        }
    };
    const struct { QList<QByteArray> saved; bool discarded; std::function<void()> damage; QByteArray stored; } cases[] = {
        {{value}, false, {}, value},
        {{value, ""}, false, {}, QByteArray()},
        {{value, other}, false, cutShort, value},
        {{other}, true, {}, value},
        {{other}, false, garbage, value},
        {{other, value, "", other}, false, {}, other},
    };
    for (const auto& left : cases) {
        {
            PendingValue killed(file, key);
            for (const QByteArray& text : left.saved)
                QVERIFY(killed.save(text));
            if (left.discarded)
                killed.discard();
        }
        if (left.damage)
            left.damage();
        CacheWriter next;
        QQmlEngine::setContextForObject(&next, engine.rootContext());
        next.setDatabaseId(QStringLiteral("timers"));
        next.restorePending(key);
        QCOMPARE(storedValue(file, key).toUtf8(), left.stored);
        QVERIFY(!QFile::exists(pending.path(0)) && !QFile::exists(pending.path(1)));
    }
}

// A writer that goes before it was told its value's write finishes the write and takes
// the file beside the database with it: the next writer, after the database changed,
// does not bring the old value back.
void TestCacheWriter::writerThatGoesLeavesNothingBeside()
{
    QQmlEngine engine;
    engine.setOfflineStoragePath(m_folder.filePath(QStringLiteral("gone")));
    const QString file = engine.offlineStorageDatabaseFilePath(QStringLiteral("timers")) + QStringLiteral(".sqlite");
    const QString key = QStringLiteral("unsavedWorklogs");
    const PendingValue pending(file, key);
    const QString holder = QUuid::createUuid().toString();
    {
        CacheWriter writer;
        QQmlEngine::setContextForObject(&writer, engine.rootContext());
        writer.setDatabaseId(QStringLiteral("timers"));
        writer.writeValue(key, QStringLiteral(R"({"UNSAVED_a":{}})"));
        QSqlDatabase other;
        QVERIFY(holdDatabase(other, holder, file));
        writer.writeValue(key, QStringLiteral(R"({"UNSAVED_b":{}})"));
        QVERIFY(pending.read().has_value());
        QVERIFY(other.commit());
        other.close();
    }
    QSqlDatabase::removeDatabase(holder);
    QCOMPARE(storedValue(file, key), QStringLiteral(R"({"UNSAVED_b":{}})"));
    QVERIFY(!QFile::exists(pending.path(0)) && !QFile::exists(pending.path(1)));

    const QString clearer = QUuid::createUuid().toString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), clearer);
        database.setDatabaseName(file);
        QVERIFY(database.open());
        QVERIFY(QSqlQuery(database).exec(QStringLiteral("DELETE FROM settings")));
    }
    QSqlDatabase::removeDatabase(clearer);
    CacheWriter next;
    QQmlEngine::setContextForObject(&next, engine.rootContext());
    next.setDatabaseId(QStringLiteral("timers"));
    next.restorePending(key);
    QVERIFY(storedValue(file, key).isNull());
}

void TestCacheWriter::sigkillDuringWritesLeavesTheLastCompleteState()
{
    for (int run = 0; run < 4; ++run) {
        const QString file = m_folder.filePath(QStringLiteral("killed%1.sqlite").arg(run));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("sigkill"), file});
        int reported = 0;
        while (reported < 2 && child.waitForReadyRead(30000)) {
            while (child.canReadLine())
                reported = child.readLine().split(' ').value(1).trimmed().toInt();
        }
        QVERIFY2(reported >= 2, "the child writes states");
        // Somewhere in a later write.
        QTest::qWait(7 * run);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        const QJsonDocument stored = QJsonDocument::fromJson(storedValue(file, QStringLiteral("savedWorklogs")).toUtf8());
        QVERIFY2(stored.isObject(), "a complete value");
        const QJsonObject records = stored.object();
        QCOMPARE(records.size(), childRecords);
        const int state = records.begin()->toObject().value(QLatin1String("state")).toInt();
        QVERIFY(state >= reported);
        for (const QJsonValue& record : records)
            QCOMPARE(record[QLatin1String("state")].toInt(), state);
    }
}

void TestCacheWriter::sigtermWritesWhatIsPending()
{
    const QString folder = m_folder.filePath(QStringLiteral("terminated"));
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("sigterm"), folder});
    QVERIFY(child.waitForReadyRead(30000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("QUEUED"));
    child.terminate();
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QQmlEngine engine;
    engine.setOfflineStoragePath(folder);
    const QString file = engine.offlineStorageDatabaseFilePath(QString()) + QStringLiteral(".sqlite");
    const QJsonObject records =
        QJsonDocument::fromJson(storedValue(file, QStringLiteral("savedWorklogs")).toUtf8()).object();
    QCOMPARE(records.size(), childRecords * 5);
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0)
        return childMain(argv[2], QString::fromLocal8Bit(argv[3]));
    TestCacheWriter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cachewriter.moc"
