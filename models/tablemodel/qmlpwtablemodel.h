#pragma once

#include "runtime/mipsofileutils.h"
#include "models/tablemodel/qmlpwtablemodelcolumn.h"
#include "models/tablemodel/tabledisplayproperties.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QJSValue>
#include <QLoggingCategory>
#include <QMap>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QRunnable>
#include <QSet>
#include <QVariant>

#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcPWTableModel)

// A table model for QML whose rows are JavaScript objects (kept as key/value
// maps) and whose columns say, per item-data role, which row property holds a
// cell or which function computes and writes it. The first row fixes per
// column and role which property holds the value and of which type; that
// metadata serves every cell access and checks every new row until
// updateColumns(). The rows can be saved to a JSON file in a storage location
// and loaded back, on Qt's global thread pool.
class QmlPWTableModel : public QAbstractTableModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_CLASSINFO("DefaultProperty", "columns")

    Q_PROPERTY(int columnCount READ columnCount NOTIFY columnCountChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(QVariant rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(QQmlListProperty<QmlPWTableModelColumn> columns READ columns)
    Q_PROPERTY(int columnAsHeader READ columnAsHeader WRITE setColumnAsHeader NOTIFY columnAsHeaderChanged)
    Q_PROPERTY(bool backupInProgress READ backupInProgress NOTIFY backupInProgressChanged)
    Q_PROPERTY(bool restoreInProgress READ restoreInProgress NOTIFY restoreInProgressChanged)
    Q_PROPERTY(MipsoFileUtils::StorageLocation backupLocation READ backupLocation WRITE setBackupLocation
                   NOTIFY backupLocationChanged)
    Q_PROPERTY(QString backupFile READ backupFile WRITE setBackupFile NOTIFY backupFileChanged)
    Q_PROPERTY(QString backupPath READ backupPath NOTIFY backupPathChanged)

public:
    // What the first row told about one role of one column.
    struct ColumnRoleMetadata
    {
        bool isPropertyRole = false;
        QString propertyName;
        int valueType = 0;
        QString valueTypeName;
    };

    explicit QmlPWTableModel(QObject* parent = nullptr);

    QVariant rows() const { return m_rows; }
    void setRows(const QVariant& rows);
    QQmlListProperty<QmlPWTableModelColumn> columns();
    int columnAsHeader() const { return m_columnAsHeader; }
    void setColumnAsHeader(int column);

    bool backupInProgress() const { return m_backupInProgress; }
    bool restoreInProgress() const { return m_restoreInProgress; }
    MipsoFileUtils::StorageLocation backupLocation() const { return m_backupLocation; }
    void setBackupLocation(MipsoFileUtils::StorageLocation location);
    const QString& backupFile() const { return m_backupFile; }
    void setBackupFile(const QString& file);
    QString backupPath() const;

    Q_INVOKABLE void clearColumns();
    Q_INVOKABLE void updateColumns();
    Q_INVOKABLE int getColumnByRole(const QString& role) const;
    Q_INVOKABLE QString getRoleByColumn(int column) const;
    Q_INVOKABLE QVariant data(const QModelIndex& index, const QString& role) const;
    Q_INVOKABLE bool setData(const QModelIndex& index, const QString& role, const QVariant& value);

    Q_INVOKABLE void appendRow(const QJSValue& row);
    Q_INVOKABLE void insertRow(int rowIndex, const QJSValue& row);
    Q_INVOKABLE void setRow(int rowIndex, const QJSValue& row);
    Q_INVOKABLE QVariant getRow(int rowIndex) const;
    Q_INVOKABLE void moveRow(int fromRowIndex, int toRowIndex, int rows = 1);
    Q_INVOKABLE void removeRow(int rowIndex, int rows = 1);
    Q_INVOKABLE void clear();

    Q_INVOKABLE void backup(int currentRow, const QString& currentField, bool replaceExistingBackup = true,
                            bool asynchronous = true);
    Q_INVOKABLE void restore(bool asynchronous = true, const QJSValue& columnDefinition = QJSValue());

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override { return m_roleNames; }

    void classBegin() override;
    void componentComplete() override;

signals:
    void columnCountChanged();
    void rowCountChanged();
    void rowsChanged();
    void columnAsHeaderChanged(int columnAsHeader);
    void backupInProgressChanged();
    void restoreInProgressChanged();
    void backupLocationChanged();
    void backupFileChanged();
    void backupPathChanged();
    void backupFinished();
    void backupFailed(int errorCode);
    void restoreFinished(int currentRow, const QString& currentField, const QString& timestamp);
    void restoreFailed(int errorCode);

private slots:
    void onAsyncBackupFinished();
    void onAsyncBackupFailed(int errorCode);
    void onAsyncRestoreFinished(int currentRow, const QString& currentField, const QString& timestamp,
                                const QVariantList& rows);
    void onAsyncRestoreFailed(int errorCode);

private:
    enum class NewRowOperationFlag { SingleRow, Append };

    // A property role that every new row must fill with a value convertible to
    // the type the first row had.
    struct PropertyCheck
    {
        int column;
        QString roleName;
        ColumnRoleMetadata metadata;
    };

    // Whole row lists: a changed list is kept until completion, then applied.
    void assignRows(const QVariantList& rows);
    bool doSetRows(const QVariantList& rows);

    void fetchColumnMetadata();
    ColumnRoleMetadata fetchColumnRoleData(const QString& roleName, const QmlPWTableModelColumn* column,
                                           int columnIndex) const;
    void resetColumnMetadata(int columnCount);
    // Null when the column list or the gathered metadata lacks the column or role.
    QmlPWTableModelColumn* columnAt(int column) const;
    const ColumnRoleMetadata* roleMetadata(int column, int role) const;
    QStringList availableRoles(int column) const;
    QJSValue scriptIndex(int row, int column) const;

    void doInsert(int rowIndex, const QVariant& row);
    // The plain form of a row that a script hands to `function`, where the row may be
    // placed at rowIndex; none, after a warning, where it may not.
    std::optional<QVariant> newRow(const char* function, const QJSValue& row, int rowIndex,
                                   NewRowOperationFlag mode) const;
    QList<PropertyCheck> propertyChecks() const;
    bool validateRowShape(const char* function, const QVariant& row, int rowIndex,
                          const QList<PropertyCheck>& checks) const;
    bool validateRowType(const char* function, const QJSValue& row) const;
    bool validateRowIndex(const char* function, const QString& argumentName, int rowIndex) const;
    bool validateInsertIndex(const char* function, int rowIndex) const;

    MipsoFileUtils* fileUtils() const;
    // The failure code of the first check that refuses a backup or restore
    // (after its warning), 0 when all pass.
    int refusalOf(const char* operation, bool replaceExistingBackup) const;
    void runWorker(QRunnable* worker, bool asynchronous);
    bool backupFileIsConfined() const;
    QSet<QString> namedRowProperties() const;
    void setBackupInProgress(bool inProgress);
    void setRestoreInProgress(bool inProgress);

    bool m_completed = false;
    QVariantList m_rows;
    QList<QmlPWTableModelColumn*> m_columns;
    int m_rowCount = 0;
    int m_columnCount = 0;
    QList<QHash<int, ColumnRoleMetadata>> m_columnMetadata; // per column, by role number
    QHash<int, QByteArray> m_roleNames;
    TableDisplayProperties m_displayProperties;
    int m_columnAsHeader = -1;

    bool m_backupInProgress = false;
    bool m_restoreInProgress = false;
    MipsoFileUtils::StorageLocation m_backupLocation = MipsoFileUtils::AppDataLocation;
    QString m_backupFile;
};
