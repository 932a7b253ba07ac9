// Row operations of the dynamic table model and the checks that guard them.
#include "models/tablemodel/qmlpwtablemodel.h"
#include "models/tablemodel/quotedtext.h"
#include "runtime/scriptarrays.h"

#include <QQmlInfo>

#include <algorithm>

// Append mode skips the insert-index check, so the -1 is never examined; the row goes after the
// last one.
void QmlPWTableModel::appendRow(const QJSValue& row)
{
    if (const std::optional<QVariant> plain = newRow("appendRow()", row, -1, NewRowOperationFlag::Append))
        doInsert(m_rowCount, *plain);
}

// rowIndex may equal rowCount(), which appends.
void QmlPWTableModel::insertRow(int rowIndex, const QJSValue& row)
{
    if (const std::optional<QVariant> plain = newRow("insertRow()", row, rowIndex, NewRowOperationFlag::SingleRow))
        doInsert(rowIndex, *plain);
}

// Like insertRow(), this accepts rowIndex up to rowCount(). That end position inserts a row, while
// any smaller one replaces the whole row and reports every column as changed.
void QmlPWTableModel::setRow(int rowIndex, const QJSValue& row)
{
    const std::optional<QVariant> plain = newRow("setRow()", row, rowIndex, NewRowOperationFlag::SingleRow);
    if (!plain)
        return;
    if (rowIndex == m_rowCount) {
        doInsert(rowIndex, *plain);
        return;
    }
    // Kept as data, like every other row: no script value outlives the call.
    m_rows[rowIndex] = *plain;
    emit dataChanged(index(rowIndex, 0), index(rowIndex, m_columnCount - 1));
}

// An out-of-range index warns and returns an invalid QVariant.
QVariant QmlPWTableModel::getRow(int rowIndex) const
{
    if (!validateRowIndex("getRow()", QStringLiteral("rowIndex"), rowIndex))
        return {};
    return m_rows.at(rowIndex);
}

// Example with 6 rows, fromRowIndex 1, toRowIndex 3 and rows 2. Both 1+2 and 3+2 fit. Moving down,
// Qt is told the destination 3+2=5, the row before which the block lands in the old numbering. The
// rotation turns rows 1,2,3,4 into 3,4,1,2, so the block starts at index 3. Moving up from 3 to 1
// uses destination 1 and gives the same result the other way.
void QmlPWTableModel::moveRow(int fromRowIndex, int toRowIndex, int rows)
{
    if (fromRowIndex == toRowIndex) {
        qmlWarning(this) << "moveRow(): \"fromRowIndex\" cannot be equal to \"toRowIndex\"";
        return;
    }
    if (rows < 1) {
        qmlWarning(this) << "moveRow(): \"rows\" is less than or equal to 0";
        return;
    }
    if (!validateRowIndex("moveRow()", QStringLiteral("fromRowIndex"), fromRowIndex)
        || !validateRowIndex("moveRow()", QStringLiteral("toRowIndex"), toRowIndex))
        return;
    // Both the source block and the block starting at toRowIndex must fit inside the rows;
    // otherwise the rotation would run past the end of the list.
    for (const auto& [name, start] : {std::pair{"fromRowIndex", fromRowIndex}, std::pair{"toRowIndex", toRowIndex}}) {
        if (start + rows > m_rowCount) {
            qmlWarning(this) << "moveRow(): " << quoted(QLatin1String(name)) << " (" << start << ") + \"rows\" (" << rows << ") = "
                             << start + rows << ", which is greater than rowCount() of " << m_rowCount;
            return;
        }
    }

    const bool down = fromRowIndex < toRowIndex;
    beginMoveRows(QModelIndex(), fromRowIndex, fromRowIndex + rows - 1, QModelIndex(),
                  down ? toRowIndex + rows : toRowIndex);
    const auto begin = m_rows.begin();
    if (down)
        std::rotate(begin + fromRowIndex, begin + fromRowIndex + rows, begin + toRowIndex + rows);
    else
        std::rotate(begin + toRowIndex, begin + fromRowIndex, begin + fromRowIndex + rows);
    endMoveRows();
}

// Example: rowIndex 4 and rows 2 with rowCount() 5 give 6 > 5 and are refused.
void QmlPWTableModel::removeRow(int rowIndex, int rows)
{
    if (!validateRowIndex("removeRow()", QStringLiteral("rowIndex"), rowIndex))
        return;
    if (rows < 1) {
        qmlWarning(this) << "removeRow(): \"rows\" is less than or equal to zero";
        return;
    }
    if (rowIndex + rows > m_rowCount) {
        qmlWarning(this) << "removeRow(): \"rows\" " << rows << " exceeds available rowCount() of " << m_rowCount
                         << " when removing from \"rowIndex\" " << rowIndex;
        return;
    }
    // The stored list and the separate row counter change inside the remove bracket, so views see
    // both updated at once. rowCountChanged is sent only after the bracket closes.
    beginRemoveRows(QModelIndex(), rowIndex, rowIndex + rows - 1);
    m_rows.remove(rowIndex, rows);
    m_rowCount -= rows;
    endRemoveRows();
    emit rowCountChanged();
}

void QmlPWTableModel::clear()
{
    // As assigning an empty array: the metadata stays, so later rows must match it.
    assignRows({});
}

// Column metadata is gathered only while none exists, and after the row is stored and counted. The
// first row of a model without metadata is therefore in place when fetchColumnMetadata() runs, and
// later rows have already been checked against it by newRow().
void QmlPWTableModel::doInsert(int rowIndex, const QVariant& row)
{
    beginInsertRows(QModelIndex(), rowIndex, rowIndex);
    m_rows.insert(rowIndex, row);
    ++m_rowCount;
    if (m_columnMetadata.isEmpty())
        fetchColumnMetadata();
    endInsertRows();
    emit rowCountChanged();
}

// Checks run in this order: that the row is an object (only when metadata exists), the insert
// index (single-row mode only), conversion to plain data, then the shape against the metadata. Any
// failure yields nullopt and nothing is changed. The helper name passed on reads, for example,
// "DynamicTableModel.appendRow()".
std::optional<QVariant> QmlPWTableModel::newRow(const char* function, const QJSValue& row, int rowIndex,
                                                NewRowOperationFlag mode) const
{
    // Without metadata the row fixes it; there is nothing to check it against.
    const bool checked = !m_columnMetadata.isEmpty();
    if (checked && !validateRowType(function, row))
        return std::nullopt;
    if (mode == NewRowOperationFlag::SingleRow && !validateInsertIndex(function, rowIndex))
        return std::nullopt;
    const QByteArray helper = "DynamicTableModel." + QByteArray(function);
    const std::optional<QVariant> plain = ScriptArrays::plainValue(row, helper.constData());
    if (!plain || (checked && !validateRowShape(function, *plain, rowIndex, propertyChecks())))
        return std::nullopt;
    return plain;
}

// Each column and role with a getter produces one check, but only when that role's metadata marks
// it as a property role.
QList<QmlPWTableModel::PropertyCheck> QmlPWTableModel::propertyChecks() const
{
    QList<PropertyCheck> checks;
    for (int column = 0; column < m_columns.size(); ++column) {
        const QMap<QString, QJSValue> getters = m_columns.at(column)->getters();
        for (auto roleName = getters.keyBegin(); roleName != getters.keyEnd(); ++roleName) {
            const int role = QmlPWTableModelColumn::supportedRoleNames().key(*roleName, -1);
            const ColumnRoleMetadata* metadata = roleMetadata(column, role);
            if (metadata && metadata->isPropertyRole)
                checks.append({column, *roleName, *metadata});
        }
    }
    return checks;
}

// A row passes when it is a plain map, has at least as many entries as there are columns (extra
// entries are allowed) and, for every property check, holds the named property with either the
// exact type or a value that converts to it. Example: a string "12" for an int column converts and
// passes, while "abc" fails conversion and is refused. The converted copy serves only the test;
// the row keeps its original value.
bool QmlPWTableModel::validateRowShape(const char* function, const QVariant& row, int rowIndex,
                                       const QList<PropertyCheck>& checks) const
{
    if (row.metaType() != QMetaType::fromType<QVariantMap>()) {
        qmlWarning(this) << function << ": row manipulation functions do not support complex rows (row index: "
                         << rowIndex << ")";
        return false;
    }
    const QVariantMap rowMap = row.toMap();
    // Only the number of entries is compared here, so a row with enough unrelated keys passes this
    // test and fails later when a named property is missing.
    if (rowMap.size() < m_columnCount) {
        qmlWarning(this) << function << ": expected " << m_columnCount << " columns, but only got " << rowMap.size();
        return false;
    }
    // A column added to the list after the metadata was gathered has none until
    // updateColumns().
    if (m_columns.size() > m_columnMetadata.size()) {
        qmlWarning(this) << function << ": the column at index " << m_columnMetadata.size()
                         << " is not known yet; call updateColumns() after changing the columns";
        return false;
    }

    for (const PropertyCheck& check : checks) {
        const ColumnRoleMetadata& metadata = check.metadata;
        const auto value = rowMap.constFind(metadata.propertyName);
        if (value == rowMap.cend()) {
            qmlWarning(this) << function << ": expected a property named " << quoted(metadata.propertyName)
                             << " in row at index " << rowIndex << ", but couldn't find one";
            return false;
        }
        if (value->metaType().id() == metadata.valueType)
            continue;
        const QMetaType type(metadata.valueType);
        if (!value->canConvert(type)) {
            qmlWarning(this) << function << ": expected the property named " << quoted(metadata.propertyName)
                             << " to be of type " << quoted(metadata.valueTypeName) << ", but got "
                             << quoted(QString::fromLatin1(value->typeName())) << " instead";
            return false;
        }
        QVariant converted = *value;
        if (!converted.convert(type)) {
            qmlWarning(this) << function << ": failed converting value " << qUtf8Printable(debugText(*value))
                             << " set at column " << check.column << " with role " << quoted(check.roleName)
                             << " to " << quoted(metadata.valueTypeName);
            return false;
        }
    }
    return true;
}

// JS arrays are objects too, so both arrays and plain objects pass.
bool QmlPWTableModel::validateRowType(const char* function, const QJSValue& row) const
{
    if (row.isObject())
        return true;
    qmlWarning(this) << function << ": expected \"row\" argument to be an object or array, but got:\n"
                     << qUtf8Printable(row.toString());
    return false;
}

// The valid range is 0 to rowCount() - 1; with no rows, every index is refused.
bool QmlPWTableModel::validateRowIndex(const char* function, const QString& argumentName, int rowIndex) const
{
    if (rowIndex < 0) {
        qmlWarning(this) << function << ": " << quoted(argumentName) << " cannot be negative";
        return false;
    }
    if (rowIndex >= m_rowCount) {
        qmlWarning(this) << function << ": " << quoted(argumentName) << " " << rowIndex
                         << " is greater than or equal to rowCount() of " << m_rowCount;
        return false;
    }
    return true;
}

// Unlike validateRowIndex(), rowCount() itself is allowed here and means "after the last row".
bool QmlPWTableModel::validateInsertIndex(const char* function, int rowIndex) const
{
    if (rowIndex < 0) {
        qmlWarning(this) << function << ": \"rowIndex\" cannot be negative";
        return false;
    }
    if (rowIndex > m_rowCount) {
        qmlWarning(this) << function << ": \"rowIndex\" " << rowIndex << " is greater than rowCount() of "
                         << m_rowCount;
        return false;
    }
    return true;
}
