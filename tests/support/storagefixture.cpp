/*
 * Helps data-driven tests of stores that cache records in a QML engine's offline storage. The
 * columns are declared once, prepareStoredValue plants the current row's text in the SQLite file
 * the engine opens, and keptRecords and writesTheKeptRecords compare what a store keeps and writes
 * back with the row's expectation. The row readers use QTest::qData, so they must run inside a
 * test function whose current data row has these columns.
 */
#include "storagefixture.h"

#include "app/store/cachewriter.h"
#include "app/store/storedvalue.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <QUuid>

bool writeStoredText(const QQmlEngine& engine, const QString& databaseId, const QString& key,
                     const QByteArray& text)
{
    // The engine's database path gets the file suffix appended here before use.
    const QString file = engine.offlineStorageDatabaseFilePath(databaseId) + QStringLiteral(".sqlite");
    QDir().mkpath(QFileInfo(file).absolutePath());
    // A fresh connection name per call keeps this connection apart from any other open one, and
    // the inner block ends every handle on it before removeDatabase, which would otherwise warn
    // that the connection is still in use.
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
            // Written is true only when both the table creation and the insert succeed; the UNIQUE
            // column with INSERT OR REPLACE lets a second call for the same key overwrite the
            // first.
            written = written && query.exec();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return written;
}

void addStoredValueColumns()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("dropped");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("warns");
}

void addUnusableWholeValueRows()
{
    QTest::newRow("no object") << QByteArray("[1,2]") << 1 << QByteArray("{}") << QStringList{} << true;
    QTest::newRow("no JSON") << QByteArray(R"({"10":{"id":"10")") << 1 << QByteArray("{}") << QStringList{} << true;
}

bool prepareStoredValue(const QQmlEngine& engine, const QString& databaseId, const QString& key,
                        const QString& warning)
{
    const QByteArray stored = *static_cast<const QByteArray*>(QTest::qData("stored", qMetaTypeId<QByteArray>()));
    const bool warns = *static_cast<const bool*>(QTest::qData("warns", qMetaTypeId<bool>()));
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    // An empty row value means nothing is stored and counts as success without touching the
    // database.
    return stored.isEmpty() || writeStoredText(engine, databaseId, key, stored);
}

QJsonObject keptRecords()
{
    const QByteArray stored = *static_cast<const QByteArray*>(QTest::qData("stored", qMetaTypeId<QByteArray>()));
    const QByteArray kept = *static_cast<const QByteArray*>(QTest::qData("kept", qMetaTypeId<QByteArray>()));
    // Fallback order: the row's kept text, else its stored text, else an empty object; e.g. stored
    // {"1":{}} with kept empty expects {"1":{}}, and text that is no JSON object yields an empty
    // object.
    return QJsonDocument::fromJson(!kept.isEmpty() ? kept : !stored.isEmpty() ? stored : QByteArray("{}")).object();
}

bool writesTheKeptRecords(CacheWriter& writer, const QString& key)
{
    writer.write(key);
    writer.flush();
    const QJsonDocument written = QJsonDocument::fromJson(
        StoredValue::read(StoredValue::databaseFile(&writer, writer.databaseId()), key));
    // A written value that is no JSON object fails even when the expected records are empty.
    return written.isObject() && written.object() == keptRecords();
}
