/*
 * Serializes the rows, current row and current field given at construction into one compact JSON
 * object, with the keys currentField, currentRow, modelData and an ISO UTC time stamp with
 * milliseconds. It writes that object to the backup path and reports only through backupFinished,
 * or through backupFailed(5) when writing fails.
 */
#include "models/tablemodel/qmlpwtablemodelbackupworker.h"

#include "runtime/mipsofileutils.h"
#include "models/tablemodel/qmlpwtablemodel.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QmlPWTableModelBackupWorker::QmlPWTableModelBackupWorker(const QVariantList& rows, const QString& backupPath,
                                                         int currentRow, const QString& currentField)
    : m_rows(rows)
    , m_backupPath(backupPath)
    , m_currentRow(currentRow)
    , m_currentField(currentField)
{
}

void QmlPWTableModelBackupWorker::run()
{
    const QJsonObject backup{
        {QStringLiteral("currentField"), m_currentField},
        {QStringLiteral("currentRow"), m_currentRow},
        {QStringLiteral("modelData"), QJsonArray::fromVariantList(m_rows)},
        {QStringLiteral("timestamp"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
    };
    if (MipsoFileUtils::writeFile(m_backupPath, QJsonDocument(backup).toJson(QJsonDocument::Compact))) {
        emit backupFinished();
        return;
    }
    qCCritical(lcPWTableModel) << "backup(): failed to write the backup file" << m_backupPath;
    // Code 5 is also the code the restore worker uses when it cannot read the file.
    emit backupFailed(5);
}
