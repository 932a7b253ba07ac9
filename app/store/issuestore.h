#pragma once

#include "app/store/backgroundread.h"
#include "app/store/cachewriter.h"
#include "app/store/issuelistmodel.h"
#include "app/store/storedrecordtexts.h"

#include <QHash>
#include <QJsonObject>
#include <QMultiHash>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>

// The cached Jira issues by id, with the list model the views show. The stored
// issue cache (the "issues" value of a `Storage` database: one JSON object of issues
// by id) is read and checked on a thread of its own while the rest of the start
// goes on; records that are no usable issue are left out and counted.
class IssueStore : public QObject
{
    Q_OBJECT
    // The `Storage` database's name, as `Storage` derives it.
    Q_PROPERTY(QString databaseId READ databaseId WRITE setDatabaseId NOTIFY databaseIdChanged)
    Q_PROPERTY(IssueListModel* model READ model CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit IssueStore(QObject* parent = nullptr);
    ~IssueStore() override;

    QString databaseId() const { return m_databaseId; }
    void setDatabaseId(const QString& databaseId);
    IssueListModel* model() const { return m_model; }
    int count() const { return m_model->rowCount(); }

    // Starts reading the stored issue cache.
    Q_INVOKABLE void restore();
    // Waits for the read asked for by restore() (reads at once when none was), makes
    // its usable issues the records and returns how many stored values were left
    // out (a value that is no object counts as one). The writer, when given, takes
    // the records kept, without reading them again.
    Q_INVOKABLE int takeRestored(CacheWriter* writer = nullptr);

    // Puts one issue under its id (a text or number), with its JSON text when the
    // caller has it; one without an id is left out. Returns whether it was put.
    Q_INVOKABLE bool put(const QJsonObject& issue, const QString& text = QString());
    // The records become those of an object of issues by id.
    Q_INVOKABLE void replace(const QJsonObject& issues);
    Q_INVOKABLE void clear();

    Q_INVOKABLE bool contains(const QString& id) const;
    // The JSON text of the issue under an id, as stored or put: "" when there is none.
    Q_INVOKABLE QString recordText(const QString& id) const;
    // The ids in the member order of the stored issue cache.
    Q_INVOKABLE QStringList ids() const { return m_texts.ids(); }
    // The id of the first listed issue with the key, or undefined.
    Q_INVOKABLE QVariant idForKey(const QString& key) const;

    // Whether a stored record is a usable issue under its member name `id`: an
    // object whose id (a non-empty text or a whole number) is `id`, with a key
    // text and an object of fields.
    static bool isUsableIssue(const QJsonValue& record, const QString& id);

signals:
    void databaseIdChanged();
    void countChanged();

private:
    struct Restored;

    void putRecord(const QString& id, const QJsonObject& issue);
    void indexKey(const QString& id, const QJsonObject& head);
    void resetRecords(QList<IssueListModel::Record> records);

    QString m_databaseId;
    IssueListModel* m_model;
    // The key of each id (null when the issue has no key text), and the ids of each key.
    QHash<QString, QString> m_keyOfId;
    QMultiHash<QString, QString> m_idsOfKey;
    BackgroundRead<Restored> m_restore;
    StoredRecordTexts m_texts;
};
