#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>

class StoredRecordTexts;

// The cached issues as a list, ordered by id (numeric ids by number, others after
// them by text), with the roles "id", "key" and "fields". Changed record by record:
// a put inserts or changes one row, so views keep their items. Each row holds only
// the head of its issue; the whole issue is read from its JSON text when asked for,
// so a large issue cache is held once, as text.
class IssueListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, KeyRole, FieldsRole };

    struct Record
    {
        QString id;
        // headOf() the issue.
        QJsonObject head;
    };

    // What rows, filters and the key index read of an issue: its "id" and "key", and
    // of its "fields" the "summary" and the "issuetype"'s "iconUrl", where the issue
    // has them.
    static QJsonObject headOf(const QJsonObject& issue);

    explicit IssueListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A row's roles as an object, as the views' get(index) of a list model.
    Q_INVOKABLE QVariantMap get(int row) const;

    // Whether id `a` is listed before id `b`.
    static bool listedBefore(const QString& a, const QString& b);
    // Puts records in the list's order (any thread); records in it already stay.
    static void sort(QList<Record>& records);

    // The JSON texts of the issues by id, which the whole issues are read from.
    void setTexts(const StoredRecordTexts* texts) { m_texts = texts; }
    const QJsonObject& headAt(int row) const { return m_records.at(row).head; }
    // The whole issue of a row, read from its text.
    QJsonObject issueAt(int row) const;
    const QString& idAt(int row) const { return m_records.at(row).id; }
    const QList<Record>& records() const { return m_records; }
    // The row of an id, or -1.
    int rowOf(const QString& id) const;
    void put(const QString& id, const QJsonObject& head);
    // The records, in any order, replace those held.
    void reset(QList<Record> records);

signals:
    void countChanged();

private:
    QList<Record>::const_iterator lowerBound(const QString& id) const;

    QList<Record> m_records;
    const StoredRecordTexts* m_texts = nullptr;
};
