#pragma once

#include "models/tablemodel/tabledisplayproperties.h"

#include <QJSValue>
#include <QMap>
#include <QObject>
#include <QRunnable>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Reads a table model's backup file and rebuilds its rows for the model's
// columns: a missing column property gets the column definition's "initValue"
// (else the empty string) and properties that no column reads are dropped. It
// works only on copies taken on the model's thread, so it may run on a pool
// thread and outlive the model; the rows travel back with the result signal.
class QmlPWTableModelRestoreWorker : public QObject, public QRunnable
{
    Q_OBJECT

public:
    // `namedProperties`: every row property that some column's getter names.
    // Definitions of properties that no column displays are dropped with a warning.
    QmlPWTableModelRestoreWorker(const QString& backupPath, int columnCount,
                                 const TableDisplayProperties& displayProperties,
                                 const QSet<QString>& namedProperties, const QJSValue& columnDefinition);

    void run() override;

signals:
    void restoreFinished(int currentRow, const QString& currentField, const QString& timestamp,
                         const QVariantList& rows);
    void restoreFailed(int errorCode);

private:
    QVariant memberOf(const QVariantMap& backup, const QString& name, const QVariant& fallback) const;
    QVariantMap completedRow(const QVariant& row) const;

    const QString m_backupPath;
    const int m_columnCount;
    const TableDisplayProperties m_displayProperties;
    const QSet<QString> m_namedProperties;
    QMap<QString, QVariantMap> m_columnDefinitions;
};
