#include "runtime/jsonreader.h"

#include <QDir>
#include <QJSEngine>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>
#include <sys/stat.h>

// Documents for script read at once when small, and on a thread with their value built
// in steps when large: each callback gets what JSON.parse would give, keys in document
// order, in the order the documents were asked for. A reader that goes leaves its reads
// behind without waiting for them, and only regular files are read.
class tst_JsonReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void largeDocumentComesLaterInDocumentOrder_data();
    void largeDocumentComesLaterInDocumentOrder();
    void smallDocumentComesAtOnce();
    void answersInTheOrderAsked();
    void brokenDocumentIsReported_data();
    void brokenDocumentIsReported();
    void answersAreDroppedWithTheReader();
    void goneReaderDoesNotWaitForItsRead();
    void onlyRegularFilesAreRead();

private:
    // A level of `count` entities whose keys count down, so that sorted keys would differ.
    static QString levelText(int count)
    {
        QString text = QStringLiteral(R"({"levelMetaData": {"levelId": 7}, "entityData": {)");
        for (int i = count; i > 0; --i) {
            text += QStringLiteral(R"("entity%1": {"entityType": "box", "x": %1, "y": 0.5, "__proto__": {"own": true}})")
                        .arg(i);
            if (i > 1)
                text += u',';
        }
        return text + QStringLiteral("}}");
    }

    QJSValue callback(const QString& tag)
    {
        return m_engine->evaluate(QStringLiteral(
            "(function(tag) { return function(value, error) { answers.push({tag: tag, value: value, error: error}) } })"))
            .call({tag});
    }

    // Asks for the text itself, or, with a path, for the file written there (none for no text).
    void ask(const QString& text, const QString& path)
    {
        if (path.isEmpty()) {
            m_reader->parse(text, callback(QStringLiteral("document")));
            return;
        }
        if (!text.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        }
        m_reader->parseFile(path, callback(QStringLiteral("document")));
    }

    int answerCount() { return m_engine->globalObject().property(QStringLiteral("answers")).property(QStringLiteral("length")).toInt(); }
    QJSValue answer(int index) { return m_engine->globalObject().property(QStringLiteral("answers")).property(quint32(index)); }

    std::unique_ptr<QJSEngine> m_engine;
    JsonReader* m_reader = nullptr;
};

void tst_JsonReader::init()
{
    m_engine = std::make_unique<QJSEngine>();
    m_engine->evaluate(QStringLiteral("var answers = []"));
    m_reader = new JsonReader;
    m_engine->newQObject(m_reader);
    QJSEngine::setObjectOwnership(m_reader, QJSEngine::CppOwnership);
}

void tst_JsonReader::cleanup()
{
    delete m_reader;
    m_reader = nullptr;
    m_engine.reset();
    // Reads left behind end before the next case.
    QThreadPool::globalInstance()->waitForDone();
}

void tst_JsonReader::largeDocumentComesLaterInDocumentOrder_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("text") << false;
    QTest::newRow("file") << true;
}

void tst_JsonReader::largeDocumentComesLaterInDocumentOrder()
{
    QFETCH(bool, fromFile);
    const int count = 10000;
    const QString text = levelText(count);
    QVERIFY(text.size() >= JsonReader::threadedSize());
    QTemporaryDir folder;
    ask(text, fromFile ? folder.filePath(QStringLiteral("level.json")) : QString());
    // Not read on the caller's thread: the answer comes by the event loop.
    QCOMPARE(answerCount(), 0);
    QCOMPARE(m_reader->pending(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(answerCount(), 1, 60000);
    QCOMPARE(m_reader->pending(), 0);
    QCOMPARE(answer(0).property(QStringLiteral("error")).toString(), QString());
    const QJSValue keys = m_engine->evaluate(QStringLiteral(
        "(function(level) { return Object.keys(level.entityData) })")).call({answer(0).property(QStringLiteral("value"))});
    QCOMPARE(keys.property(QStringLiteral("length")).toInt(), count);
    QCOMPARE(keys.property(0).toString(), QStringLiteral("entity%1").arg(count));
    QCOMPARE(keys.property(quint32(count - 1)).toString(), QStringLiteral("entity1"));
    const QJSValue expected = m_engine->evaluate(QStringLiteral("(function(t) { return JSON.stringify(JSON.parse(t)) })"))
                                  .call({text});
    const QJSValue read = m_engine->evaluate(QStringLiteral("(function(v) { return JSON.stringify(v) })"))
                              .call({answer(0).property(QStringLiteral("value"))});
    QCOMPARE(read.toString(), expected.toString());
}

void tst_JsonReader::smallDocumentComesAtOnce()
{
    m_reader->parse(QStringLiteral(R"({"b": 1, "a": [2]})"), callback(QStringLiteral("small")));
    QCOMPARE(answerCount(), 1);
    QCOMPARE(m_reader->pending(), 0);
    QCOMPARE(m_engine->evaluate(QStringLiteral("JSON.stringify(answers[0].value)")).toString(),
             QStringLiteral(R"({"b":1,"a":[2]})"));
}

void tst_JsonReader::answersInTheOrderAsked()
{
    m_reader->parse(levelText(10000), callback(QStringLiteral("large")));
    m_reader->parse(QStringLiteral("[1]"), callback(QStringLiteral("small")));
    // The small one waits for the large one asked for before it.
    QCOMPARE(answerCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(answerCount(), 2, 60000);
    QCOMPARE(answer(0).property(QStringLiteral("tag")).toString(), QStringLiteral("large"));
    QCOMPARE(answer(1).property(QStringLiteral("tag")).toString(), QStringLiteral("small"));
    // With nothing waiting, a small one is answered at once again.
    m_reader->parse(QStringLiteral("2"), callback(QStringLiteral("after")));
    QCOMPARE(answerCount(), 3);
}

void tst_JsonReader::brokenDocumentIsReported_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromFile");
    const QString large = levelText(10000);
    QTest::newRow("large, cut off") << large.left(large.size() - 3) << false;
    QTest::newRow("large, cut off, file") << large.left(large.size() - 3) << true;
    QTest::newRow("small") << QStringLiteral("{'a': 1}") << false;
    QTest::newRow("missing file") << QString() << true;
}

void tst_JsonReader::brokenDocumentIsReported()
{
    QFETCH(QString, text);
    QFETCH(bool, fromFile);
    QTemporaryDir folder;
    ask(text, fromFile ? folder.filePath(QStringLiteral("level.json")) : QString());
    QTRY_COMPARE_WITH_TIMEOUT(answerCount(), 1, 60000);
    QVERIFY(answer(0).property(QStringLiteral("value")).isUndefined());
    QVERIFY(!answer(0).property(QStringLiteral("error")).toString().isEmpty());
}

void tst_JsonReader::answersAreDroppedWithTheReader()
{
    m_reader->parse(levelText(10000), callback(QStringLiteral("large")));
    delete m_reader;
    m_reader = nullptr;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(answerCount(), 0);
}

void tst_JsonReader::goneReaderDoesNotWaitForItsRead()
{
    QTemporaryDir folder;
    QQmlEngine engine;
    engine.setOfflineStoragePath(folder.path());
    const QString file = engine.offlineStorageDatabaseFilePath(QStringLiteral("levels")) + QStringLiteral(".sqlite");
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        writer.setDatabaseName(file);
        QVERIFY(writer.open());
        QSqlQuery query(writer);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE settings(setting TEXT UNIQUE, value TEXT)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO settings VALUES ('level', '[1]')")));
        // A writer holds the database: the read waits for it (up to SQLite's busy time).
        QVERIFY(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);

        auto* reader = new JsonReader;
        QQmlEngine::setContextForObject(reader, engine.rootContext());
        reader->parseStored(QStringLiteral("levels"), QStringLiteral("level"), QJSValue());
        delete reader;
        // Gone while its read still waits.
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 1);

        QVERIFY(query.exec(QStringLiteral("ROLLBACK")));
        QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, 30000);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
}

void tst_JsonReader::onlyRegularFilesAreRead()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("level.json"));
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    m_reader->parseFile(path, callback(QStringLiteral("fifo")));
    // At once: opening a FIFO would wait for a writer.
    QCOMPARE(answerCount(), 1);
    QVERIFY(answer(0).property(QStringLiteral("value")).isUndefined());
    QCOMPARE(answer(0).property(QStringLiteral("error")).toString(), QStringLiteral("the file cannot be read"));
}

QTEST_MAIN(tst_JsonReader)
#include "tst_jsonreader.moc"
