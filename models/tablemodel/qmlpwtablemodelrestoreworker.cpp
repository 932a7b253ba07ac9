/*
 * Rebuilds backed-up rows away from the model's thread. The constructor keeps only the column
 * definitions whose property some column displays. run() reads and parses the file, takes the
 * current row, field and time stamp (with a warning and a fallback when one is missing), completes
 * each row against the copied column layout and sends them back through restoreFinished. Failures
 * are reported through restoreFailed: 5 for an empty or unreadable file, 6 for JSON that does not
 * parse, 7 for a missing modelData.
 */
#include "models/tablemodel/qmlpwtablemodelrestoreworker.h"

#include "runtime/mipsofileutils.h"
#include "models/tablemodel/qmlpwtablemodel.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The key looked up inside each column definition for the value a missing property starts with.
const QString kInitValue = QStringLiteral("initValue");

} // namespace

QmlPWTableModelRestoreWorker::QmlPWTableModelRestoreWorker(const QString& backupPath, int columnCount,
                                                           const TableDisplayProperties& displayProperties,
                                                           const QSet<QString>& namedProperties,
                                                           const QJSValue& columnDefinition)
    : m_backupPath(backupPath)
    , m_columnCount(columnCount)
    , m_displayProperties(displayProperties)
    , m_namedProperties(namedProperties)
{
    // A definition argument that is not a JS object converts to an empty map, so no initial values
    // apply.
    const QVariantMap definitions = columnDefinition.toVariant().toMap();
    for (auto definition = definitions.cbegin(); definition != definitions.cend(); ++definition) {
        if (m_displayProperties.columnOf(definition.key()) < 0) {
            qCWarning(lcPWTableModel) << "restore(): no model column found for backup role" << definition.key();
            continue;
        }
        m_columnDefinitions.insert(definition.key(), definition.value().toMap());
    }
}

void QmlPWTableModelRestoreWorker::run()
{
    const QByteArray content = MipsoFileUtils::readFileBytes(m_backupPath);
    // An empty result is treated as a read failure, whatever its cause, so an existing but empty
    // file also gives code 5.
    if (content.isEmpty()) {
        qCCritical(lcPWTableModel) << "restore(): Failed to read the backup file" << m_backupPath;
        emit restoreFailed(5);
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(content);
    if (document.isNull()) {
        qCCritical(lcPWTableModel) << "restore(): failed to parse the json" << m_backupPath;
        emit restoreFailed(6);
        return;
    }

    // A top-level JSON array parses but object() gives an empty object for it, so it ends as code
    // 7.
    const QVariantMap backup = document.object().toVariantMap();
    // Missing members only warn: the current row falls back to -1 and the field and time stamp to
    // empty strings.
    const int currentRow = memberOf(backup, QStringLiteral("currentRow"), -1).toInt();
    const QString currentField = memberOf(backup, QStringLiteral("currentField"), QString()).toString();
    const QString timestamp = memberOf(backup, QStringLiteral("timestamp"), QString()).toString();
    const auto modelData = backup.constFind(QStringLiteral("modelData"));
    if (modelData == backup.cend()) {
        qCCritical(lcPWTableModel) << "restore(): no modelData" << m_backupPath;
        emit restoreFailed(7);
        return;
    }

    // A modelData that is not an array converts to an empty list, so the restore succeeds with
    // zero rows.
    QVariantList rows = modelData->toList();
    for (QVariant& row : rows)
        row = completedRow(row);
    emit restoreFinished(currentRow, currentField, timestamp, rows);
}

QVariant QmlPWTableModelRestoreWorker::memberOf(const QVariantMap& backup, const QString& name,
                                                const QVariant& fallback) const
{
    const auto member = backup.constFind(name);
    if (member != backup.cend())
        return *member;
    qCWarning(lcPWTableModel) << qUtf8Printable(QStringLiteral("restore(): no ") + name) << m_backupPath;
    return fallback;
}

// A row that is not an object becomes an empty map, and every column then gets its default.
// Example: with columns "name" and "age", the definition {age: {initValue: 0}} and the row {name:
// "a", note: "x"}, age becomes 0. Then three entries exceed two columns, so "note" is dropped
// unless some getter names it.
QVariantMap QmlPWTableModelRestoreWorker::completedRow(const QVariant& row) const
{
    QVariantMap completed = row.toMap();
    for (int column = 0; column < m_columnCount; ++column) {
        const QString property = m_displayProperties.propertyOf(column);
        if (completed.contains(property))
            continue;
        const QVariantMap definition = m_columnDefinitions.value(property);
        const bool hasInitValue = m_displayProperties.columnOf(property) >= 0 && definition.contains(kInitValue);
        completed.insert(property, hasInitValue ? definition.value(kInitValue) : QVariant(QString()));
    }
    // Only what no column reads goes: a property read by, say, a tool-tip getter stays.
    if (completed.size() > m_columnCount) {
        for (auto entry = completed.begin(); entry != completed.end();) {
            if (m_namedProperties.contains(entry.key()) || m_displayProperties.columnOf(entry.key()) >= 0)
                ++entry;
            else
                entry = completed.erase(entry);
        }
    }
    return completed;
}
