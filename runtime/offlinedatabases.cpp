/*
 * Checks and protects the offline SQLite databases. startSettingAsideDamaged runs setAsideDamaged
 * on its own thread and publishes its shared future under checkMutex; damaged() waits on whichever
 * future is current. Each .sqlite file is opened through a connection of its own, checked with
 * quick_check, and moved aside with its journal files when it fails. keepPrivate restricts the
 * folder and file permissions to the owner.
 */
#include "runtime/offlinedatabases.h"

#include "runtime/mipsofileutils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <future>

namespace OfflineDatabases {

namespace {

QMutex checkMutex;
// Invalid until the first start. Shared, so callers on several threads can each get() the same
// result.
std::shared_future<QStringList> check;

// SQLite's companion files. They move with the database, because if left behind they would pair
// with the new database of the same name.
const QStringList journalSuffixes{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// SQLite's result codes of a database in use elsewhere (SQLITE_BUSY, SQLITE_LOCKED).
bool lockedElsewhere(const QSqlError& error)
{
    return error.nativeErrorCode() == QLatin1String("5") || error.nativeErrorCode() == QLatin1String("6");
}

// Why the database cannot be used, or empty when it can (or is only locked). Opened
// for writing, so that SQLite rolls back what a killed process left in its journal.
QString problemOf(const QString& path)
{
    // The name is unique per path, so concurrent checks of different files never share a
    // connection.
    const QString connection = QStringLiteral("daxum-offline-check:") + path;
    QString problem;
    {
        // The inner scope destroys this QSqlDatabase handle before removeDatabase, which warns
        // about and breaks connections still in use.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        // A database in use elsewhere answers "busy" at once instead of being waited for.
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (!database.open()) {
            problem = database.lastError().text();
        } else {
            QSqlQuery check(database);
            // A failed query or a missing row counts as a problem, unless SQLite reports the
            // database locked; then it passes as usable.
            if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()) {
                if (!lockedElsewhere(check.lastError()))
                    problem = check.lastError().text();
            } else if (check.value(0).toString() != QLatin1String("ok")) {
                // quick_check answers "ok" or rows describing problems, and only the first row is
                // kept as the reason.
                problem = check.value(0).toString();
            }
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return problem;
}

bool moveAside(const QString& path, const QString& aside)
{
    // Older aside copies are removed first, because QFile::rename does not overwrite an existing
    // target.
    for (const QString& suffix : journalSuffixes)
        QFile::remove(aside + suffix);
    QFile::remove(aside);
    // If the main file cannot move, its journals stay too and the database is left in place.
    if (!QFile::rename(path, aside))
        return false;
    for (const QString& suffix : journalSuffixes) {
        // Journal renames are not checked, since the main file has already moved.
        if (QFile::exists(path + suffix))
            QFile::rename(path + suffix, aside + suffix);
    }
    return true;
}

} // namespace

void keepPrivate(const QString& offlineStoragePath)
{
    const QString databases = offlineStoragePath + QStringLiteral("/Databases");
    MipsoFileUtils::makePrivateDirectory(offlineStoragePath);
    MipsoFileUtils::makePrivateDirectory(databases);
    const QDir folder(databases);
    // Hidden files are included. Symlinks are skipped so that setting permissions does not reach
    // their targets.
    for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        QFile::setPermissions(folder.filePath(file), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QStringList setAsideDamaged(const QString& offlineStoragePath)
{
    QStringList names;
    const QDir folder(offlineStoragePath + QStringLiteral("/Databases"));
    // Journal files and ".damaged" copies don't end in .sqlite, so only databases are checked.
    const QStringList files = folder.entryList({QStringLiteral("*.sqlite")}, QDir::Files | QDir::Hidden);
    for (const QString& file : files) {
        const QString path = folder.filePath(file);
        const QString problem = problemOf(path);
        if (problem.isEmpty())
            continue;
        // The description beside the database supplies its Name, for example abc.sqlite gives
        // abc.ini; without one, the file name is used.
        const QString description = folder.filePath(file.chopped(int(qstrlen(".sqlite"))) + QStringLiteral(".ini"));
        const QString name = QSettings(description, QSettings::IniFormat).value(QStringLiteral("Name"), file).toString();
        const QString aside = path + QStringLiteral(".damaged");
        if (!moveAside(path, aside)) {
            qWarning().noquote() << QStringLiteral("Daxum [WARNING]: The local database \"%1\" cannot be read (%2) "
                                                   "and cannot be moved aside.").arg(name, problem);
            continue;
        }
        qWarning().noquote() << QStringLiteral("Daxum [WARNING]: The local database \"%1\" could not be read (%2). "
                                               "It was moved to %3 and starts empty.").arg(name, problem, aside);
        names.append(name);
    }
    return names;
}

void startSettingAsideDamaged(const QString& offlineStoragePath)
{
    // A check still running for an earlier engine finishes before this one starts
    // on the same files.
    damaged();
    // share() moves the state into a shared_future, so the temporary future does not block at its
    // end. The check runs on while this returns.
    std::shared_future<QStringList> started = std::async(std::launch::async, setAsideDamaged, offlineStoragePath).share();
    const QMutexLocker locker(&checkMutex);
    check = started;
}

QStringList damaged()
{
    std::shared_future<QStringList> running;
    {
        const QMutexLocker locker(&checkMutex);
        // The future is copied under the lock and waited on outside it, so no waiter holds
        // checkMutex while the check runs.
        running = check;
    }
    return running.valid() ? running.get() : QStringList();
}

} // namespace OfflineDatabases
