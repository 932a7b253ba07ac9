/*
 * Keeps the cached issues as JSON texts by id in m_texts, as heads in the list model, and in two
 * indexes between ids and issue keys. A restore reads the stored cache through m_restore, and
 * takeRestored() installs the result and hands texts to a CacheWriter. put() changes one issue,
 * replace() and clear() rebuild everything, and idForKey() resolves a key to an id.
 */
#include "app/store/issuestore.h"

#include "app/store/restoredrecords.h"
#include "app/store/storedvalue.h"

#include <QJsonDocument>

namespace {

const QString issuesKey = QStringLiteral("issues");

} // namespace

// What the reading thread leaves for the GUI thread.
struct IssueStore::Restored : RestoredRecords
{
    QList<IssueListModel::Record> records;

    void read(const QString& databaseFile)
    {
        // The last value of each id counts. Only the heads of the issues are kept: the
        // texts hold the rest.
        QHash<QString, QJsonObject> usable;
        // The first lambda rejects unusable values and turns usable ones into heads. The second
        // lambda receives each id with its head, or null, and keeps or forgets it.
        RestoredRecords::read<QJsonObject>(
            databaseFile, issuesKey,
            [](const QString& id, const QJsonValue& value, QJsonObject& head) {
                if (!isUsableIssue(value, id))
                    return false;
                head = IssueListModel::headOf(value.toObject());
                return true;
            },
            [&](const QString& id, QJsonObject* head) {
                // The texts know every id by now.
                if (usable.isEmpty())
                    usable.reserve(texts.count());
                if (head)
                    usable.emplace(id, std::move(*head));
                else
                    usable.remove(id);
            });
        // An empty stored text restores nothing and logs no warning.
        if (storedText.isEmpty())
            return;
        if (!object) {
            qWarning("IssueStore: the stored issue cache is no JSON object; it is left out");
            return;
        }
        // QHash iteration order is arbitrary, which is why the records are sorted below.
        records.reserve(usable.size());
        for (auto issue = usable.cbegin(); issue != usable.cend(); ++issue)
            records.append({issue.key(), issue.value()});
        // In the list's order already, so that the GUI thread does not sort them.
        IssueListModel::sort(records);
    }
};

IssueStore::IssueStore(QObject* parent)
    : QObject(parent)
    , m_model(new IssueListModel(this))
{
    // The model keeps a pointer to m_texts; assignments to m_texts keep its address, so the
    // pointer stays valid as long as the store lives.
    m_model->setTexts(&m_texts);
    connect(m_model, &IssueListModel::countChanged, this, &IssueStore::countChanged);
}

IssueStore::~IssueStore() = default;

void IssueStore::setDatabaseId(const QString& databaseId)
{
    if (m_databaseId == databaseId)
        return;
    m_databaseId = databaseId;
    emit databaseIdChanged();
}

void IssueStore::restore()
{
    // The database file is worked out now, on the calling thread, and captured by value.
    m_restore.start([file = StoredValue::databaseFile(this, m_databaseId)](Restored& restored) { restored.read(file); });
}

int IssueStore::takeRestored(CacheWriter* writer)
{
    if (!m_restore.started())
        restore();
    // When no restore was started, one is started here first; writer may be null, and the count of
    // dropped records is returned.
    const std::unique_ptr<Restored> restored = m_restore.take();
    m_texts = std::move(restored->texts);
    resetRecords(std::move(restored->records));
    if (writer)
        writer->adopt(issuesKey, std::move(restored->writerTexts));
    return restored->dropped;
}

bool IssueStore::isUsableIssue(const QJsonValue& record, const QString& id)
{
    if (!record.isObject())
        return false;
    const QJsonObject issue = record.toObject();
    const QJsonValue issueId = issue.value(QLatin1String("id"));
    // The id must also match the id the record is stored under: {"id":"10043",...} stored as
    // "10042" is rejected, as is a non-string key or a non-object "fields".
    return StoredValue::isId(issueId) && StoredValue::scriptText(issueId) == id && issue.value(QLatin1String("key")).isString()
           && issue.value(QLatin1String("fields")).isObject();
}

bool IssueStore::put(const QJsonObject& issue, const QString& text)
{
    const QString id = StoredValue::scriptText(issue.value(QLatin1String("id")));
    if (id.isEmpty())
        return false;
    // A caller's text is stored unchanged as UTF-8; only when it is empty is the issue serialised
    // compactly.
    m_texts.put(id, text.isEmpty() ? QJsonDocument(issue).toJson(QJsonDocument::Compact) : text.toUtf8());
    putRecord(id, issue);
    return true;
}

void IssueStore::putRecord(const QString& id, const QJsonObject& issue)
{
    // The id's old key mapping is removed first, so an issue whose key changed is no longer found
    // under its old key.
    const auto known = m_keyOfId.constFind(id);
    if (known != m_keyOfId.constEnd())
        m_idsOfKey.remove(known.value(), id);
    const QJsonObject head = IssueListModel::headOf(issue);
    indexKey(id, head);
    m_model->put(id, head);
}

void IssueStore::indexKey(const QString& id, const QJsonObject& head)
{
    // Only a key text is found by key.
    const QJsonValue key = head.value(QLatin1String("key"));
    // Every id enters m_keyOfId, with a null key when it has none, so contains() also finds issues
    // without a key.
    m_keyOfId.insert(id, key.isString() ? key.toString() : QString());
    if (key.isString())
        m_idsOfKey.insert(key.toString(), id);
}

void IssueStore::replace(const QJsonObject& issues)
{
    QList<IssueListModel::Record> records;
    records.reserve(issues.size());
    // Unlike a restore, non-object members are the only ones skipped; the member names serve as
    // ids unchecked, and each text is re-serialised.
    m_texts = {};
    for (auto member = issues.constBegin(); member != issues.constEnd(); ++member) {
        if (!member.value().isObject())
            continue;
        const QJsonObject issue = member.value().toObject();
        records.append({member.key(), IssueListModel::headOf(issue)});
        m_texts.put(member.key(), QJsonDocument(issue).toJson(QJsonDocument::Compact));
    }
    resetRecords(std::move(records));
}

void IssueStore::clear()
{
    m_restore.drop();
    m_texts = {};
    resetRecords({});
}

void IssueStore::resetRecords(QList<IssueListModel::Record> records)
{
    // Both indexes are rebuilt from the heads, so they match the rows the model is reset to.
    m_keyOfId.clear();
    m_idsOfKey.clear();
    m_keyOfId.reserve(records.size());
    m_idsOfKey.reserve(records.size());
    for (const IssueListModel::Record& record : std::as_const(records))
        indexKey(record.id, record.head);
    m_model->reset(std::move(records));
}

bool IssueStore::contains(const QString& id) const
{
    return m_keyOfId.contains(id);
}

QString IssueStore::recordText(const QString& id) const
{
    return QString::fromUtf8(m_texts.text(id));
}

QVariant IssueStore::idForKey(const QString& key) const
{
    QString first;
    // Several ids can share a key, and the one listed first wins: for ids "20" and "3" under one
    // key the result is "3"; a key with no ids gives an invalid value.
    for (auto id = m_idsOfKey.constFind(key); id != m_idsOfKey.constEnd() && id.key() == key; ++id) {
        if (first.isNull() || IssueListModel::listedBefore(id.value(), first))
            first = id.value();
    }
    return first.isNull() ? QVariant() : QVariant(first);
}
