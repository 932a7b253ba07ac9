/*
 * Holds the cached worklogs by id, both as JSON texts in m_texts and as row records in m_entries.
 * It fills them from the stored cache, which is read on a background thread, and builds full
 * refreshes on worker threads. restore() starts the read into a Restored, and takeRestored() waits
 * for it and moves its texts and entries in. refresh() snapshots the entries, timers and issues
 * into a queued job and a Refreshed held in m_refreshes. Jobs run one at a time, each on its own
 * QThread; each finish emits refreshed() and starts the next, and takeRefreshRows() hands the
 * oldest Refreshed to a WorklogRows and to script.
 */
#include "app/store/worklogstore.h"

#include "app/store/inparallel.h"
#include "app/store/issuestore.h"
#include "app/store/restoredrecords.h"
#include "app/store/storedvalue.h"
#include "app/store/storedworklog.h"
#include "app/store/worklogrows.h"

#include <QJsonDocument>
#include <QQmlEngine>
#include <QThread>

#include <algorithm>
#include <future>
#include <vector>

namespace {

const QString worklogsKey = QStringLiteral("savedWorklogs");

} // namespace

// What the reading thread leaves for the GUI thread.
struct WorklogStore::Restored : RestoredRecords
{
    QHash<QString, Entry> entries;

    void read(const QString& databaseFile)
    {
        // The last value of each id counts. Worklogs as the data layer writes them are
        // read from their texts; the others are parsed.
        RestoredRecords::read<WorklogRowBuilder::Record>(
            databaseFile, worklogsKey, &StoredWorklog::usable,
            [&](const QString& id, WorklogRowBuilder::Record* record) {
                // The texts know every id by now.
                if (entries.isEmpty())
                    entries.reserve(texts.count());
                // A null record drops any entry an earlier value of the id made, so the id's last
                // value decides.
                if (record)
                    entries.emplace(id, Entry{std::move(*record), texts.position(id)});
                else
                    entries.remove(id);
            },
            &StoredWorklog::read);
        // When the stored text is there but is no JSON object, no worklog is kept.
        if (!storedText.isEmpty() && !object) {
            qWarning("WorklogStore: the stored worklog cache is no JSON object; it is left out");
            entries.clear();
        }
    }
};

// The rows of one full refresh, made on the refreshing thread.
struct WorklogStore::Refreshed
{
    WorklogRowBuilder::Rows rows;
    std::vector<WorklogRows::Start> starts;
    // The row order's state of the rows, with the day names it was made for.
    std::shared_ptr<WorklogRows::State> order;
    QStringList dayNames;

    void make(const QHash<QString, Entry>& entries, const std::vector<WorklogRowBuilder::Record>& timers,
              const QList<IssueListModel::Record>& issueRecords, const QString& keyAtTime)
    {
        QHash<QString, WorklogRowBuilder::Issue> issues;
        issues.reserve(issueRecords.size());
        for (const IssueListModel::Record& issue : issueRecords)
            issues.insert(issue.id, WorklogRowBuilder::issue(issue.head));
        // The records in the member order of one object of worklogs and timers.
        std::vector<const Entry*> saved;
        saved.reserve(entries.size());
        for (const Entry& entry : entries)
            saved.push_back(&entry);
        // Sorting by position restores the member order of the stored cache.
        std::sort(saved.begin(), saved.end(), [](const Entry* a, const Entry* b) { return a->position < b->position; });
        QHash<QString, const WorklogRowBuilder::Record*> timerOfId;
        for (const WorklogRowBuilder::Record& timer : timers)
            timerOfId.insert(timer.id, &timer);
        std::vector<const WorklogRowBuilder::Record*> records;
        records.reserve(saved.size() + timers.size());
        for (const Entry* entry : saved)
            records.push_back(timerOfId.value(entry->record.id, &entry->record));
        // Timers with new ids follow the saved ones in the order they came.
        for (const WorklogRowBuilder::Record& timer : timers) {
            if (!entries.contains(timer.id))
                records.push_back(&timer);
        }
        // Stable, so rows with equal starts keep the order above, which prepared() needs as its
        // Place order; starts that could not be read are 0 and sort behind later ones.
        std::stable_sort(records.begin(), records.end(),
                         [](const WorklogRowBuilder::Record* a, const WorklogRowBuilder::Record* b) {
                             return a->time > b->time;
                         });
        starts.reserve(records.size());
        // Each day's offset is asked of the time zone here, once, for the threads below.
        UtcOffsets offsets;
        for (const WorklogRowBuilder::Record* record : records) {
            starts.push_back({record->id, record->time, record->seconds, record->issueId});
            // Called only to fill the cache, so that the builders and prepared() below only read
            // offsets while they share it.
            offsets.at(record->time);
        }
        // The row order is worked out on a thread of its own meanwhile.
        std::future<std::shared_ptr<WorklogRows::State>> ordered =
            std::async(std::launch::async, [this, &offsets] { return WorklogRows::prepared(starts, dayNames, offsets); });
        // The rows are made on several threads, each share by a builder of its own.
        rows.resize(qsizetype(records.size()));
        inParallel(records.size(), 1024, [&](size_t begin, size_t end) {
            const WorklogRowBuilder builder(keyAtTime, offsets);
            for (size_t row = begin; row < end; ++row) {
                // The issue is passed only when it is among issueRecords; otherwise the builder
                // gets nullptr.
                const auto issue = issues.constFind(records[row]->issueId);
                builder.setRow(qsizetype(row), *records[row], issue == issues.constEnd() ? nullptr : &issue.value(), rows);
            }
        });
        // Blocks until the row order is ready, then keeps it with the day names it was made for.
        order = ordered.get();
    }
};

WorklogStore::WorklogStore(QObject* parent)
    : QObject(parent)
{
}

WorklogStore::~WorklogStore()
{
    // A QThread must not be destroyed while it runs, so a refresh under way is waited for; queued
    // jobs never start.
    if (m_refreshing)
        m_refreshing->wait();
}

void WorklogStore::setDatabaseId(const QString& databaseId)
{
    if (m_databaseId == databaseId)
        return;
    m_databaseId = databaseId;
    emit databaseIdChanged();
}

void WorklogStore::restore()
{
    // The file name is worked out here, on the calling thread; only the read itself runs in the
    // background.
    m_restore.start([file = StoredValue::databaseFile(this, m_databaseId)](Restored& restored) { restored.read(file); });
}

int WorklogStore::takeRestored(CacheWriter* writer)
{
    // Without an earlier restore(), the read starts now and take() waits for it.
    if (!m_restore.started())
        restore();
    const std::unique_ptr<Restored> restored = m_restore.take();
    m_texts = std::move(restored->texts);
    m_entries = std::move(restored->entries);
    // The writer takes the texts as they were read, so it need not read them again.
    if (writer)
        writer->adopt(worklogsKey, std::move(restored->writerTexts));
    return restored->dropped;
}

QString WorklogStore::recordText(const QString& id) const
{
    return QString::fromUtf8(m_texts.text(id));
}

bool WorklogStore::put(const QJsonObject& worklog, const QString& text)
{
    const QString id = StoredValue::scriptText(worklog.value(QLatin1String("id")));
    // A worklog whose id is empty is not put.
    if (id.isEmpty())
        return false;
    putEntry(id, worklog, text.toUtf8());
    return true;
}

void WorklogStore::putEntry(const QString& id, const QJsonObject& worklog, const QByteArray& text)
{
    // Without a text from the caller, the object's compact JSON is stored.
    m_texts.put(id, text.isEmpty() ? QJsonDocument(worklog).toJson(QJsonDocument::Compact) : text);
    // The position is taken after the text is put, so it is where the text now sits.
    m_entries.insert(id, {WorklogRowBuilder::record(worklog), m_texts.position(id)});
}

bool WorklogStore::remove(const QString& id)
{
    m_texts.remove(id);
    return m_entries.remove(id);
}

void WorklogStore::replace(const QJsonObject& worklogs)
{
    // Everything is dropped before refilling; members that are no object are skipped.
    m_texts = {};
    m_entries.clear();
    for (auto member = worklogs.constBegin(); member != worklogs.constEnd(); ++member) {
        if (member.value().isObject())
            putEntry(member.key(), member.value().toObject(), {});
    }
}

void WorklogStore::clear()
{
    // A pending read is dropped together with the records.
    m_restore.drop();
    m_texts = {};
    m_entries.clear();
}

void WorklogStore::refresh(IssueStore* issues, const QJsonArray& timers, const QString& keyAtTime,
                           const QStringList& dayNames)
{
    std::vector<WorklogRowBuilder::Record> timerRecords;
    for (const QJsonValue& timer : timers) {
        // Timers that are no object are skipped.
        if (timer.isObject())
            timerRecords.push_back(WorklogRowBuilder::record(timer.toObject()));
    }
    // Without an issue store, no issue is cached, and rows get nullptr for their issue.
    const QList<IssueListModel::Record> issueRecords = issues ? issues->model()->records()
                                                              : QList<IssueListModel::Record>();
    const auto refreshed = std::make_shared<Refreshed>();
    refreshed->dayNames = dayNames;
    // The Refreshed is queued when asked for, so takeRefreshed() hands them out in request order
    // even while they are still being made.
    m_refreshes.append(refreshed);
    // The records as they are now; the copies share them until either side changes.
    m_waitingRefreshes.append([refreshed, entries = m_entries, timerRecords = std::move(timerRecords), issueRecords,
                               keyAtTime] { refreshed->make(entries, timerRecords, issueRecords, keyAtTime); });
    startRefresh();
}

void WorklogStore::startRefresh()
{
    // Only one refresh runs at a time; the next starts from endRefresh().
    if (m_refreshing || m_waitingRefreshes.isEmpty())
        return;
    m_refreshing.reset(QThread::create(m_waitingRefreshes.takeFirst()));
    // Queued, so endRefresh runs in the store's thread instead of on the thread that is finishing.
    connect(m_refreshing.get(), &QThread::finished, this, &WorklogStore::endRefresh, Qt::QueuedConnection);
    m_refreshing->start();
}

void WorklogStore::endRefresh()
{
    // The thread must have fully ended before reset() deletes it.
    m_refreshing->wait();
    m_refreshing.reset();
    emit refreshed();
    startRefresh();
}

std::shared_ptr<WorklogStore::Refreshed> WorklogStore::takeRefreshed(WorklogRows* order, const QStringList& dayNames)
{
    if (m_refreshes.isEmpty())
        return {};
    // It leaves the queue even when it is dropped. Call this only after refreshed() has told of
    // it, as the oldest refresh may still be in make().
    const std::shared_ptr<Refreshed> refreshed = m_refreshes.takeFirst();
    if (!order)
        return {};
    // The prepared order is used only if it was made for these day names; otherwise it is worked
    // out again here from the starts.
    if (refreshed->dayNames == dayNames)
        order->reset(std::move(refreshed->order));
    else
        order->reset(refreshed->starts, dayNames);
    return refreshed;
}

QJSValue WorklogStore::takeRefreshRows(WorklogRows* order, const QStringList& dayNames)
{
    QJSEngine* engine = qmlEngine(this);
    // Outside an engine the order is passed as null, so the refresh is dropped and undefined is
    // returned.
    const std::shared_ptr<Refreshed> refreshed = takeRefreshed(engine ? order : nullptr, dayNames);
    if (!refreshed)
        return {};
    return refreshed->rows.toScript(*engine);
}
