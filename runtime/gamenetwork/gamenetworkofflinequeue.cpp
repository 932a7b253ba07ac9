/*
 * Keeps the offline queue in an SQLite file, using a one-thread pool whose thread never expires,
 * because the named connection belongs to the thread that opened it. load() blocks once for the
 * stored rows and sets the id counters. append, remove and clear become Change entries collected
 * under m_mutex, and one writing task stores all collected entries in a single transaction. A
 * queued call back to this object's thread then lowers pendingWrites and raises writtenUpTo.
 */
#include "runtime/gamenetwork/gamenetworkofflinequeue.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <future>

namespace {

const QString createTable = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS offlineSendingQueue(id INTEGER PRIMARY KEY, request TEXT NOT NULL)");

} // namespace

GameNetworkOfflineQueue::GameNetworkOfflineQueue(QObject* parent)
    : QObject(parent)
    , m_connectionName(QStringLiteral("gamenetwork-offline-queue-%1").arg(quintptr(this)))
{
    // One thread that stays: a database connection belongs to the thread that opened it.
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
}

GameNetworkOfflineQueue::~GameNetworkOfflineQueue()
{
    const QString name = m_connectionName;
    // Closing and removing run on the pool's thread, which opened the connection; waitForDone
    // keeps the object alive until they finish.
    m_thread.start([name] {
        if (QSqlDatabase::contains(name)) {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    });
    m_thread.waitForDone();
}

void GameNetworkOfflineQueue::setDatabaseName(const QString& name)
{
    if (m_databaseName == name)
        return;
    m_databaseName = name;
    emit databaseNameChanged();
}

QVariantList GameNetworkOfflineQueue::load(const QStringList& olderRequests)
{
    // Without a file path nothing is read, and the id counters keep their values.
    if (!findFile())
        return {};
    std::promise<QVariantList> loaded;
    // `loaded` lives on this stack; get() below waits for set_value, so the task is done with it
    // before this frame ends.
    m_thread.start([this, &loaded, olderRequests] {
        QVariantList rows;
        if (open()) {
            QSqlDatabase database = QSqlDatabase::database(m_connectionName);
            database.transaction();
            QSqlQuery query(database);
            query.prepare(QStringLiteral("INSERT INTO offlineSendingQueue(request) VALUES (?)"));
            for (const QString& request : olderRequests) {
                query.addBindValue(request);
                query.exec();
            }
            // Inserting without an id into an INTEGER PRIMARY KEY gives each older request an id
            // above the stored ones, so these requests come after the stored ones in ORDER BY id.
            if (!database.commit())
                qWarning("GameNetworkOfflineQueue: the older queue could not be moved over");
            QSqlQuery select(QStringLiteral("SELECT id, request FROM offlineSendingQueue ORDER BY id"), database);
            while (select.next()) {
                rows.append(QVariantMap{{QStringLiteral("id"), select.value(0).toInt()},
                                        {QStringLiteral("request"), select.value(1).toString()}});
            }
        }
        loaded.set_value(rows);
    });
    const QVariantList rows = loaded.get_future().get();
    // Rows with ids 3, 7 and 9 give writtenUpTo 9 and a next append id of 10; an empty table gives
    // 0 and 1.
    m_writtenUpTo = rows.isEmpty() ? 0 : rows.constLast().toMap().value(QStringLiteral("id")).toInt();
    m_nextId = m_writtenUpTo + 1;
    emit pendingWritesChanged();
    return rows;
}

int GameNetworkOfflineQueue::append(const QString& request)
{
    const int id = m_nextId++;
    schedule({id, request});
    return id;
}

void GameNetworkOfflineQueue::remove(int id)
{
    schedule({id, QString()});
}

void GameNetworkOfflineQueue::clear()
{
    // Id 0 stands for every row; append's ids start at 1, so 0 never names a single row.
    schedule({0, QString()});
}

void GameNetworkOfflineQueue::schedule(const Change& change)
{
    bool first;
    {
        QMutexLocker lock(&m_mutex);
        // Only the change that finds the list empty starts a task; a task already queued takes the
        // rest when it swaps the list out.
        first = m_changes.isEmpty();
        m_changes.append(change);
    }
    // The path is resolved here, on the object's thread where qmlEngine is looked up, before the
    // task reads m_filePath.
    findFile();
    ++m_pendingWrites;
    emit pendingWritesChanged();
    // One writing task takes every change asked for until it runs.
    if (first)
        m_thread.start([this] { writeChanges(); });
}

void GameNetworkOfflineQueue::writeChanges()
{
    QVector<Change> changes;
    {
        QMutexLocker lock(&m_mutex);
        changes.swap(m_changes);
    }
    if (open()) {
        QSqlDatabase database = QSqlDatabase::database(m_connectionName);
        database.transaction();
        QSqlQuery insert(database);
        insert.prepare(QStringLiteral("INSERT OR REPLACE INTO offlineSendingQueue(id, request) VALUES (?, ?)"));
        QSqlQuery removal(database);
        removal.prepare(QStringLiteral("DELETE FROM offlineSendingQueue WHERE id = ?"));
        QSqlQuery removeAll(database);
        // Changes are applied in the order asked: a clear removes only the rows appended before
        // it, and a remove that follows an append of the same id deletes that row.
        for (const Change& change : std::as_const(changes)) {
            if (change.id == 0) {
                removeAll.exec(QStringLiteral("DELETE FROM offlineSendingQueue"));
            } else if (change.request.isEmpty()) {
                removal.addBindValue(change.id);
                removal.exec();
            } else {
                insert.addBindValue(change.id);
                insert.addBindValue(change.request);
                insert.exec();
            }
        }
        if (!database.commit())
            qWarning("GameNetworkOfflineQueue: %lld changes of the offline queue could not be stored: %s",
                     qlonglong(changes.size()), qPrintable(database.lastError().text()));
    }
    // These counts are made even when opening or committing failed, so pendingWrites still returns
    // to zero and writtenUpTo includes the ids that failed.
    int lastAppended = 0;
    for (const Change& change : std::as_const(changes)) {
        if (!change.request.isEmpty())
            lastAppended = change.id;
    }
    const int written = changes.size();
    // Posted to the object's thread, where the properties are read, rather than changed from the
    // writing thread.
    QMetaObject::invokeMethod(this, [this, written, lastAppended] {
        m_pendingWrites -= written;
        m_writtenUpTo = qMax(m_writtenUpTo, lastAppended);
        emit pendingWritesChanged();
    }, Qt::QueuedConnection);
}

// The database file of the local storage, found on this thread before the writing
// thread needs it.
bool GameNetworkOfflineQueue::findFile()
{
    const QQmlEngine* engine = qmlEngine(this);
    if (m_filePath.isEmpty() && engine && !m_databaseName.isEmpty())
        m_filePath = engine->offlineStorageDatabaseFilePath(m_databaseName) + QStringLiteral(".sqlite");
    if (m_filePath.isEmpty())
        qWarning("GameNetworkOfflineQueue: no database to keep the queue in");
    return !m_filePath.isEmpty();
}

// On the writing thread: its connection to the database file, made once.
bool GameNetworkOfflineQueue::open()
{
    if (QSqlDatabase::contains(m_connectionName))
        return QSqlDatabase::database(m_connectionName).isOpen();
    if (m_filePath.isEmpty() || !QFileInfo::exists(m_filePath)) {
        qWarning("GameNetworkOfflineQueue: the database %s does not exist", qPrintable(m_databaseName));
        return false;
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    database.setDatabaseName(m_filePath);
    // After a failed open, the connection stays registered, so later calls take the early branch
    // and return its open state without retrying.
    if (!database.open() || !QSqlQuery(database).exec(createTable)) {
        qWarning("GameNetworkOfflineQueue: cannot open %s: %s", qPrintable(m_databaseName),
                 qPrintable(database.lastError().text()));
        return false;
    }
    return true;
}
