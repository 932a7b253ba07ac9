#include "app/store/storedvalue.h"

#include "runtime/offlinedatabases.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlDriver>
#include <QUuid>

#include <sqlite3.h>
#include <sys/mman.h>

#include <cmath>

namespace StoredValue {

namespace {

// Asks for large pages for the whole 2 MiB blocks of a buffer not yet touched.
void adviseLargePages(char* data, size_t size)
{
    constexpr uintptr_t block = uintptr_t(2) << 20;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + block - 1) & ~(block - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(block - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// The stored UTF-8 text of a row's value as it is, copied once straight from the
// database's pages (a query copies a large value twice). Its buffer asks for large
// pages: first touching tens of megabytes page by page costs more than the copy.
QByteArray readValue(QSqlDatabase& database, qint64 rowId)
{
    sqlite3* const* handle = static_cast<sqlite3* const*>(database.driver()->handle().data());
    sqlite3_blob* blob = nullptr;
    if (!handle || !*handle || sqlite3_blob_open(*handle, "main", "settings", "value", rowId, 0, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        return {};
    }
    QByteArray text(sqlite3_blob_bytes(blob), Qt::Uninitialized);
    adviseLargePages(text.data(), size_t(text.size()));
    if (sqlite3_blob_read(blob, text.data(), int(text.size()), 0) != SQLITE_OK)
        text.clear();
    sqlite3_blob_close(blob);
    return text;
}

} // namespace

QString databaseFile(QObject* owner, const QString& databaseId)
{
    QQmlEngine* engine = qmlEngine(owner);
    return engine ? engine->offlineStorageDatabaseFilePath(databaseId) + QStringLiteral(".sqlite") : QString();
}

QByteArray read(const QString& databaseFile, const QString& key)
{
    // A damaged file is moved aside at start before anything opens it.
    OfflineDatabases::damaged();
    if (databaseFile.isEmpty() || !QFileInfo::exists(databaseFile))
        return {};
    const QString connection = QUuid::createUuid().toString();
    QByteArray text;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(databaseFile);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open()) {
            // The value's pages are copied from the file mapped into memory rather
            // than read page by page: a few calls instead of thousands.
            QSqlQuery(database).exec(QStringLiteral("PRAGMA mmap_size=1073741824"));
            QSqlQuery query(database);
            query.prepare(QStringLiteral("SELECT rowid FROM settings WHERE setting=?"));
            query.addBindValue(key);
            if (query.exec() && query.next())
                text = readValue(database, query.value(0).toLongLong());
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return text;
}

bool open(const QString& connectionName, const QString& databaseFile, const QString& connectOptions)
{
    // A damaged file is moved aside at start before anything opens it.
    OfflineDatabases::damaged();
    QDir().mkpath(QFileInfo(databaseFile).absolutePath());
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database.setDatabaseName(databaseFile);
    database.setConnectOptions(connectOptions);
    if (!database.open())
        return false;
    QSqlQuery(database).exec(QStringLiteral("CREATE TABLE IF NOT EXISTS settings(setting TEXT UNIQUE, value TEXT)"));
    // Kept once set; a database in use elsewhere stays as it is until a later open.
    QSqlQuery(database).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    return true;
}

bool inWriteAheadLog(QSqlDatabase& database)
{
    QSqlQuery query(database);
    return query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next()
           && query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
}

bool store(QSqlDatabase& database, const QString& key, const QByteArray& text, QSqlError* error)
{
    QSqlQuery query(database);
    // A statement is prepared against the schema, which a connection that has not
    // read it yet cannot read while another one commits: that is SQLITE_BUSY, told
    // as such, not as the bindings' mismatch an exec after it would report.
    bool prepared;
    if (text.isNull()) {
        prepared = query.prepare(QStringLiteral("DELETE FROM settings WHERE setting=?"));
        query.addBindValue(key);
    } else {
        prepared = query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings VALUES (?,CAST(? AS TEXT))"));
        query.addBindValue(key);
        query.addBindValue(text);
    }
    const bool stored = prepared && query.exec() && (text.isNull() || query.numRowsAffected() > 0);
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
