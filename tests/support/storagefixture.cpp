#include "storagefixture.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

bool writeStoredText(const QQmlEngine& engine, const QString& databaseId, const QString& key,
                     const QByteArray& text)
{
    const QString file = engine.offlineStorageDatabaseFilePath(databaseId) + QStringLiteral(".sqlite");
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QString connection = QUuid::createUuid().toString();
    bool written = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(file);
        if (database.open()) {
            QSqlQuery query(database);
            written = query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS settings(setting TEXT UNIQUE, value TEXT)"));
            query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings VALUES (?,?)"));
            query.addBindValue(key);
            query.addBindValue(QString::fromUtf8(text));
            written = written && query.exec();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return written;
}
