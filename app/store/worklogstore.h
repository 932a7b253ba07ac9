#pragma once

#include "app/store/backgroundread.h"
#include "app/store/cachewriter.h"
#include "app/store/storedrecordtexts.h"
#include "app/store/worklogrowbuilder.h"

#include <QHash>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class IssueStore;
class QThread;
class WorklogRows;

// The cached worklogs by id. The stored worklog cache (the "savedWorklogs" value of a
// `Storage` database: one JSON object of worklog records by id) is read and checked
// on a thread of its own while the rest of the start goes on; records that are no
// usable worklog are left out and counted. Each record is kept as its JSON text, in
// the member order a script object gives, and as what its row shows. The rows of all
// records with the running timers (a full refresh) are made on a thread of their own.
class WorklogStore : public QObject
{
    Q_OBJECT
    // The `Storage` database's name, as `Storage` derives it.
    Q_PROPERTY(QString databaseId READ databaseId WRITE setDatabaseId NOTIFY databaseIdChanged)
    Q_PROPERTY(int count READ count)

public:
    explicit WorklogStore(QObject* parent = nullptr);
    ~WorklogStore() override;

    QString databaseId() const { return m_databaseId; }
    void setDatabaseId(const QString& databaseId);
    int count() const { return int(m_entries.size()); }

    // Starts reading the stored worklog cache.
    Q_INVOKABLE void restore();
    // Waits for the read asked for by restore() (reads at once when none was), makes
    // its usable worklogs the records and returns how many stored values were left
    // out (a value that is no object counts as one). The writer, when given, takes
    // the records kept, without reading them again.
    Q_INVOKABLE int takeRestored(CacheWriter* writer = nullptr);

    // The JSON text of the worklog under an id, as stored or put: "" when there is none.
    Q_INVOKABLE QString recordText(const QString& id) const;
    Q_INVOKABLE bool contains(const QString& id) const { return m_entries.contains(id); }
    // The ids in the member order of the stored worklog cache.
    Q_INVOKABLE QStringList ids() const { return m_texts.ids(); }
    // Puts a worklog under its id, with its JSON text when the caller has it; one
    // without an id is left out. Returns whether it was put.
    Q_INVOKABLE bool put(const QJsonObject& worklog, const QString& text = QString());
    Q_INVOKABLE bool remove(const QString& id);
    // The records become the objects of an object of worklogs by id.
    Q_INVOKABLE void replace(const QJsonObject& worklogs);
    Q_INVOKABLE void clear();

    // Starts making the rows of every worklog and of the running timers (records in
    // the order they came; a timer wins over a worklog of its id), newest first, with
    // the issues of `issues` and the translated "<b>%1</b> at %2". refreshed() tells
    // when they are ready; refreshes end in the order they were asked for. The row
    // order is made beside them for the day names given, when they are those taken with.
    Q_INVOKABLE void refresh(IssueStore* issues, const QJsonArray& timers, const QString& keyAtTime,
                             const QStringList& dayNames = {});
    // The rows of the oldest refresh not yet taken, as a script array of the row
    // objects the data layer's script makes of records (members in its order), made
    // here for the engine the store lives in; `order` starts again with them. Without
    // an order, or outside an engine, the refresh is dropped (undefined).
    Q_INVOKABLE QJSValue takeRefreshRows(WorklogRows* order, const QStringList& dayNames);

signals:
    void databaseIdChanged();
    void refreshed();

private:
    struct Entry
    {
        WorklogRowBuilder::Record record;
        StoredRecordTexts::Position position;
    };
    struct Restored;
    struct Refreshed;

    void putEntry(const QString& id, const QJsonObject& worklog, const QByteArray& text);
    void startRefresh();
    std::shared_ptr<Refreshed> takeRefreshed(WorklogRows* order, const QStringList& dayNames);
    void endRefresh();

    QString m_databaseId;
    StoredRecordTexts m_texts;
    QHash<QString, Entry> m_entries;
    BackgroundRead<Restored> m_restore;
    // One refresh runs at a time, each on a thread of its own; the others wait.
    std::unique_ptr<QThread> m_refreshing;
    QList<std::function<void()>> m_waitingRefreshes;
    QList<std::shared_ptr<Refreshed>> m_refreshes;
};
