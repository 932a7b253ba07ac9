#include "issuestore.h"

#include "storedrecordtexts.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

namespace {

const QString issuesKey = QStringLiteral("issues");

// An id as the script's String() gives it: texts as they are, whole numbers in
// digits; "" for anything else.
QString idText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double number = value.toDouble();
        const qint64 whole = qint64(number);
        return double(whole) == number ? QString::number(whole) : QString::number(number, 'g', 17);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

bool isWholeNumber(const QJsonValue& value)
{
    return value.isDouble() && double(qint64(value.toDouble())) == value.toDouble();
}

// The stored text of a key, or an empty one when there is none. Read on a
// connection of its own that never creates the database.
QByteArray storedText(const QString& databaseFile, const QString& key)
{
    if (databaseFile.isEmpty() || !QFileInfo::exists(databaseFile))
        return {};
    const QString connection = QUuid::createUuid().toString();
    QByteArray text;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(databaseFile);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            QSqlQuery query(database);
            query.prepare(QStringLiteral("SELECT value FROM settings WHERE setting=?"));
            query.addBindValue(key);
            if (query.exec() && query.next())
                text = query.value(0).toString().toUtf8();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return text;
}

} // namespace

// What the reading thread leaves for the GUI thread.
struct IssueStore::Restored
{
    QList<IssueListModel::Record> records;
    QByteArray keptText;
    int dropped = 0;

    void read(const QString& databaseFile)
    {
        const QByteArray text = storedText(databaseFile, issuesKey);
        if (text.isEmpty())
            return;
        const QJsonDocument document = QJsonDocument::fromJson(text);
        if (!document.isObject()) {
            qWarning("IssueStore: the stored issue cache is no JSON object; it is left out");
            dropped = 1;
            keptText = "{}";
            return;
        }
        const QJsonObject issues = document.object();
        QStringList droppedIds;
        records.reserve(issues.size());
        for (auto member = issues.constBegin(); member != issues.constEnd(); ++member) {
            if (isUsableIssue(member.value(), member.key()))
                records.append({member.key(), member.value().toObject()});
            else
                droppedIds.append(member.key());
        }
        dropped = int(droppedIds.size());
        if (dropped == 0) {
            keptText = text;
            return;
        }
        StoredRecordTexts kept;
        kept.adopt(text);
        for (const QString& id : std::as_const(droppedIds))
            kept.remove(id);
        keptText = kept.toJson();
    }
};

IssueStore::IssueStore(QObject* parent)
    : QObject(parent)
    , m_model(new IssueListModel(this))
{
    connect(m_model, &IssueListModel::countChanged, this, &IssueStore::countChanged);
}

IssueStore::~IssueStore()
{
    waitForRestore();
}

void IssueStore::setDatabaseId(const QString& databaseId)
{
    if (m_databaseId == databaseId)
        return;
    m_databaseId = databaseId;
    emit databaseIdChanged();
}

void IssueStore::restore()
{
    waitForRestore();
    QQmlEngine* engine = qmlEngine(this);
    const QString file = engine ? engine->offlineStorageDatabaseFilePath(m_databaseId) + QStringLiteral(".sqlite")
                                : QString();
    m_restored = std::make_unique<Restored>();
    Restored* restored = m_restored.get();
    m_restoring = QThread::create([restored, file] { restored->read(file); });
    m_restoring->start();
}

void IssueStore::waitForRestore()
{
    if (!m_restoring)
        return;
    m_restoring->wait();
    delete m_restoring;
    m_restoring = nullptr;
}

int IssueStore::takeRestored()
{
    if (!m_restored)
        restore();
    waitForRestore();
    const std::unique_ptr<Restored> restored = std::move(m_restored);
    m_restoredText = restored->keptText;
    resetRecords(std::move(restored->records));
    return restored->dropped;
}

bool IssueStore::isUsableIssue(const QJsonValue& record, const QString& id)
{
    if (!record.isObject())
        return false;
    const QJsonObject issue = record.toObject();
    const QJsonValue issueId = issue.value(QLatin1String("id"));
    const bool isId = (issueId.isString() && !issueId.toString().isEmpty()) || isWholeNumber(issueId);
    return isId && idText(issueId) == id && issue.value(QLatin1String("key")).isString()
           && issue.value(QLatin1String("fields")).isObject();
}

bool IssueStore::put(const QJsonObject& issue)
{
    const QString id = idText(issue.value(QLatin1String("id")));
    if (id.isEmpty())
        return false;
    putRecord(id, issue);
    return true;
}

void IssueStore::putRecord(const QString& id, const QJsonObject& issue)
{
    const auto known = m_keyOfId.constFind(id);
    if (known != m_keyOfId.constEnd())
        m_idsOfKey.remove(known.value(), id);
    indexKey(id, issue);
    m_model->put(id, issue);
}

void IssueStore::indexKey(const QString& id, const QJsonObject& issue)
{
    // Only a key text is found by key.
    const QJsonValue key = issue.value(QLatin1String("key"));
    m_keyOfId.insert(id, key.isString() ? key.toString() : QString());
    if (key.isString())
        m_idsOfKey.insert(key.toString(), id);
}

void IssueStore::replace(const QJsonObject& issues)
{
    QList<IssueListModel::Record> records;
    records.reserve(issues.size());
    for (auto member = issues.constBegin(); member != issues.constEnd(); ++member) {
        if (member.value().isObject())
            records.append({member.key(), member.value().toObject()});
    }
    resetRecords(std::move(records));
}

void IssueStore::clear()
{
    waitForRestore();
    m_restored.reset();
    m_restoredText.clear();
    resetRecords({});
}

void IssueStore::resetRecords(QList<IssueListModel::Record> records)
{
    m_keyOfId.clear();
    m_idsOfKey.clear();
    m_keyOfId.reserve(records.size());
    m_idsOfKey.reserve(records.size());
    for (const IssueListModel::Record& record : std::as_const(records))
        indexKey(record.id, record.issue);
    m_model->reset(std::move(records));
}

bool IssueStore::contains(const QString& id) const
{
    return m_keyOfId.contains(id);
}

QVariant IssueStore::idForKey(const QString& key) const
{
    QString first;
    for (auto id = m_idsOfKey.constFind(key); id != m_idsOfKey.constEnd() && id.key() == key; ++id) {
        if (first.isNull() || IssueListModel::listedBefore(id.value(), first))
            first = id.value();
    }
    return first.isNull() ? QVariant() : QVariant(first);
}
