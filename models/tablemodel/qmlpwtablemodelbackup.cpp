// Backup and restore of the dynamic table model's rows.
#include "models/tablemodel/qmlpwtablemodel.h"
#include "models/tablemodel/qmlpwtablemodelbackupworker.h"
#include "models/tablemodel/qmlpwtablemodelrestoreworker.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QThreadPool>

// The value is stored and the change signal sent only when it differs from the current one, so
// assigning the same location again notifies nobody.
void QmlPWTableModel::setBackupLocation(MipsoFileUtils::StorageLocation location)
{
    if (location == m_backupLocation)
        return;
    m_backupLocation = location;
    emit backupLocationChanged();
}

void QmlPWTableModel::setBackupFile(const QString& file)
{
    if (file == m_backupFile)
        return;
    m_backupFile = file;
    emit backupFileChanged();
}

// The two parts are joined by plain concatenation with no separator added: a location string of
// "/data/" and a file of "rows.json" give "/data/rows.json".
QString QmlPWTableModel::backupPath() const
{
    return MipsoFileUtils::storageLocation(m_backupLocation) + m_backupFile;
}

// The helper comes from the "fileUtils" property of the root context of the engine that owns this
// model. The result is null when the model has no QML engine, or when that property does not hold
// a MipsoFileUtils object.
MipsoFileUtils* QmlPWTableModel::fileUtils() const
{
    const QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    return qobject_cast<MipsoFileUtils*>(
        engine->rootContext()->contextProperty(QStringLiteral("fileUtils")).value<QObject*>());
}

// The ".." test splits only at '/', so it refuses "../x" and "x/../y" but accepts "a..b".
bool QmlPWTableModel::backupFileIsConfined() const
{
    // A name below the backup location: relative, without "..", and the
    // location itself must exist (else the name alone would be a path).
    return QDir::isRelativePath(m_backupFile) && !m_backupFile.split(QLatin1Char('/')).contains(QStringLiteral(".."))
        && !MipsoFileUtils::storageLocation(m_backupLocation).isEmpty();
}

// Only string getters are collected, since those name a row property; function getters add
// nothing. Names that several columns or roles share appear once. A restore keeps these properties
// even when no column displays them.
QSet<QString> QmlPWTableModel::namedRowProperties() const
{
    QSet<QString> properties;
    for (const QmlPWTableModelColumn* column : m_columns) {
        const QMap<QString, QJSValue> getters = column->getters();
        for (const QJSValue& getter : getters) {
            if (getter.isString())
                properties.insert(getter.toString());
        }
    }
    return properties;
}

// Returns 0 when the operation may start, else the code of the first failed check, tested in this
// order: 1 busy, 2 no file, 5 not confined, 3 file exists (only without replaceExistingBackup), 4
// no fileUtils. The operation name appears twice in the warning, as in "backup(): can not perform
// backup when no backupFile is set." The workers use code 5 as well, when the file cannot be
// written or read.
int QmlPWTableModel::refusalOf(const char* operation, bool replaceExistingBackup) const
{
    const auto refuse = [this, operation](int code, const char* reason) {
        qmlWarning(this).noquote() << QStringLiteral("%1(): can not perform %1 %2").arg(QLatin1String(operation),
                                                                                          QLatin1String(reason));
        return code;
    };
    if (m_backupInProgress || m_restoreInProgress)
        return refuse(1, "because a backup or restore operation is still in progress.");
    if (m_backupFile.isEmpty())
        return refuse(2, "when no backupFile is set.");
    if (!backupFileIsConfined())
        return refuse(5, "because backupFile must be a relative path inside the backup location.");
    if (!replaceExistingBackup && MipsoFileUtils::existsFile(backupPath()))
        return refuse(3, "because the file already exists. Use the replaceExistingBackup parameter to overwrite "
                         "the previous backup.");
    if (!fileUtils())
        return refuse(4, "because the fileUtils context object is not available.");
    return 0;
}

// The worker gets the rows as they are at this call, so edits made while an asynchronous backup
// runs do not reach the file. The in-progress flag must be set before runWorker(): in synchronous
// mode the finish slot runs inside that call and clears the flag, and setting it afterwards would
// leave it stuck, so every later call would be refused with code 1.
void QmlPWTableModel::backup(int currentRow, const QString& currentField, bool replaceExistingBackup,
                             bool asynchronous)
{
    if (const int refusal = refusalOf("backup", replaceExistingBackup)) {
        emit backupFailed(refusal);
        return;
    }
    auto* worker = new QmlPWTableModelBackupWorker(m_rows, backupPath(), currentRow, currentField);
    setBackupInProgress(true);
    connect(worker, &QmlPWTableModelBackupWorker::backupFinished, this, &QmlPWTableModel::onAsyncBackupFinished);
    connect(worker, &QmlPWTableModelBackupWorker::backupFailed, this, &QmlPWTableModel::onAsyncBackupFailed);
    runWorker(worker, asynchronous);
}

// Passing true skips the "file already exists" refusal; that file is exactly what is read. A
// missing file is only found later, by the worker, and reported as code 5. The column count,
// display properties and named properties are copied now, so the worker rebuilds rows for the
// columns as they stand at this call.
void QmlPWTableModel::restore(bool asynchronous, const QJSValue& columnDefinition)
{
    if (const int refusal = refusalOf("restore", true)) {
        emit restoreFailed(refusal);
        return;
    }
    auto* worker = new QmlPWTableModelRestoreWorker(backupPath(), m_columnCount, m_displayProperties,
                                                    namedRowProperties(), columnDefinition);
    setRestoreInProgress(true);
    connect(worker, &QmlPWTableModelRestoreWorker::restoreFinished, this, &QmlPWTableModel::onAsyncRestoreFinished);
    connect(worker, &QmlPWTableModelRestoreWorker::restoreFailed, this, &QmlPWTableModel::onAsyncRestoreFailed);
    runWorker(worker, asynchronous);
}

// A QRunnable handed to the pool is deleted by the pool after run(). The synchronous branch never
// gives it to a pool, so it deletes the worker itself once run() returns.
void QmlPWTableModel::runWorker(QRunnable* worker, bool asynchronous)
{
    // On the pool the worker's signals reach the model queued, on its thread;
    // run here, they arrive before this returns.
    if (asynchronous) {
        worker->setAutoDelete(true);
        QThreadPool::globalInstance()->start(worker);
    } else {
        worker->run();
        delete worker;
    }
}

// The flag is cleared before the signal, so a handler of backupFinished can start a new backup or
// restore without being refused with code 1.
void QmlPWTableModel::onAsyncBackupFinished()
{
    setBackupInProgress(false);
    emit backupFinished();
}

// The flag is cleared first here too, so a handler can retry at once.
void QmlPWTableModel::onAsyncBackupFailed(int errorCode)
{
    setBackupInProgress(false);
    emit backupFailed(errorCode);
}

// Code 8 is this model's own code for a row list that doSetRows() rejects.
void QmlPWTableModel::onAsyncRestoreFinished(int currentRow, const QString& currentField, const QString& timestamp,
                                             const QVariantList& rows)
{
    // The rows are in place before anyone hears of the end; a list the model
    // refuses (its own message says why) keeps the old rows and is a failure.
    const bool applied = doSetRows(rows);
    setRestoreInProgress(false);
    if (applied)
        emit restoreFinished(currentRow, currentField, timestamp);
    else
        emit restoreFailed(8);
}

void QmlPWTableModel::onAsyncRestoreFailed(int errorCode)
{
    setRestoreInProgress(false);
    emit restoreFailed(errorCode);
}

// The signal is sent even when the value does not change.
void QmlPWTableModel::setBackupInProgress(bool inProgress)
{
    m_backupInProgress = inProgress;
    emit backupInProgressChanged();
}

void QmlPWTableModel::setRestoreInProgress(bool inProgress)
{
    m_restoreInProgress = inProgress;
    emit restoreInProgressChanged();
}
