#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QJSValue>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace QSyncable {

// A list model over an array of JSON objects. Each row is identified by the value
// of `keyField`; the roles are `fields`, or the keys of the first object when no
// fields are given. Assigning a new `source` updates the rows by difference on the
// key (rows removed, moved, inserted and changed, each with its own row signals),
// so that views keep the delegates of rows whose key survives. Rows with a missing
// or repeated key are matched by their order of appearance among rows of the same key.
class QSJsonListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString keyField READ keyField WRITE setKeyField NOTIFY keyFieldChanged)
    Q_PROPERTY(QStringList fields READ fields WRITE setFields NOTIFY fieldsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit QSJsonListModel(QObject* parent = nullptr);

    QVariant source() const;
    void setSource(const QVariant& source);

    QString keyField() const;
    void setKeyField(const QString& keyField);

    QStringList fields() const;
    void setFields(const QStringList& fields);

    int count() const;

    // The row as an object, or undefined outside the model.
    Q_INVOKABLE QVariant get(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void keyFieldChanged();
    void fieldsChanged();
    void countChanged();

private:
    using Rows = QVector<QVariantMap>;

    std::optional<QVariantList> elementsOf(const QJSValue& array) const;
    QVector<QString> keysOf(const Rows& rows, QHash<QString, int>* index = nullptr) const;
    QStringList roleFieldsFor(const Rows& rows) const;
    void resetTo(Rows rows, QVector<QString> keys, const QStringList& roleFields);
    void applyDifference(const Rows& rows, const QVector<QString>& keys, const QHash<QString, int>& newIndex);
    void removeVanishedRows(const QHash<QString, int>& newIndex);
    void reorderSurvivors(const QHash<QString, int>& newIndex, int newCount);
    void insertNewRows(const Rows& rows, const QVector<QString>& keys);
    void updateChangedRows(const Rows& rows);

    QVariantList m_source;
    QString m_keyField;
    QStringList m_fields;
    QStringList m_roleFields;
    Rows m_rows;
    QVector<QString> m_keys;
    // The row of each identity in m_keys.
    QHash<QString, int> m_rowOfKey;
};

} // namespace QSyncable
