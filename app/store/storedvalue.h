#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

// Reading values of a `Storage` database off the GUI thread, and the ids of records
// as the script engine names them.
class QObject;
class QSqlDatabase;
class QSqlError;

namespace StoredValue {

// The file of the `Storage` database named `databaseId` of the engine `owner` belongs
// to; "" when it belongs to none.
QString databaseFile(QObject* owner, const QString& databaseId);

// The stored text of a key, or an empty one when there is none. Read on a
// connection of its own that never creates the database.
QByteArray read(const QString& databaseFile, const QString& key);

// Opens a connection of the calling thread to a `Storage` database, making the
// database and its table when missing, and asks for a write-ahead log: there a
// commit waits for no reader, writes only one file and syncs once. connectOptions
// as QSqlDatabase takes them.
bool open(const QString& connectionName, const QString& databaseFile, const QString& connectOptions = {});

// Whether the database keeps a write-ahead log (it may not yet, when another
// connection held it at open).
bool inWriteAheadLog(QSqlDatabase& database);

// Stores a key's UTF-8 JSON text as text (no conversion on the way), or removes the
// key when the text is null, on an open connection; the store's error when it refused.
bool store(QSqlDatabase& database, const QString& key, const QByteArray& text, QSqlError* error);

// A value as the script's String() gives it (ids, and the texts of server records):
// texts as they are, numbers in digits, truth values as "true"/"false"; "" for
// anything else.
QString scriptText(const QJsonValue& value);

// A Jira id: a non-empty text or a whole number.
bool isId(const QJsonValue& value);

} // namespace StoredValue
