/*
 * Parses JSON text, files and values stored in the QML offline storage database, and hands each
 * result to a script callback in the order the requests were made. Small inputs are parsed at
 * once. Large ones, and every stored value, are loaded on the thread pool, and the script value of
 * a large document is built in timed steps between event loop turns. State shared with worker
 * threads lives in Shared, whose mutex and reader pointer let a worker post its result only while
 * the reader exists.
 */
#include "runtime/jsonreader.h"

#include "runtime/gamenetwork/gamenetworkreply.h"
#include "runtime/mipsofileutils.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>
#include <QScopedValueRollback>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>

#include <limits>

namespace {

OrderedJson readFile(const QString& file, const std::atomic_bool& abandoned)
{
    const QString path = MipsoFileUtils::readablePath(file);
    QFile input(path);
    // A path that is not a readable file fails here without being opened; Text mode turns CRLF
    // line endings into plain newlines.
    if (!MipsoFileUtils::isReadableFile(path) || !input.open(QIODevice::ReadOnly | QIODevice::Text))
        return OrderedJson::failed(QStringLiteral("the file cannot be read"));
    return OrderedJson::parse(QString::fromUtf8(input.readAll()), &abandoned);
}

// On the reading thread, through a connection of its own made for the read (a read that
// was abandoned may still be running beside a later one).
OrderedJson readStored(const QString& file, const QString& key, const std::atomic_bool& abandoned)
{
    static std::atomic<quint64> reads = 0;
    // Connection names must be unique, so the counter gives each read a connection name of its
    // own.
    const QString connection = QStringLiteral("json-reader-%1").arg(++reads);
    QString text;
    QString error;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(file);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // An empty path, which is given when the reader has no QML engine, or a missing file fails
        // without opening the database.
        if (file.isEmpty() || !QFileInfo::exists(file) || !database.open()) {
            error = QStringLiteral("the database cannot be opened");
        } else {
            QSqlQuery query(database);
            query.prepare(QStringLiteral("SELECT value FROM settings WHERE setting=?"));
            query.addBindValue(key);
            if (!query.exec())
                error = query.lastError().text();
            else if (!query.next() || query.value(0).isNull())
                error = QStringLiteral("no value is stored");
            else
                text = query.value(0).toString();
        }
        database.close();
    }
    // Runs only after the block has destroyed every handle on the connection, as removeDatabase
    // requires.
    QSqlDatabase::removeDatabase(connection);
    return error.isEmpty() ? OrderedJson::parse(text, &abandoned) : OrderedJson::failed(error);
}

} // namespace

JsonReader::JsonReader(QObject* parent)
    : QObject(parent), m_shared(std::make_shared<Shared>())
{
    m_shared->reader = this;
}

JsonReader::~JsonReader()
{
    // Reads still running stop at their next step; none posts to this object any more,
    // and what they posted already goes with it.
    m_shared->abandoned = true;
    const QMutexLocker lock(&m_shared->mutex);
    m_shared->reader = nullptr;
}

int JsonReader::threadedSize()
{
    return int(GameNetworkReply::kThreadedSize);
}

void JsonReader::parse(const QString& text, const QJSValue& callback)
{
    enqueue(text.size() >= threadedSize(),
            [text](const std::atomic_bool& abandoned) { return OrderedJson::parse(text, &abandoned); }, callback);
}

void JsonReader::parseFile(const QString& file, const QJSValue& callback)
{
    const QString path = MipsoFileUtils::readablePath(file);
    // An unreadable file is never large, so its failure is read and answered at once.
    const bool large = MipsoFileUtils::isReadableFile(path) && QFileInfo(path).size() >= threadedSize();
    enqueue(large, [file](const std::atomic_bool& abandoned) { return readFile(file, abandoned); }, callback);
}

void JsonReader::parseStored(const QString& databaseName, const QString& key, const QJSValue& callback)
{
    const QQmlEngine* engine = qmlEngine(this);
    const QString file = engine ? engine->offlineStorageDatabaseFilePath(databaseName) + QStringLiteral(".sqlite")
                                : QString();
    enqueue(true, [file, key](const std::atomic_bool& abandoned) { return readStored(file, key, abandoned); },
            callback);
}

template<typename Load>
void JsonReader::enqueue(bool large, Load load, const QJSValue& callback)
{
    m_documents.push_back({callback, large, nullptr, nullptr});
    if (!large) {
        // A small load runs now, and answerRead may call its callback before enqueue returns,
        // unless an earlier document is still pending.
        m_documents.back().read = std::make_shared<const OrderedJson>(load(m_shared->abandoned));
        answerRead();
        return;
    }
    // Elements of a deque stay where they are while others are added and removed.
    Document* document = &m_documents.back();
    QThreadPool::globalInstance()->start([shared = m_shared, document, load] {
        auto read = std::make_shared<const OrderedJson>(load(shared->abandoned));
        const QMutexLocker lock(&shared->mutex);
        if (!shared->reader)
            return;
        QMetaObject::invokeMethod(shared->reader, [reader = shared->reader, document, read] {
            document->read = read;
            reader->answerRead();
        }, Qt::QueuedConnection);
    });
}

void JsonReader::answerRead()
{
    // A callback that starts another small read re-enters here; the outer loop then picks that
    // document up instead.
    if (m_answering)
        return;
    QScopedValueRollback<bool> answering(m_answering, true);
    QElapsedTimer clock;
    clock.start();
    // Only the front document is answered, so a finished read waits behind any earlier one that is
    // still loading.
    while (!m_documents.empty() && m_documents.front().read) {
        Document& next = m_documents.front();
        QJSValue value;
        QString error;
        QJSEngine* engine = qjsEngine(this);
        // Without an engine, a valid read is answered with undefined and an empty error.
        if (!next.read->isValid()) {
            error = next.read->error();
        } else if (engine) {
            // The builder is kept in the document, so the next step resumes where the last one ran
            // out of time. Small documents get an unlimited budget and finish in one call.
            if (!next.builder)
                next.builder = std::make_unique<OrderedJsonScriptBuilder>(engine, *next.read);
            if (!next.builder->build(clock, next.large ? kStepNs : std::numeric_limits<qint64>::max())) {
                scheduleStep();
                return;
            }
            value = next.builder->value();
        }
        const QJSValue callback = next.callback;
        // The document is removed before the call, so nothing the callback does can see it or
        // answer it again.
        m_documents.pop_front();
        const QJSValue result = callback.call({value, error});
        if (result.isError())
            qWarning().noquote() << "JsonReader: the callback failed:" << result.toString();
    }
}

void JsonReader::scheduleStep()
{
    // One queued step is enough, however many times a step is asked for.
    if (m_stepPending)
        return;
    m_stepPending = true;
    // Frames and input go on between the steps.
    QMetaObject::invokeMethod(this, [this] {
        m_stepPending = false;
        answerRead();
    }, Qt::QueuedConnection);
}
