#pragma once

#include "app/store/storedrecordtexts.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

// The thread that keeps values of records by id in a `Storage` database, on a
// connection of its own. Changes are queued from any thread and applied in order;
// the keys asked to be written since the last write are written together, in one
// transaction, so that changes that come while one write runs are coalesced into
// the next. A write that fails leaves the stored values as they were.
class CacheWriterThread : public QThread
{
    Q_OBJECT

public:
    explicit CacheWriterThread(const QString& databaseFile, QObject* parent = nullptr);
    ~CacheWriterThread() override;

    // Takes the key's records from the database as they are stored now.
    void adopt(const QString& key);
    // Takes records the caller read back from the database (or kept of them).
    void adopt(const QString& key, StoredRecordTexts records);
    // Replaces the key's records by those of an object text.
    void replace(const QString& key, const QByteArray& json);
    // Drops the key's records: its next write removes it from the database.
    void drop(const QString& key);
    void put(const QString& key, const QString& id, const QByteArray& recordJson);
    void remove(const QString& key, const QString& id);
    // Asks for the key to be written as its records are then.
    void write(const QString& key);
    // Drops the key's records and removes it from the database (not reported).
    void clear(const QString& key);
    // What other connections committed without waiting for the disk reaches it.
    void makeDurable();
    // Returns once everything queued before has been applied and written.
    void flush();
    // Writes what is queued and ends the thread.
    void finish();

    struct Result
    {
        QString key;
        bool success;
        // How many writes of the key asked for this one stands for (they coalesce).
        int writes;
    };
    // The outcomes of the writes since the last call, in the order written: writes
    // asked for together are written small values first, each group in one transaction.
    QList<Result> takeResults();

signals:
    // From the writing thread, when takeResults() has something new.
    void resultsReady();

protected:
    void run() override;

private:
    struct Change
    {
        enum Kind { Adopt, AdoptRecords, Replace, Drop, Put, Remove, Write, Clear, Durable } kind;
        QString key;
        QString id;
        QByteArray text;
        StoredRecordTexts records;
    };

    // The keys to write together. Those cleared and not asked to be written since
    // are removed from the database, and not reported.
    struct Batch
    {
        QStringList keys;
        QStringList unreported;
        QHash<QString, int> writes;
        bool durable = false;
    };

    void enqueue(Change change);
    void apply(const Change& change, Batch& batch);
    bool openDatabase();
    QByteArray storedText(const QString& key);
    void writeKeys(const Batch& batch);
    void checkpoint();
    void writeTransaction(const Batch& batch, const QStringList& keys, const QHash<QString, QByteArray>& texts);

    const QString m_databaseFile;
    const QString m_connectionName;
    QMutex m_mutex;
    QWaitCondition m_changed;
    QWaitCondition m_idle;
    QList<Change> m_queue;
    bool m_busy = false;
    bool m_finishing = false;
    QList<Result> m_results;

    // The writing thread's own.
    QHash<QString, StoredRecordTexts> m_values;
    bool m_opened = false;
};
