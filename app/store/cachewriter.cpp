#include "cachewriter.h"

#include "cachewriterthread.h"
#include "pendingvalue.h"
#include "pendingwrites.h"
#include "storedvalue.h"
#include "terminationflush.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

CacheWriter::CacheWriter(QObject* parent)
    : QObject(parent)
{
    PendingWrites::add(this);
    TerminationFlush::install();
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &CacheWriter::flush);
}

CacheWriter::~CacheWriter()
{
    PendingWrites::remove(this);
    delete m_thread;
    closeConnection();
}

void CacheWriter::setDatabaseId(const QString& databaseId)
{
    if (m_databaseId == databaseId)
        return;
    m_databaseId = databaseId;
    // Changes made so far belong to the database they were made for.
    delete m_thread;
    m_thread = nullptr;
    closeConnection();
    m_handedOver.clear();
    m_waiting.clear();
    m_keptBeside.clear();
    emit databaseIdChanged();
}

CacheWriterThread* CacheWriter::writerThread()
{
    if (m_thread)
        return m_thread;
    m_thread = new CacheWriterThread(StoredValue::databaseFile(this, m_databaseId));
    connect(m_thread, &CacheWriterThread::resultsReady, this, &CacheWriter::deliverResults, Qt::QueuedConnection);
    return m_thread;
}

void CacheWriter::adopt(const QString& key, StoredRecordTexts records)
{
    writerThread()->adopt(key, std::move(records));
}

void CacheWriter::put(const QString& key, const QString& id, const QString& recordJson)
{
    writerThread()->put(key, id, recordJson.toUtf8());
}

void CacheWriter::remove(const QString& key, const QString& id)
{
    writerThread()->remove(key, id);
}

void CacheWriter::write(const QString& key)
{
    writerThread()->write(key);
}

void CacheWriter::clear(const QString& key)
{
    writerThread()->clear(key);
    m_thread->flush();
    deliverResults();
    forget(key);
}

void CacheWriter::flush()
{
    if (!m_thread)
        return;
    m_thread->flush();
    deliverResults();
}

void CacheWriter::deliverResults()
{
    if (!m_thread)
        return;
    const QList<CacheWriterThread::Result> results = m_thread->takeResults();
    for (const CacheWriterThread::Result& result : results) {
        emit written(result.key, result.success);
        const auto handedOver = m_handedOver.find(result.key);
        if (handedOver == m_handedOver.end() || (handedOver.value() -= result.writes) > 0)
            continue;
        m_handedOver.erase(handedOver);
        if (result.success) {
            PendingValue::remove(pendingPath(result.key));
            m_keptBeside.remove(result.key);
        }
        const QList<QJSValue> callbacks = m_waiting.take(result.key);
        for (QJSValue callback : callbacks)
            callback.call();
    }
}

void CacheWriter::writeValue(const QString& key, const QString& json)
{
    const QByteArray text = json.isEmpty() ? QByteArray() : json.toUtf8();
    // A write at once must not overtake one handed over before.
    const AtOnce atOnce = m_handedOver.contains(key) ? AtOnce::Busy : writeAtOnce(key, text);
    if (atOnce == AtOnce::Written) {
        // A value left beside after a failed write is older than this one.
        if (m_keptBeside.remove(key))
            PendingValue::remove(pendingPath(key));
        emit written(key, true);
        return;
    }
    if (atOnce == AtOnce::Refused) {
        // Told after the outcome of the writes asked for before.
        flush();
        emit written(key, false);
        return;
    }
    // Kept at once beside the database, which is not waited for.
    if (PendingValue::save(pendingPath(key), text))
        m_keptBeside.insert(key);
    else
        m_keptBeside.remove(key);
    handOver(key, text);
}

void CacheWriter::handOver(const QString& key, const QByteArray& text)
{
    CacheWriterThread* thread = writerThread();
    if (text.isNull())
        thread->drop(key);
    else
        thread->replace(key, text);
    thread->write(key);
    m_handedOver[key] += 1;
}

void CacheWriter::whenWritten(const QString& key, const QJSValue& callback)
{
    if (m_handedOver.contains(key) && !m_keptBeside.contains(key))
        m_waiting[key].append(callback);
    else
        QJSValue(callback).call();
}

void CacheWriter::restorePending(const QString& key)
{
    const QString path = pendingPath(key);
    const std::optional<QByteArray> pending = PendingValue::read(path);
    if (!pending) {
        PendingValue::remove(path);
        return;
    }
    handOver(key, *pending);
    flush();
}

QString CacheWriter::pendingPath(const QString& key)
{
    return PendingValue::path(StoredValue::databaseFile(this, m_databaseId), key);
}

// Never waits for another connection that holds the database: the write is then
// handed to the writing thread, which waits its turn.
CacheWriter::AtOnce CacheWriter::writeAtOnce(const QString& key, const QByteArray& text)
{
    const QString file = StoredValue::databaseFile(this, m_databaseId);
    if (file.isEmpty())
        return AtOnce::Busy;
    if (m_connectionName.isEmpty()) {
        m_connectionName = QStringLiteral("cachewriter-now-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        StoredValue::open(m_connectionName, file, QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    }
    QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    if (!database.isOpen() || !database.transaction())
        return AtOnce::Busy;
    QSqlError error;
    const bool stored = StoredValue::store(database, key, text, &error);
    if (stored && database.commit())
        return AtOnce::Written;
    database.rollback();
    // A commit that failed says no more (busy or a full disk: the thread finds out);
    // SQLITE_BUSY and SQLITE_LOCKED from the statement are another connection writing.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    if (stored || code == 5 || code == 6)
        return AtOnce::Busy;
    qWarning().noquote() << "CacheWriter: the store refused" << key << ":" << error.text();
    return AtOnce::Refused;
}

void CacheWriter::closeConnection()
{
    if (m_connectionName.isEmpty())
        return;
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

// A cleared key's handed-over writes are gone and are not told; their calls are dropped.
void CacheWriter::forget(const QString& key)
{
    m_handedOver.remove(key);
    m_waiting.remove(key);
    m_keptBeside.remove(key);
    PendingValue::remove(pendingPath(key));
}
