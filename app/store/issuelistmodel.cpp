/*
 * Holds issue heads as Records sorted by listedBefore, so lookups and inserts find their place by
 * binary search. put changes or inserts a single row, and reset sorts a whole list and then
 * replaces every row at once. Whole issues are parsed on demand from the attached texts.
 */
#include "app/store/issuelistmodel.h"

#include "app/store/modelrowroles.h"
#include "app/store/storedrecordtexts.h"

#include <QJsonValue>

#include <algorithm>

namespace {

// The number of an id made of digits only.
bool idNumber(const QString& id, qulonglong& number)
{
    // The first character must be a digit, so "12" gives 12 while "PROJ-12" and "" do not. A digit
    // string too long for 64 bits fails and sorts as text.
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
    const QJsonObject& head = m_records.at(index.row()).head;
    switch (role) {
    case IdRole:
        return head.value(QLatin1String("id")).toVariant();
    case KeyRole:
        return head.value(QLatin1String("key")).toVariant();
    case FieldsRole:
        // Unlike the id and the key, the fields parse the issue's whole text on every read.
        return issueAt(index.row()).value(QLatin1String("fields")).toVariant();
    default:
        return {};
    }
}

// Missing members are left out rather than set to null. For example
// {"id":"7","fields":{"summary":"x","status":{}}} gives {"id":"7","fields":{"summary":"x"}}.
QJsonObject IssueListModel::headOf(const QJsonObject& issue)
{
    // Copies the members named that `from` has into `to`.
    const auto copy = [](const QJsonObject& from, std::initializer_list<QLatin1String> names, QJsonObject& to) {
        for (const QLatin1String name : names) {
            const auto member = from.constFind(name);
            if (member != from.constEnd())
                to.insert(name, member.value());
        }
    };
    QJsonObject head;
    copy(issue, {QLatin1String("id"), QLatin1String("key")}, head);
    const QJsonValue fieldsValue = issue.value(QLatin1String("fields"));
    if (!fieldsValue.isObject())
        return head;
    const QJsonObject fields = fieldsValue.toObject();
    QJsonObject headFields;
    copy(fields, {QLatin1String("summary")}, headFields);
    const QJsonValue issueType = fields.value(QLatin1String("issuetype"));
    if (issueType.isObject()) {
        QJsonObject headIssueType;
        copy(issueType.toObject(), {QLatin1String("iconUrl")}, headIssueType);
        headFields.insert(QLatin1String("issuetype"), headIssueType);
    }
    head.insert(QLatin1String("fields"), headFields);
    return head;
}

QJsonObject IssueListModel::issueAt(int row) const
{
    QJsonValue issue;
    // Without texts the value stays null, and the result is an empty object.
    if (m_texts)
        StoredRecordTexts::parseValue(m_texts->text(m_records.at(row).id), issue);
    return issue.toObject();
}

QHash<int, QByteArray> IssueListModel::roleNames() const
{
    return {{IdRole, "id"}, {KeyRole, "key"}, {FieldsRole, "fields"}};
}

QVariantMap IssueListModel::get(int row) const
{
    return modelRowRoles(*this, row);
}

// Numeric ids come before other ids, ordered by value, so "9" is before "10" and "10" is before
// "AB-1". Equal numbers such as "07" and "7" fall back to text order.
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
    // Relies on m_records being sorted by listedBefore; the result is the first record not before
    // id.
    return std::lower_bound(m_records.cbegin(), m_records.cend(), id,
                            [](const Record& record, const QString& wanted) { return listedBefore(record.id, wanted); });
}

int IssueListModel::rowOf(const QString& id) const
{
    const auto found = lowerBound(id);
    return found != m_records.cend() && found->id == id ? int(found - m_records.cbegin()) : -1;
}

void IssueListModel::put(const QString& id, const QJsonObject& head)
{
    const auto found = lowerBound(id);
    const int row = int(found - m_records.cbegin());
    // Changing a row in place keeps its index, so views keep their delegates; countChanged is
    // emitted only on an insert.
    if (found != m_records.cend() && found->id == id) {
        m_records[row].head = head;
        emit dataChanged(index(row), index(row));
        return;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_records.insert(row, Record{id, head});
    endInsertRows();
    emit countChanged();
}

void IssueListModel::sort(QList<Record>& records)
{
    const auto before = [](const Record& a, const Record& b) { return listedBefore(a.id, b.id); };
    // The linear check skips the sort when the records are already in order, as restored records
    // are.
    if (!std::is_sorted(records.cbegin(), records.cend(), before))
        std::sort(records.begin(), records.end(), before);
}

void IssueListModel::reset(QList<Record> records)
{
    sort(records);
    // Sorting happens before the reset begins, and countChanged is emitted only when the size
    // differs.
    const bool countChanges = records.size() != m_records.size();
    beginResetModel();
    m_records = std::move(records);
    endResetModel();
    if (countChanges)
        emit countChanged();
}
