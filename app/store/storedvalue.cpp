#include "storedvalue.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <cmath>

namespace StoredValue {

QString databaseFile(QObject* owner, const QString& databaseId)
{
    QQmlEngine* engine = qmlEngine(owner);
    return engine ? engine->offlineStorageDatabaseFilePath(databaseId) + QStringLiteral(".sqlite") : QString();
}

QByteArray read(const QString& databaseFile, const QString& key)
{
    if (databaseFile.isEmpty() || !QFileInfo::exists(databaseFile))
        return {};
    const QString connection = QUuid::createUuid().toString();
    QByteArray text;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(databaseFile);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            QSqlQuery query(database);
            // The stored UTF-8 text as it is (no conversion on the way).
            query.prepare(QStringLiteral("SELECT CAST(value AS BLOB) FROM settings WHERE setting=?"));
            query.addBindValue(key);
            if (query.exec() && query.next())
                text = query.value(0).toByteArray();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return text;
}

bool open(const QString& connectionName, const QString& databaseFile, const QString& connectOptions)
{
    QDir().mkpath(QFileInfo(databaseFile).absolutePath());
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database.setDatabaseName(databaseFile);
    database.setConnectOptions(connectOptions);
    if (!database.open())
        return false;
    QSqlQuery(database).exec(QStringLiteral("CREATE TABLE IF NOT EXISTS settings(setting TEXT UNIQUE, value TEXT)"));
    return true;
}

bool store(QSqlDatabase& database, const QString& key, const QByteArray& text, QSqlError* error)
{
    QSqlQuery query(database);
    if (text.isNull()) {
        query.prepare(QStringLiteral("DELETE FROM settings WHERE setting=?"));
        query.addBindValue(key);
    } else {
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings VALUES (?,CAST(? AS TEXT))"));
        query.addBindValue(key);
        query.addBindValue(text);
    }
    const bool stored = query.exec() && (text.isNull() || query.numRowsAffected() > 0);
    if (!stored && error)
        *error = query.lastError();
    return stored;
}

QString scriptText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // Whole numbers below 1e21 are written out in full, as the script does; those
        // beyond 64-bit integers are written from the double itself.
        const double number = value.toDouble();
        const bool whole = std::abs(number) < 1e21 && std::trunc(number) == number;
        if (whole && std::abs(number) < 9.2e18)
            return QString::number(qint64(number));
        if (whole)
            return QString::number(number, 'f', 0);
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    default:
        return {};
    }
}

bool isId(const QJsonValue& value)
{
    if (value.isString())
        return !value.toString().isEmpty();
    return value.isDouble() && std::trunc(value.toDouble()) == value.toDouble();
}

} // namespace StoredValue
