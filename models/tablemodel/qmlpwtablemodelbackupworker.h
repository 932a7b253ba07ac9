#pragma once

#include <QObject>
#include <QRunnable>
#include <QString>
#include <QVariantList>

// Writes a table model's rows, a current row and field and a UTC time stamp as
// one compact JSON object to a file. It works only on what it was given on the
// model's thread (an implicitly shared copy of the rows and the path), so it
// may run on a pool thread and outlive the model; the result is a signal.
class QmlPWTableModelBackupWorker : public QObject, public QRunnable
{
    Q_OBJECT

public:
    QmlPWTableModelBackupWorker(const QVariantList& rows, const QString& backupPath, int currentRow,
                                const QString& currentField);

    void run() override;

signals:
    void backupFinished();
    void backupFailed(int errorCode);

private:
    const QVariantList m_rows;
    const QString m_backupPath;
    const int m_currentRow;
    const QString m_currentField;
};
