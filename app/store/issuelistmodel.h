#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>

// The cached issues as a list, ordered by id (numeric ids by number, others after
// them by text), with the roles "id", "key" and "fields". Changed record by record:
// a put inserts or changes one row, so views keep their items.
class IssueListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, KeyRole, FieldsRole };

    struct Record
    {
        QString id;
        QJsonObject issue;
    };

    explicit IssueListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A row's roles as an object, as the views' get(index) of a list model.
    Q_INVOKABLE QVariantMap get(int row) const;

    // Whether id `a` is listed before id `b`.
    static bool listedBefore(const QString& a, const QString& b);

    const QJsonObject& issueAt(int row) const { return m_records.at(row).issue; }
    const QString& idAt(int row) const { return m_records.at(row).id; }
    const QList<Record>& records() const { return m_records; }
    // The row of an id, or -1.
    int rowOf(const QString& id) const;
    void put(const QString& id, const QJsonObject& issue);
    // The records, in any order, replace those held.
    void reset(QList<Record> records);

signals:
    void countChanged();

private:
    QList<Record>::const_iterator lowerBound(const QString& id) const;

    QList<Record> m_records;
};
