/*
 * Keeps per-key record texts on a worker thread and writes chosen keys to an SQL database over a
 * connection that only that thread uses. Each public call wraps its arguments in a Change and
 * appends it to m_queue under m_mutex, and the first call starts the thread. run() takes the whole
 * queue at once and applies it in order to m_values and a Batch. It then writes the batch's keys
 * and checkpoints when asked. Outcomes gather in m_results under the same mutex for takeResults(),
 * while flush() and finish() wait on m_idle and on the thread's end.
 */
#include "app/store/cachewriterthread.h"

#include "app/store/storedvalue.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <utility>

namespace {

// Values below this are written in a transaction of their own before larger ones.
constexpr int smallValueBytes = 64 * 1024;

} // namespace

// The UUID makes the connection name unique to each instance, so two writers never share one named
// Qt connection.
CacheWriterThread::CacheWriterThread(const QString& databaseFile, QObject* parent)
    : QThread(parent)
    , m_databaseFile(databaseFile)
    , m_connectionName(QStringLiteral("cachewriter-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

// Finishing first drains the queue and joins the thread, because a QThread must not be destroyed
// while it runs.
CacheWriterThread::~CacheWriterThread()
{
    finish();
}

void CacheWriterThread::adopt(const QString& key)
{
    enqueue({Change::Adopt, key, {}, {}});
}

void CacheWriterThread::adopt(const QString& key, StoredRecordTexts records)
{
    enqueue({Change::AdoptRecords, key, {}, {}, std::move(records)});
}

void CacheWriterThread::replace(const QString& key, const QByteArray& json)
{
    enqueue({Change::Replace, key, {}, json});
}

void CacheWriterThread::drop(const QString& key)
{
    enqueue({Change::Drop, key, {}, {}});
}

void CacheWriterThread::put(const QString& key, const QString& id, const QByteArray& recordJson)
{
    enqueue({Change::Put, key, id, recordJson});
}

void CacheWriterThread::remove(const QString& key, const QString& id)
{
    enqueue({Change::Remove, key, id, {}});
}

void CacheWriterThread::write(const QString& key)
{
    enqueue({Change::Write, key, {}, {}});
}

void CacheWriterThread::clear(const QString& key)
{
    enqueue({Change::Clear, key, {}, {}});
}

void CacheWriterThread::makeDurable()
{
    enqueue({Change::Durable, {}, {}, {}});
}

void CacheWriterThread::enqueue(Change change)
{
    QMutexLocker locker(&m_mutex);
    // Changes that arrive once finish() has begun are silently dropped, so the thread is never
    // restarted.
    if (m_finishing)
        return;
    m_queue.append(std::move(change));
    m_changed.wakeOne();
    if (!isRunning())
        start();
}

// Waits across successive batches, because run() clears m_busy after each batch but wakes m_idle
// only when the queue is empty; returns at once if the thread never started.
void CacheWriterThread::flush()
{
    QMutexLocker locker(&m_mutex);
    while (isRunning() && (m_busy || !m_queue.isEmpty()))
        m_idle.wait(&m_mutex);
}

void CacheWriterThread::finish()
{
    {
        QMutexLocker locker(&m_mutex);
        m_finishing = true;
        m_changed.wakeOne();
    }
    // run() leaves its loop only when the queue is empty, so everything queued before finish() is
    // written before wait() returns.
    wait();
}

void CacheWriterThread::run()
{
    while (true) {
        QList<Change> changes;
        {
            QMutexLocker locker(&m_mutex);
            while (m_queue.isEmpty() && !m_finishing)
                m_changed.wait(&m_mutex);
            if (m_queue.isEmpty())
                break;
            // Every queued change is taken at once, so changes queued during the write below wait
            // for the next batch, where repeated writes of a key coalesce.
            changes.swap(m_queue);
            m_busy = true;
        }
        Batch batch;
        for (const Change& change : std::as_const(changes))
            apply(change, batch);
        if (!batch.keys.isEmpty())
            writeKeys(batch);
        if (batch.durable)
            checkpoint();
        QMutexLocker locker(&m_mutex);
        m_busy = false;
        if (m_queue.isEmpty())
            m_idle.wakeAll();
    }
    // The connection is closed and removed on the thread that opened it, after the temporary
    // handle has gone.
    if (m_opened) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    QMutexLocker locker(&m_mutex);
    m_idle.wakeAll();
}

void CacheWriterThread::apply(const Change& change, Batch& batch)
{
    switch (change.kind) {
    case Change::Adopt:
        // The stored text is read synchronously here; a missing row or a failed read gives an
        // empty text.
        m_values[change.key].adopt(storedText(change.key));
        break;
    case Change::AdoptRecords:
        m_values[change.key] = change.records;
        break;
    case Change::Replace:
        if (!m_values[change.key].adopt(change.text))
            qWarning() << "CacheWriter: not an object of records for" << change.key;
        break;
    case Change::Drop:
        m_values.remove(change.key);
        break;
    case Change::Put:
        // Indexing with [] creates an empty value for an unknown key, so a put or remove on it
        // starts from no records.
        m_values[change.key].put(change.id, change.text);
        break;
    case Change::Remove:
        m_values[change.key].remove(change.id);
        break;
    case Change::Write:
        // Each key is written once per batch, in the order it was first asked for, and a write
        // after a clear makes it reported again; write(k), put, write(k) gives one result with
        // writes 2.
        if (!batch.keys.contains(change.key))
            batch.keys.append(change.key);
        batch.unreported.removeOne(change.key);
        batch.writes[change.key] += 1;
        break;
    case Change::Clear:
        // The cleared key is written with an empty text, and its result is withheld unless a later
        // write in the same batch asks for it.
        m_values.remove(change.key);
        if (!batch.keys.contains(change.key))
            batch.keys.append(change.key);
        if (!batch.unreported.contains(change.key))
            batch.unreported.append(change.key);
        break;
    case Change::Durable:
        batch.durable = true;
        break;
    }
}

// m_opened is set before trying, so a failed open is warned about once and never retried; later
// calls see a closed connection and return false.
bool CacheWriterThread::openDatabase()
{
    if (m_opened)
        return QSqlDatabase::database(m_connectionName, false).isOpen();
    m_opened = true;
    if (!StoredValue::open(m_connectionName, m_databaseFile)) {
        qWarning() << "CacheWriter: cannot open the store:" << QSqlDatabase::database(m_connectionName, false).lastError().text();
        return false;
    }
    return true;
}

QByteArray CacheWriterThread::storedText(const QString& key)
{
    if (!openDatabase())
        return {};
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(QStringLiteral("SELECT CAST(value AS BLOB) FROM settings WHERE setting=?"));
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return {};
    return query.value(0).toByteArray();
}

void CacheWriterThread::writeKeys(const Batch& batch)
{
    // The texts are made before a transaction opens: the database is locked no
    // longer than the write itself takes.
    QStringList small, large;
    QHash<QString, QByteArray> texts;
    for (const QString& key : batch.keys) {
        const auto found = m_values.constFind(key);
        // Dropped and cleared keys get an empty text and so fall in the small group; a 65535-byte
        // text is small and a 65536-byte text is large.
        const bool removed = found == m_values.constEnd() || batch.unreported.contains(key);
        const QByteArray text = removed ? QByteArray() : found->toJson();
        (text.size() < smallValueBytes ? small : large).append(key);
        texts.insert(key, text);
    }
    // Small values (the running timers) are not kept waiting behind large ones.
    for (const QStringList& keys : {small, large}) {
        // Each group commits on its own, so a failure among the large values does not undo small
        // ones already committed.
        if (!keys.isEmpty())
            writeTransaction(batch, keys, texts);
    }
}

void CacheWriterThread::writeTransaction(const Batch& batch, const QStringList& keys, const QHash<QString, QByteArray>& texts)
{
    bool success = openDatabase();
    QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
    // Each step runs only if the step before it succeeded; the first store that fails stops the
    // loop, and the transaction is rolled back.
    success = success && database.transaction();
    for (int index = 0; success && index < keys.size(); ++index) {
        QSqlError error;
        success = StoredValue::store(database, keys.at(index), texts.value(keys.at(index)), &error);
        if (!success)
            qWarning().noquote() << "CacheWriter: the store refused" << keys.at(index) << ":" << error.text();
    }
    if (success)
        success = database.commit();
    else if (database.isOpen())
        database.rollback();
    QMutexLocker locker(&m_mutex);
    for (const QString& key : keys) {
        // Every key of the group gets the same outcome, because the group commits or rolls back as
        // a whole.
        if (!batch.unreported.contains(key))
            m_results.append({key, success, batch.writes.value(key)});
    }
    // The lock is released before emitting, so a directly connected slot can call takeResults()
    // without deadlocking on m_mutex.
    locker.unlock();
    emit resultsReady();
}

// Syncs the log and copies what it can into the database, waiting for no other
// connection.
void CacheWriterThread::checkpoint()
{
    if (openDatabase())
        QSqlQuery(QSqlDatabase::database(m_connectionName, false)).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}

QList<CacheWriterThread::Result> CacheWriterThread::takeResults()
{
    QMutexLocker locker(&m_mutex);
    // The list is left empty, so each result is handed out only once.
    return std::exchange(m_results, {});
}
