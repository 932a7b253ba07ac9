#pragma once

#include "app/store/pendingvalue.h"
#include "runtime/pendingwriter.h"

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class CacheWriterThread;
class QSqlDatabase;
class StoredRecordTexts;

// Keeps large values of records by id (the cached worklogs, the issue cache) in a
// `Storage` database, off the GUI thread: the GUI thread hands over one record's
// text per change, and a thread of its own, with its own connection, writes the
// whole values in the format `Storage` reads. Writes are coalesced, one transaction
// each, and finished when the application quits, when the object goes and on
// SIGTERM. Small values that must be stored at once (the running timers) are
// written on the GUI thread when the database is free; when it is not, they are
// kept in a file beside it at once and written by the writing thread after its
// current write, never waiting for it.
class CacheWriter : public QObject, public PendingWriter
{
    Q_OBJECT
    // The `Storage` database's name, as `Storage` derives it.
    Q_PROPERTY(QString databaseId READ databaseId WRITE setDatabaseId NOTIFY databaseIdChanged)

public:
    explicit CacheWriter(QObject* parent = nullptr);
    ~CacheWriter() override;

    QString databaseId() const override { return m_databaseId; }
    void setDatabaseId(const QString& databaseId);

    // The key's records become those read back from the database by the caller.
    void adopt(const QString& key, StoredRecordTexts records);
    Q_INVOKABLE void put(const QString& key, const QString& id, const QString& recordJson);
    Q_INVOKABLE void remove(const QString& key, const QString& id);
    // The key is written as its records are when the write comes; written() tells.
    Q_INVOKABLE void write(const QString& key);
    // The key's records go, and the key from the database, before this returns
    // (written() does not tell).
    Q_INVOKABLE void clear(const QString& key);
    // Returns once every change made before is written, and has told written().
    Q_INVOKABLE void flush() override;
    // The key's value becomes an object's JSON text, or goes when the text is empty:
    // written before this returns when the database is free, else kept in a file
    // beside it at once and written by the writing thread after the write under way;
    // written() tells either way, in the order of the key's writes.
    Q_INVOKABLE void writeValue(const QString& key, const QString& json);
    // Calls back once every writeValue() of the key asked for before is kept, in the
    // database or beside it (or refused); at once when none is waiting. A clear() of
    // the key drops the call.
    Q_INVOKABLE void whenWritten(const QString& key, const QJSValue& callback);
    // A value of the key a program ended before its write left beside the database
    // is written into it before this returns.
    Q_INVOKABLE void restorePending(const QString& key);

signals:
    void databaseIdChanged();
    // After each write of a key, in the order the writes were asked for.
    void written(const QString& key, bool success);

private:
    enum class AtOnce { Written, Busy, Refused };

    CacheWriterThread* writerThread();
    void finishWrites();
    void deliverResults();
    AtOnce writeAtOnce(const QString& key, const QByteArray& text);
    QSqlDatabase atOnceConnection();
    void closeConnection();
    void forget(const QString& key);
    // The key's files beside the database; the reference lasts until another key is added.
    PendingValue& pendingValue(const QString& key);
    void handOver(const QString& key, const QByteArray& text);

    QString m_databaseId;
    CacheWriterThread* m_thread = nullptr;
    // The GUI thread's own connection for writes at once, opened on the first.
    QString m_connectionName;
    // Whether its commits wait for no disk, the writing thread syncing them.
    bool m_syncedByThread = false;
    // writeValue() writes handed to the writing thread and not yet told, by key, and
    // the calls waiting for them.
    QHash<QString, int> m_handedOver;
    QHash<QString, QList<QJSValue>> m_waiting;
    // Handed-over keys whose newest value is kept beside the database.
    QSet<QString> m_keptBeside;
    QHash<QString, PendingValue> m_pendingValues;
};
