#pragma once

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QVariantList>
#include <QVector>

// The game network client's offline queue on disk: one row per write request (its
// JSON text) in the table "offlineSendingQueue" of the client's user store, so that
// adding or removing a request costs the same at any queue length. The rows are
// written on a thread of their own, in the order asked, many changes in one
// transaction; pendingWrites counts the changes not yet on disk.
class GameNetworkOfflineQueue : public QObject
{
    Q_OBJECT
    // The name of the local storage database that holds the queue.
    Q_PROPERTY(QString databaseName READ databaseName WRITE setDatabaseName NOTIFY databaseNameChanged)
    Q_PROPERTY(int pendingWrites READ pendingWrites NOTIFY pendingWritesChanged)
    // The highest id whose row has been written (or failed to be, with a warning): ids
    // are written in their order.
    Q_PROPERTY(int writtenUpTo READ writtenUpTo NOTIFY pendingWritesChanged)

public:
    explicit GameNetworkOfflineQueue(QObject* parent = nullptr);
    ~GameNetworkOfflineQueue() override;

    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name);
    int pendingWrites() const { return m_pendingWrites; }
    int writtenUpTo() const { return m_writtenUpTo; }

    // Adds the requests of an older queue (JSON texts) after the stored ones, then
    // returns every stored request, oldest first, as {id, request (JSON text)}. Called
    // once at start, before anything else; it waits for the disk.
    Q_INVOKABLE QVariantList load(const QStringList& olderRequests = QStringList());
    // Stores a request (its JSON text) at the end; returns its id.
    Q_INVOKABLE int append(const QString& request);
    Q_INVOKABLE void remove(int id);
    Q_INVOKABLE void clear();

signals:
    void databaseNameChanged();
    void pendingWritesChanged();

private:
    struct Change
    {
        int id; // 0: every row
        QString request; // empty: the row goes
    };

    void schedule(const Change& change);
    void writeChanges();
    bool findFile();
    bool open();

    QString m_databaseName;
    QString m_filePath;
    QString m_connectionName;
    int m_nextId = 1;
    int m_pendingWrites = 0;
    int m_writtenUpTo = 0;
    QMutex m_mutex;
    QVector<Change> m_changes; // asked for, not yet taken by the writing thread
    QThreadPool m_thread;
};
