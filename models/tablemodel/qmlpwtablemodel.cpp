/*
 * Implements a QML table model whose rows arrive as a script array and are stored as plain
 * variants, and whose columns come from the QML declaration. When the component completes, or on
 * updateColumns(), the first row is probed per column and role to record where each value lives
 * and its type. data() and setData() use that metadata: property roles read or write the row map
 * directly, while function roles call the column's getter or setter with a script model index.
 * Rows set before completion are only stored, and componentComplete() fixes the column count and
 * applies them.
 */
#include "models/tablemodel/qmlpwtablemodel.h"

#include "models/tablemodel/quotedtext.h"
#include "runtime/scriptarrays.h"

#include <QJSEngine>
#include <QQmlInfo>

Q_LOGGING_CATEGORY(lcPWTableModel, "daxum.pwtablemodel")

namespace {

QmlPWTableModel* owner(QQmlListProperty<QmlPWTableModelColumn>* list)
{
    return static_cast<QmlPWTableModel*>(list->object);
}

// The list's data pointer is &m_columns, set in columns(); this casts it back.
QList<QmlPWTableModelColumn*>& columnList(QQmlListProperty<QmlPWTableModelColumn>* list)
{
    return *static_cast<QList<QmlPWTableModelColumn*>*>(list->data);
}

} // namespace

QmlPWTableModel::QmlPWTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // backupPath depends on both location and file, so a change to either also announces
    // backupPathChanged.
    connect(this, &QmlPWTableModel::backupLocationChanged, this, &QmlPWTableModel::backupPathChanged);
    connect(this, &QmlPWTableModel::backupFileChanged, this, &QmlPWTableModel::backupPathChanged);
}

void QmlPWTableModel::setRows(const QVariant& rows)
{
    // Only a script value is accepted, so a QVariantList passed from C++ is refused with a
    // warning.
    if (rows.metaType() != QMetaType::fromType<QJSValue>()) {
        qmlWarning(this) << "setRows(): \"rows\" must be an array; actual type is " << rows.typeName();
        return;
    }
    // When no plain value comes back, the current rows stay unchanged.
    if (const std::optional<QVariant> plain = ScriptArrays::plainValue(rows.value<QJSValue>(), "DynamicTableModel.rows"))
        assignRows(plain->toList());
}

void QmlPWTableModel::assignRows(const QVariantList& rows)
{
    if (rows == m_rows)
        return;
    // Before completion the columns are not yet counted, so the list is only stored for
    // componentComplete() to apply.
    if (!m_completed) {
        m_rows = rows;
        return;
    }
    doSetRows(rows);
}

bool QmlPWTableModel::doSetRows(const QVariantList& rows)
{
    // Without columns the new list is refused and m_rows keeps its old value. The note checks the
    // stored rows, so at completion it fires when rows were declared.
    if (m_columns.isEmpty()) {
        if (!m_rows.isEmpty())
            qmlInfo(this) << "No TableModelColumns were set; model will be empty";
        return false;
    }
    // Once metadata exists, every row must pass the property checks. One bad row rejects the whole
    // list and leaves the old rows in place.
    if (!m_columnMetadata.isEmpty()) {
        const QList<PropertyCheck> checks = propertyChecks();
        for (int row = 0; row < rows.size(); ++row) {
            if (!validateRowShape("setRows()", rows.at(row), row, checks))
                return false;
        }
    }

    const int oldRowCount = m_rowCount;
    beginResetModel();
    m_rows = rows;
    m_rowCount = int(m_rows.size());
    // Only the first non-empty list gathers metadata; later lists are checked against it instead
    // of renewing it.
    if (m_columnMetadata.isEmpty() && !m_rows.isEmpty())
        fetchColumnMetadata();
    endResetModel();

    emit rowsChanged();
    // rowsChanged fires for every accepted list, but rowCountChanged fires only when the count
    // differs. For example, three rows replaced by three others emit no count change.
    if (m_rowCount != oldRowCount)
        emit rowCountChanged();
    return true;
}

QQmlListProperty<QmlPWTableModelColumn> QmlPWTableModel::columns()
{
    // Only columns join the list; the published count and the metadata follow
    // at completion or updateColumns().
    return QQmlListProperty<QmlPWTableModelColumn>(
        this, &m_columns,
        [](QQmlListProperty<QmlPWTableModelColumn>* list, QmlPWTableModelColumn* column) {
            // A null entry is skipped, so the list holds only real columns.
            if (qobject_cast<QmlPWTableModelColumn*>(column))
                columnList(list).append(column);
        },
        [](QQmlListProperty<QmlPWTableModelColumn>* list) { return columnList(list).size(); },
        [](QQmlListProperty<QmlPWTableModelColumn>* list, qsizetype index) { return columnList(list).at(index); },
        [](QQmlListProperty<QmlPWTableModelColumn>* list) { columnList(list).clear(); },
        [](QQmlListProperty<QmlPWTableModelColumn>* list, qsizetype index, QmlPWTableModelColumn* column) {
            // Replacement likewise ignores null, leaving the old column at that index.
            if (qobject_cast<QmlPWTableModelColumn*>(column))
                columnList(list)[index] = column;
        },
        [](QQmlListProperty<QmlPWTableModelColumn>* list) { columnList(list).removeLast(); });
}

void QmlPWTableModel::setColumnAsHeader(int column)
{
    if (column == m_columnAsHeader)
        return;
    // Values past the last column are kept: a header column declared in QML is
    // assigned before the columns are counted, and only yields empty cells.
    if (column < -1) {
        qmlWarning(this) << "Expected \"columnAsHeader\" to be in range [-1; " << m_columnCount << "], but got "
                         << column << ".";
        return;
    }
    m_columnAsHeader = column;
    emit columnAsHeaderChanged(column);
}

void QmlPWTableModel::clearColumns()
{
    // Only the metadata is dropped and the count set to zero. m_columns keeps the column objects,
    // so updateColumns() can bring them back.
    beginResetModel();
    resetColumnMetadata(0);
    endResetModel();
    emit columnCountChanged();
    emit rowsChanged();
}

void QmlPWTableModel::updateColumns()
{
    beginResetModel();
    // Rebuilds the metadata from the current column list and first row inside one reset. With no
    // rows the count is set, but every cell lookup fails until a row list arrives and fills the
    // metadata.
    resetColumnMetadata(int(m_columns.size()));
    if (!m_rows.isEmpty())
        fetchColumnMetadata();
    endResetModel();
    emit columnCountChanged();
    emit rowsChanged();
}

void QmlPWTableModel::resetColumnMetadata(int columnCount)
{
    // m_roleNames is left as is, so role names gathered for earlier columns stay published.
    m_columnMetadata.clear();
    m_displayProperties.clear();
    m_columnCount = columnCount;
}

int QmlPWTableModel::getColumnByRole(const QString& role) const
{
    return m_displayProperties.columnOf(role);
}

QString QmlPWTableModel::getRoleByColumn(int column) const
{
    return m_displayProperties.propertyOf(column);
}

void QmlPWTableModel::fetchColumnMetadata()
{
    // For each column and each supported role, a role is kept only when the first row gave it a
    // valid value. m_roleNames grows as the union over all columns.
    const QMap<int, QString>& supported = QmlPWTableModelColumn::supportedRoleNames();
    for (int column = 0; column < m_columns.size(); ++column) {
        QHash<int, ColumnRoleMetadata> roles;
        for (auto role = supported.cbegin(); role != supported.cend(); ++role) {
            const ColumnRoleMetadata metadata = fetchColumnRoleData(role.value(), m_columns.at(column), column);
            // valueType 0 means the role has no usable getter, the first row was not a map, or the
            // probed value was invalid.
            if (metadata.valueType == 0)
                continue;
            roles.insert(role.key(), metadata);
            m_roleNames.insert(role.key(), role.value().toLatin1());
        }
        m_columnMetadata.append(roles);
        // Records the display role's property name. It is empty when the column has no display
        // role or computes it with a function.
        m_displayProperties.set(column, roles.value(Qt::DisplayRole).propertyName);
    }
}

QmlPWTableModel::ColumnRoleMetadata QmlPWTableModel::fetchColumnRoleData(
    const QString& roleName, const QmlPWTableModelColumn* column, int columnIndex) const
{
    // A string getter names a row property, and a callable getter computes the value from a model
    // index.
    const QJSValue getter = column->getterAtRole(roleName);
    const QVariant firstRow = m_rows.value(0);
    ColumnRoleMetadata metadata;
    QVariant value;
    if (getter.isString()) {
        // Property roles need the first row to be a key/value map; otherwise empty metadata is
        // returned after a warning.
        if (firstRow.metaType() != QMetaType::fromType<QVariantMap>()) {
            qmlWarning(this) << "expected row for role " << quoted(roleName) << " of TableModelColumn at index "
                             << columnIndex << " to be a simple object, but it's " << firstRow.typeName()
                             << " instead: " << qUtf8Printable(debugText(firstRow));
            return {};
        }
        metadata.isPropertyRole = true;
        metadata.propertyName = getter.toString();
        value = firstRow.toMap().value(metadata.propertyName);
    } else if (getter.isCallable()) {
        // The function is probed on row 0. If no script engine owns the model, its argument is an
        // undefined value.
        value = getter.call({scriptIndex(0, columnIndex)}).toVariant();
    } else {
        return {};
    }
    // A property absent from the first row gives an invalid value and leaves valueType 0, so the
    // caller drops that role for the column.
    if (value.isValid()) {
        metadata.valueType = value.metaType().id();
        metadata.valueTypeName = QString::fromLatin1(value.typeName());
    }
    return metadata;
}

QmlPWTableModelColumn* QmlPWTableModel::columnAt(int column) const
{
    return m_columns.value(column);
}

const QmlPWTableModel::ColumnRoleMetadata* QmlPWTableModel::roleMetadata(int column, int role) const
{
    // Guards on the metadata list, which can be shorter than m_columnCount, e.g. after
    // updateColumns() with no rows.
    if (column < 0 || column >= m_columnMetadata.size())
        return nullptr;
    const auto metadata = m_columnMetadata.at(column).constFind(role);
    return metadata == m_columnMetadata.at(column).cend() ? nullptr : &metadata.value();
}

QStringList QmlPWTableModel::availableRoles(int column) const
{
    QStringList roles;
    const QList<int> numbers = m_columnMetadata.value(column).keys();
    for (int number : numbers)
        roles << QmlPWTableModelColumn::supportedRoleNames().value(number);
    roles.sort();
    return roles;
}

QJSValue QmlPWTableModel::scriptIndex(int row, int column) const
{
    QJSEngine* engine = qjsEngine(this);
    // Without an engine the result is undefined, and getters and setters then receive that as
    // their index.
    return engine ? engine->toScriptValue(createIndex(row, column)) : QJSValue();
}

QModelIndex QmlPWTableModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= m_rowCount || column < 0 || column >= m_columnCount)
        return {};
    return createIndex(row, column);
}

int QmlPWTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int QmlPWTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant QmlPWTableModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    // Bounds come from the counts rather than index validity. So the direct indexes that
    // headerData() builds, past the last row or column, give an empty value.
    if (row < 0 || row >= m_rowCount || column < 0 || column >= m_columnCount)
        return {};
    const ColumnRoleMetadata* metadata = roleMetadata(column, role);
    if (!metadata) {
        qmlWarning(this) << "data(): no role named " << m_roleNames.value(role).constData() << " at column index "
                         << column << ". The available roles for that column are: " << availableRoles(column);
        return {};
    }
    // Property roles read the current row map rather than the first row, so cells follow later
    // edits.
    if (metadata->isPropertyRole)
        return m_rows.at(row).toMap().value(metadata->propertyName);
    const QmlPWTableModelColumn* columnObject = columnAt(column);
    if (!columnObject)
        return {};
    const QString roleName = QmlPWTableModelColumn::supportedRoleNames().value(role);
    // Function roles call the getter on every access; nothing is cached.
    return columnObject->getterAtRole(roleName).call({scriptIndex(row, column)}).toVariant();
}

QVariant QmlPWTableModel::data(const QModelIndex& index, const QString& role) const
{
    // Unknown role names give an invalid value without a warning.
    const int roleNumber = m_roleNames.key(role.toUtf8(), -1);
    return roleNumber == -1 ? QVariant() : data(index, roleNumber);
}

bool QmlPWTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int row = index.row();
    const int column = index.column();
    if (row < 0 || row >= m_rowCount || column < 0 || column >= m_columnCount)
        return false;
    const ColumnRoleMetadata* metadata = roleMetadata(column, role);
    if (!metadata) {
        qmlWarning(this) << "setData(): no role named \"" << m_roleNames.value(role).constData()
                         << "\" at column index " << column
                         << ". The available roles for that column are: " << availableRoles(column);
        return false;
    }
    const QString roleName = QmlPWTableModelColumn::supportedRoleNames().value(role);
    // A value of a type other than the first row's must be convertible to that type, e.g. the text
    // "12" for an int role; conversion is tried on a copy.
    if (value.metaType().id() != metadata->valueType) {
        const QMetaType type(metadata->valueType);
        if (!value.canConvert(type)) {
            qmlWarning(this) << "setData(): the value " << qUtf8Printable(debugText(value)) << " set at row " << row
                             << " column " << column << " with role " << quoted(roleName) << " cannot be converted to "
                             << quoted(metadata->valueTypeName);
            return false;
        }
        QVariant converted = value;
        if (!converted.convert(type)) {
            qmlWarning(this) << "setData(): failed converting value " << qUtf8Printable(debugText(value))
                             << " set at row " << row << " column " << column << " with role " << quoted(roleName) << " to "
                             << quoted(metadata->valueTypeName);
            return false;
        }
    }

    if (metadata->isPropertyRole) {
        QVariantMap rowMap = m_rows.at(row).toMap();
        rowMap.insert(metadata->propertyName, value);
        // The row map is copied, changed and stored back, since the list holds each row by value.
        m_rows[row] = rowMap;
    } else {
        const QmlPWTableModelColumn* columnObject = columnAt(column);
        const QJSValue setter = columnObject ? columnObject->setterAtRole(roleName) : QJSValue();
        QJSEngine* engine = qjsEngine(this);
        if (!setter.isCallable() || !engine) {
            qmlWarning(this) << "setData(): no setter for role " << quoted(roleName) << " at column index " << column;
            return false;
        }
        // The setter's return value is not examined; once it is called the change is reported.
        setter.call({scriptIndex(row, column), engine->toScriptValue(value)});
    }

    const QList<int> roles{role};
    emit dataChanged(index, index, roles);
    // Reported first for the cell and then for the whole row, across all columns.
    emit dataChanged(createIndex(row, 0), createIndex(row, m_columnCount - 1), roles);
    // The header column supplies the vertical header text, so that row's header changes too.
    if (m_columnAsHeader == column)
        emit headerDataChanged(Qt::Vertical, row, row);
    return true;
}

bool QmlPWTableModel::setData(const QModelIndex& index, const QString& role, const QVariant& value)
{
    const int roleNumber = m_roleNames.key(role.toUtf8(), -1);
    return roleNumber != -1 && setData(index, value, roleNumber);
}

QVariant QmlPWTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // With a header column, a vertical header shows that column's display value for the row,
    // whatever role is asked. Horizontal headers fall back to the base class.
    if (orientation == Qt::Vertical && m_columnAsHeader != -1)
        return data(createIndex(section, m_columnAsHeader), Qt::DisplayRole);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void QmlPWTableModel::classBegin()
{
}

void QmlPWTableModel::componentComplete()
{
    // Completion is marked first, so later setRows() calls apply at once. The column count is then
    // fixed from the declared columns, and the stored rows are applied, which also gathers the
    // metadata.
    m_completed = true;
    m_columnCount = int(m_columns.size());
    if (m_columnCount > 0)
        emit columnCountChanged();
    doSetRows(m_rows);
}
