#include "models/qsjsonlistmodel.h"

#include "runtime/scriptarrays.h"

#include <QJSValue>

#include <private/qjsvalue_p.h>
#include <private/qv4engine_p.h>
#include <private/qv4object_p.h>
#include <private/qv4objectiterator_p.h>
#include <private/qv4scopedvalue_p.h>

#include <algorithm>

namespace QSyncable {

namespace {

// Stands for a missing key and separates a repeated key from its occurrence number.
const QChar keyMarker(0);

// Names the model in the warning about a source it refuses.
const char kSourceHelper[] = "JsonListModel.source";

template<typename T>
const T& held(const QVariant& variant)
{
    return *static_cast<const T*>(variant.constData());
}

// Whether the value converts to a variant equal to `stored`, without converting
// the common kinds.
bool convertsTo(ScriptArrays::Conversion& convert, const QV4::Value& value, const QVariant& stored)
{
    const QMetaType type = stored.metaType();
    if (value.isString() && type == QMetaType::fromType<QString>())
        return value.toQString() == held<QString>(stored);
    if (value.isInteger() && type == QMetaType::fromType<int>())
        return value.int_32() == held<int>(stored);
    if (value.isDouble() && type == QMetaType::fromType<double>())
        return value.doubleValue() == held<double>(stored);
    if (value.isBoolean() && type == QMetaType::fromType<bool>())
        return value.booleanValue() == held<bool>(stored);
    return convert(value) == stored;
}

// Whether the object converts to a map equal to `row`: the same enumerable keys,
// each with an equal value.
bool convertsTo(ScriptArrays::Conversion& convert, QV4::Scope& scope, const QV4::Object* object,
                const QVariantMap& row)
{
    QV4::ObjectIterator it(scope, object, QV4::ObjectIterator::EnumerableOnly);
    QV4::ScopedValue name(scope);
    QV4::ScopedValue value(scope);
    qsizetype count = 0;
    for (;;) {
        name = it.nextPropertyNameAsString(value);
        if (name->isNull())
            return count == row.size() && !scope.engine->hasException;
        const auto entry = row.constFind(name->toQStringNoThrow());
        if (entry == row.cend() || !convertsTo(convert, *value, *entry))
            return false;
        ++count;
    }
}

// The key text under which keysOf() files a row with this key value (the first
// row of that key).
QString keyText(ScriptArrays::Conversion& convert, const QV4::Value& value)
{
    if (value.isString())
        return value.toQString();
    const QVariant variant = convert(value);
    return variant.isNull() ? QString(keyMarker) : variant.toString();
}

// Inserts the key with its row unless it is there already; one lookup either way.
bool insertNew(QHash<QString, int>& rowOfKey, const QString& key, int row)
{
    const qsizetype sizeBefore = rowOfKey.size();
    int& slot = rowOfKey[key];
    if (rowOfKey.size() == sizeBefore)
        return false;
    slot = row;
    return true;
}

} // namespace

// The elements of a JavaScript array converted one by one, so that each is read
// while it is still in the cache; anything else converts as a whole. A plain
// object whose key names a row that it would convert to equal keeps that row's
// map: a source in which few rows changed costs little more than reading it. None
// where an array in the source is out of all proportion to what it stores.
std::optional<QVariantList> QSJsonListModel::elementsOf(const QJSValue& value) const
{
    QV4::ExecutionEngine* engine = QJSValuePrivate::engine(&value);
    if (!engine || !value.isArray()) {
        const std::optional<QVariant> plain = ScriptArrays::plainValue(value, kSourceHelper);
        return plain ? std::optional(plain->toList()) : std::nullopt;
    }
    if (!ScriptArrays::inProportion(value, kSourceHelper))
        return std::nullopt;
    QV4::Scope scope(engine);
    QV4::ScopedObject array(scope, QJSValuePrivate::asReturnedValue(&value));
    ScriptArrays::Conversion convert(engine, kSourceHelper);
    QV4::ScopedString keyName(scope, engine->newString(m_keyField));
    QV4::ScopedValue element(scope);
    QV4::ScopedValue key(scope);
    const qint64 length = array->getLength();
    QVariantList list;
    list.reserve(length);
    for (qint64 i = 0; i < length && !convert.refused(); ++i) {
        element = array->get(uint(i));
        const QV4::Object* object = element->as<QV4::Object>();
        const QVariantMap* previous = nullptr;
        if (object && !m_keyField.isEmpty() && object->vtable() == QV4::Object::staticVTable()) {
            key = object->get(keyName);
            const int row = m_rowOfKey.value(keyText(convert, *key), -1);
            previous = row >= 0 ? &m_rows.at(row) : nullptr;
        }
        if (previous && convertsTo(convert, scope, object, *previous))
            list.append(QVariant(*previous));
        else
            list.append(convert(element));
    }
    if (convert.refused())
        return std::nullopt;
    return list;
}

QSJsonListModel::QSJsonListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

QVariant QSJsonListModel::source() const
{
    return m_source;
}

void QSJsonListModel::setSource(const QVariant& source)
{
    std::optional<QVariantList> elements = source.metaType() == QMetaType::fromType<QJSValue>()
        ? elementsOf(source.value<QJSValue>()) : source.toList();
    if (!elements)
        return;
    QVariantList list = std::move(*elements);
    Rows rows;
    rows.reserve(list.size());
    for (const QVariant& element : std::as_const(list)) {
        const std::optional<QVariant> row = ScriptArrays::plainValue(element, kSourceHelper);
        if (!row)
            return;
        rows.append(row->toMap());
    }

    m_source = std::move(list);
    QHash<QString, int> newIndex;
    QVector<QString> keys = keysOf(rows, &newIndex);
    const QStringList roleFields = roleFieldsFor(rows);
    if (roleFields != m_roleFields)
        resetTo(std::move(rows), std::move(keys), roleFields);
    else
        applyDifference(std::move(rows), std::move(keys), newIndex);
    // The rows now stand in the new order.
    m_rowOfKey = std::move(newIndex);
    emit sourceChanged();
}

QString QSJsonListModel::keyField() const
{
    return m_keyField;
}

void QSJsonListModel::setKeyField(const QString& keyField)
{
    if (m_keyField == keyField)
        return;
    m_keyField = keyField;
    m_keys = keysOf(m_rows, &m_rowOfKey);
    emit keyFieldChanged();
}

QStringList QSJsonListModel::fields() const
{
    return m_fields;
}

void QSJsonListModel::setFields(const QStringList& fields)
{
    if (m_fields == fields)
        return;
    m_fields = fields;
    const QStringList roleFields = fields.isEmpty() && !m_rows.isEmpty() ? m_rows.first().keys() : fields;
    if (roleFields != m_roleFields)
        resetTo(m_rows, m_keys, roleFields);
    emit fieldsChanged();
}

int QSJsonListModel::count() const
{
    return m_rows.size();
}

QVariant QSJsonListModel::get(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return QVariant();
    return m_rows.at(row);
}

int QSJsonListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant QSJsonListModel::data(const QModelIndex& index, int role) const
{
    const int field = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= m_rows.size() || field < 0 || field >= m_roleFields.size())
        return QVariant();
    return m_rows.at(index.row()).value(m_roleFields.at(field));
}

QHash<int, QByteArray> QSJsonListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roleFields.size(); ++i)
        names.insert(Qt::UserRole + i, m_roleFields.at(i).toUtf8());
    return names;
}

// The identity of each row: its key, made unique by the occurrence number for
// repeated keys, so that every row can be matched without merging two rows.
// Fills `index` with the row of each identity when given.
QVector<QString> QSJsonListModel::keysOf(const Rows& rows, QHash<QString, int>* index) const
{
    QVector<QString> keys;
    keys.reserve(rows.size());
    QHash<QString, int> rowOfKey;
    rowOfKey.reserve(rows.size());
    QHash<QString, int> repeats;
    for (const QVariantMap& row : rows) {
        const QVariant value = m_keyField.isEmpty() ? QVariant() : row.value(m_keyField);
        QString key = value.isNull() ? QString(keyMarker) : value.toString();
        if (!insertNew(rowOfKey, key, keys.size())) {
            const QString base = key;
            int& occurrence = repeats[base];
            do {
                key = base + keyMarker + QString::number(++occurrence);
            } while (!insertNew(rowOfKey, key, keys.size()));
        }
        keys.append(key);
    }
    if (index)
        *index = std::move(rowOfKey);
    return keys;
}

// Roles come from `fields`; without fields, from the first object the model saw.
// Once known, they stay while no fields are given, as views cache role names.
QStringList QSJsonListModel::roleFieldsFor(const Rows& rows) const
{
    if (!m_fields.isEmpty())
        return m_fields;
    if (!m_roleFields.isEmpty() || rows.isEmpty())
        return m_roleFields;
    return rows.first().keys();
}

void QSJsonListModel::resetTo(Rows rows, QVector<QString> keys, const QStringList& roleFields)
{
    const int oldCount = m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    m_keys = std::move(keys);
    m_roleFields = roleFields;
    endResetModel();
    if (oldCount != m_rows.size())
        emit countChanged();
}

void QSJsonListModel::applyDifference(const Rows& rows, const QVector<QString>& keys, const QHash<QString, int>& newIndex)
{
    const int oldCount = m_rows.size();
    removeVanishedRows(newIndex);
    reorderSurvivors(newIndex, keys.size());
    insertNewRows(rows, keys);
    updateChangedRows(rows);
    if (oldCount != m_rows.size())
        emit countChanged();
}

void QSJsonListModel::removeVanishedRows(const QHash<QString, int>& newIndex)
{
    for (int last = m_rows.size() - 1; last >= 0;) {
        if (newIndex.contains(m_keys.at(last))) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !newIndex.contains(m_keys.at(first - 1)))
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        m_rows.remove(first, last - first + 1);
        m_keys.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
}

// Puts the surviving rows into their new relative order with as few moves as
// possible: the longest run of rows already in order stays, every other row moves
// to just behind the row that precedes it in the new order.
void QSJsonListModel::reorderSurvivors(const QHash<QString, int>& newIndex, int newCount)
{
    const int count = m_rows.size();
    QVector<int> target(count);
    bool ordered = true;
    for (int i = 0; i < count; ++i) {
        target[i] = newIndex.value(m_keys.at(i));
        ordered = ordered && (i == 0 || target[i] > target[i - 1]);
    }
    if (ordered)
        return;

    // Rank of each row among the survivors in the new order.
    QVector<int> positionOfTarget(newCount, -1);
    for (int i = 0; i < count; ++i)
        positionOfTarget[target[i]] = i;
    QVector<int> rankAt(count);
    for (int t = 0, rank = 0; t < newCount; ++t) {
        if (positionOfTarget[t] >= 0)
            rankAt[positionOfTarget[t]] = rank++;
    }

    // Longest increasing run of ranks (patience sorting with back links).
    QVector<int> tails;
    QVector<int> previous(count, -1);
    for (int i = 0; i < count; ++i) {
        auto at = std::lower_bound(tails.begin(), tails.end(), rankAt[i],
                                   [&](int position, int rank) { return rankAt[position] < rank; });
        if (at != tails.begin())
            previous[i] = *(at - 1);
        if (at == tails.end())
            tails.append(i);
        else
            *at = i;
    }
    QVector<bool> stays(count, false);
    for (int i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = previous[i])
        stays[rankAt[i]] = true;

    QVector<int> positionOfRank(count);
    for (int i = 0; i < count; ++i)
        positionOfRank[rankAt[i]] = i;

    for (int rank = 0; rank < count; ++rank) {
        if (stays[rank])
            continue;
        const int from = positionOfRank[rank];
        const int before = rank == 0 ? 0 : positionOfRank[rank - 1] + 1;
        if (before == from || before == from + 1)
            continue;
        const int to = before > from ? before - 1 : before;
        beginMoveRows(QModelIndex(), from, from, QModelIndex(), before);
        m_rows.move(from, to);
        m_keys.move(from, to);
        rankAt.move(from, to);
        endMoveRows();
        for (int i = std::min(from, to); i <= std::max(from, to); ++i)
            positionOfRank[rankAt[i]] = i;
    }
}

// With the survivors in order, every position whose key differs from the next
// survivor starts a run of new rows.
void QSJsonListModel::insertNewRows(const Rows& rows, const QVector<QString>& keys)
{
    for (int first = 0; first < keys.size();) {
        if (first < m_keys.size() && m_keys.at(first) == keys.at(first)) {
            ++first;
            continue;
        }
        int end = first;
        while (end < keys.size() && (first >= m_keys.size() || m_keys.at(first) != keys.at(end)))
            ++end;
        beginInsertRows(QModelIndex(), first, end - 1);
        m_rows.insert(first, end - first, QVariantMap());
        m_keys.insert(first, end - first, QString());
        std::copy(rows.begin() + first, rows.begin() + end, m_rows.begin() + first);
        std::copy(keys.begin() + first, keys.begin() + end, m_keys.begin() + first);
        endInsertRows();
        first = end;
    }
}

void QSJsonListModel::updateChangedRows(const Rows& rows)
{
    for (int first = 0; first < rows.size();) {
        if (m_rows.at(first) == rows.at(first)) {
            m_rows[first] = rows.at(first);
            ++first;
            continue;
        }
        int last = first;
        while (last + 1 < rows.size() && m_rows.at(last + 1) != rows.at(last + 1))
            ++last;
        std::copy(rows.begin() + first, rows.begin() + last + 1, m_rows.begin() + first);
        emit dataChanged(index(first), index(last));
        first = last + 1;
    }
}

} // namespace QSyncable
