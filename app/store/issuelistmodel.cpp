#include "issuelistmodel.h"

#include "modelrowroles.h"

#include <algorithm>

namespace {

// The number of an id made of digits only.
bool idNumber(const QString& id, qulonglong& number)
{
    bool ok = false;
    number = id.toULongLong(&ok);
    return ok && !id.isEmpty() && id.at(0).isDigit();
}

} // namespace

IssueListModel::IssueListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int IssueListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant IssueListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size())
        return {};
    const QJsonObject& issue = m_records.at(index.row()).issue;
    switch (role) {
    case IdRole:
        return issue.value(QLatin1String("id")).toVariant();
    case KeyRole:
        return issue.value(QLatin1String("key")).toVariant();
    case FieldsRole:
        return issue.value(QLatin1String("fields")).toVariant();
    default:
        return {};
    }
}

QHash<int, QByteArray> IssueListModel::roleNames() const
{
    return {{IdRole, "id"}, {KeyRole, "key"}, {FieldsRole, "fields"}};
}

QVariantMap IssueListModel::get(int row) const
{
    return modelRowRoles(*this, row);
}

bool IssueListModel::listedBefore(const QString& a, const QString& b)
{
    qulonglong first = 0;
    qulonglong second = 0;
    const bool firstIsNumber = idNumber(a, first);
    const bool secondIsNumber = idNumber(b, second);
    if (firstIsNumber != secondIsNumber)
        return firstIsNumber;
    if (firstIsNumber && first != second)
        return first < second;
    return a < b;
}

QList<IssueListModel::Record>::const_iterator IssueListModel::lowerBound(const QString& id) const
{
    return std::lower_bound(m_records.cbegin(), m_records.cend(), id,
                            [](const Record& record, const QString& wanted) { return listedBefore(record.id, wanted); });
}

int IssueListModel::rowOf(const QString& id) const
{
    const auto found = lowerBound(id);
    return found != m_records.cend() && found->id == id ? int(found - m_records.cbegin()) : -1;
}

void IssueListModel::put(const QString& id, const QJsonObject& issue)
{
    const auto found = lowerBound(id);
    const int row = int(found - m_records.cbegin());
    if (found != m_records.cend() && found->id == id) {
        m_records[row].issue = issue;
        emit dataChanged(index(row), index(row));
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_records.insert(row, Record{id, issue});
    endInsertRows();
    emit countChanged();
}

void IssueListModel::reset(QList<Record> records)
{
    std::sort(records.begin(), records.end(),
              [](const Record& a, const Record& b) { return listedBefore(a.id, b.id); });
    const bool countChanges = records.size() != m_records.size();
    beginResetModel();
    m_records = std::move(records);
    endResetModel();
    if (countChanges)
        emit countChanged();
}
