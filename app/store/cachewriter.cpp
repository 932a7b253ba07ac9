#include "app/store/cachewriter.h"

#include "app/store/cachewriterthread.h"
#include "app/store/pendingvalue.h"
#include "runtime/pendingwrites.h"
#include "app/store/storedvalue.h"
#include "app/store/terminationflush.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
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
    finishWrites();
    closeConnection();
}

void CacheWriter::setDatabaseId(const QString& databaseId)
{
    if (m_databaseId == databaseId)
        return;
    m_databaseId = databaseId;
    // Changes made so far belong to the database they were made for.
    finishWrites();
    closeConnection();
    m_handedOver.clear();
    m_waiting.clear();
    m_keptBeside.clear();
    m_pendingValues.clear();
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

// Ends the writing thread after its writes. A value kept beside the database that is
// now in it goes too: left there, the next start would write it again over whatever
// the database holds by then.
void CacheWriter::finishWrites()
{
    if (!m_thread)
        return;
    m_thread->flush();
    QHash<QString, bool> lastOutcome;
    for (const CacheWriterThread::Result& result : m_thread->takeResults())
        lastOutcome[result.key] = result.success;
    for (const QString& key : std::as_const(m_keptBeside)) {
        if (lastOutcome.value(key))
            pendingValue(key).remove();
    }
    delete m_thread;
    m_thread = nullptr;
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
        if (result.success && m_keptBeside.remove(result.key))
            pendingValue(result.key).discard();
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
            pendingValue(key).discard();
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
    if (pendingValue(key).save(text))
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
    // Opened now, at the start, so that the first write at once does not wait for it.
    atOnceConnection();
    if (const std::optional<QByteArray> pending = pendingValue(key).read()) {
        m_keptBeside.insert(key);
        handOver(key, *pending);
        flush();
    }
    // Kept for the next start when the database refused it.
    if (!m_keptBeside.contains(key))
        pendingValue(key).remove();
}

PendingValue& CacheWriter::pendingValue(const QString& key)
{
    auto found = m_pendingValues.find(key);
    if (found == m_pendingValues.end())
        found = m_pendingValues.insert(key, PendingValue(StoredValue::databaseFile(this, m_databaseId), key));
    return found.value();
}

// Never waits for another connection that holds the database: the write is then
// handed to the writing thread, which waits its turn.
CacheWriter::AtOnce CacheWriter::writeAtOnce(const QString& key, const QByteArray& text)
{
    QSqlDatabase database = atOnceConnection();
    if (!database.isOpen() || !database.transaction())
        return AtOnce::Busy;
    QSqlError error;
    const bool stored = StoredValue::store(database, key, text, &error);
    if (stored && database.commit()) {
        if (m_syncedByThread)
            writerThread()->makeDurable();
        return AtOnce::Written;
    }
    database.rollback();
    // A commit that failed says no more (busy or a full disk: the thread finds out);
    // SQLITE_BUSY and SQLITE_LOCKED from the statement are another connection writing.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    if (stored || code == 5 || code == 6)
        return AtOnce::Busy;
    qWarning().noquote() << "CacheWriter: the store refused" << key << ":" << error.text();
    return AtOnce::Refused;
}

// Opened on first use; a database file is only known once the object belongs to an engine.
QSqlDatabase CacheWriter::atOnceConnection()
{
    if (m_connectionName.isEmpty()) {
        const QString file = StoredValue::databaseFile(this, m_databaseId);
        if (file.isEmpty())
            return {};
        m_connectionName = QStringLiteral("cachewriter-now-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        StoredValue::open(m_connectionName, file, QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    }
    QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    if (database.isOpen() && !m_syncedByThread && StoredValue::inWriteAheadLog(database)) {
        // Commits reach the log without waiting for the disk; the writing thread syncs
        // them. This connection never copies the log into the database, which must
        // only be done from a synced log.
        QSqlQuery(database).exec(QStringLiteral("PRAGMA synchronous=OFF"));
        QSqlQuery(database).exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
        m_syncedByThread = true;
    }
    return database;
}

void CacheWriter::closeConnection()
{
    if (m_connectionName.isEmpty())
        return;
    {
        QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
        // The last connection to close copies the log into the database: from a synced log.
        if (m_syncedByThread)
            QSqlQuery(database).exec(QStringLiteral("PRAGMA synchronous=FULL"));
        m_syncedByThread = false;
        database.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
}

// A cleared key's handed-over writes are gone and are not told; their calls are dropped.
void CacheWriter::forget(const QString& key)
{
    m_handedOver.remove(key);
    m_waiting.remove(key);
    m_keptBeside.remove(key);
    pendingValue(key).remove();
}
