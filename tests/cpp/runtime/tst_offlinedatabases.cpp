/*
 * Drives OfflineDatabases against a fresh temporary storage folder for each test. Each test lays
 * out files under the folder's Databases subfolder through databaseFile and createDatabase. It
 * then calls setAsideDamaged, startSettingAsideDamaged followed by damaged, or keepPrivate, and
 * checks which names come back, which files gained a .damaged suffix and what permissions remain.
 * The last test runs the whole path through DaxumApplication and a QML Storage item. init must run
 * before each test, since every helper resolves its paths under m_folder.
 */
#include "runtime/daxumapplication.h"
#include "runtime/offlinedatabases.h"

#include <QCryptographicHash>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

// Local databases that SQLite cannot use are moved aside before QML opens them, so
// that a store starts empty and says so; sound databases, and those another process
// holds, stay where they are.
class TestOfflineDatabases : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void damagedDatabaseIsSetAside_data();
    void damagedDatabaseIsSetAside();
    void unreadableDatabaseIsSetAside();
    void soundDatabasesStay();
    void checkOnItsOwnThreadIsWaitedFor();
    void databasesAreTheUsersAlone();
    void storageStartsEmptyAndReportsIt();

private:
    // Every path the helpers build sits under this subfolder, which init creates.
    QString databasesFolder() const { return m_folder->filePath(QStringLiteral("Databases")); }
    // The file of a LocalStorage database named `name`, with its description.
    QString databaseFile(const QString& name) const;
    // Builds a real SQLite file at path with one settings table and `rows` rows, through a
    // temporary connection named fixture that is removed again before returning so the next call
    // can reuse the name.
    void createDatabase(const QString& path, int rows) const;

    // Replaced in init before each test, which deletes the previous temporary folder and all the
    // last test left in it.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestOfflineDatabases::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    QVERIFY(QDir(m_folder->path()).mkpath(QStringLiteral("Databases")));
}

QString TestOfflineDatabases::databaseFile(const QString& name) const
{
    // The base name is the hex MD5 of the database name, so the plain name appears only in the
    // .ini written next; a test that expects a name back gets it from there.
    const QString base = databasesFolder() + QLatin1Char('/')
        + QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5).toHex());
    // Calling databaseFile writes this description as a side effect; QSettings writes it out at
    // the latest when `description` goes out of scope at return.
    QSettings description(base + QStringLiteral(".ini"), QSettings::IniFormat);
    description.setValue(QStringLiteral("Name"), name);
    description.setValue(QStringLiteral("Version"), QStringLiteral("1.0"));
    description.setValue(QStringLiteral("Driver"), QStringLiteral("QSQLITE"));
    return base + QStringLiteral(".sqlite");
}

void TestOfflineDatabases::createDatabase(const QString& path, int rows) const
{
    {
        // Kept in an inner scope so that database and query are destroyed before removeDatabase; a
        // connection still referenced when removed stays in use and Qt warns.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        database.setDatabaseName(path);
        QVERIFY(database.open());
        QSqlQuery query(database);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE settings(setting TEXT UNIQUE, value TEXT)")));
        for (int row = 0; row < rows; ++row)
            QVERIFY(query.exec(QStringLiteral("INSERT INTO settings VALUES ('key%1', '%2')").arg(row).arg(QString(200, 'v'))));
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

void TestOfflineDatabases::damagedDatabaseIsSetAside_data()
{
    // Each row names how the file is spoiled; damagedDatabaseIsSetAside branches on this text.
    QTest::addColumn<QString>("damage");
    QTest::newRow("text instead of a database") << "text";
    QTest::newRow("cut short") << "truncate";
    QTest::newRow("overwritten pages") << "overwrite";
}

void TestOfflineDatabases::damagedDatabaseIsSetAside()
{
    QFETCH(QString, damage);
    const QString path = databaseFile(QStringLiteral("wexa-"));
    QFile file(path);
    if (damage == QLatin1String("text")) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One hundred copies of a 22-byte JSON line make 2,200 bytes of text with no database
        // header.
        file.write(QByteArray("{\"not\": \"a database\"}\n").repeated(100));
    } else {
        createDatabase(path, 400);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (damage == QLatin1String("truncate")) {
            // Keeps the first third of the file, so it starts like a database but ends early.
            QVERIFY(file.resize(file.size() / 3));
        } else {
            file.seek(4096);
            // Writes 12,288 bytes from offset 4096 and leaves the first 4096 bytes as written.
            file.write(QByteArray(3 * 4096, '\xa5'));
        }
    }
    file.close();
    // Read back after closing, so the comparison below shows the file was moved byte for byte and
    // not rewritten.
    const QByteArray damaged = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // A leftover journal beside the damaged file; the check must remove it along with the
    // database.
    QFile journal(path + QStringLiteral("-journal"));
    QVERIFY(journal.open(QIODevice::WriteOnly));
    journal.write("left by a killed process");
    journal.close();

    // The name comes back as recorded in the .ini, not as the MD5 file name.
    QCOMPARE(OfflineDatabases::setAsideDamaged(m_folder->path()), QStringList{QStringLiteral("wexa-")});
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(path + QStringLiteral("-journal")));
    QFile aside(path + QStringLiteral(".damaged"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), damaged);
}

void TestOfflineDatabases::unreadableDatabaseIsSetAside()
{
    // The superuser can still open a file with no permission bits, so the file would not count as
    // unreadable.
    if (geteuid() == 0)
        QSKIP("file permissions do not bind the superuser");
    const QString path = databaseFile(QStringLiteral("wexa-"));
    createDatabase(path, 3);
    // Clears every permission bit, so the file exists but cannot be opened.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    QCOMPARE(OfflineDatabases::setAsideDamaged(m_folder->path()), QStringList{QStringLiteral("wexa-")});
    QVERIFY(QFile::exists(path + QStringLiteral(".damaged")));
}

void TestOfflineDatabases::soundDatabasesStay()
{
    createDatabase(databaseFile(QStringLiteral("sound")), 50);
    // A zero-byte file counts as sound and stays.
    QFile empty(databaseFile(QStringLiteral("empty")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    const QString held = databaseFile(QStringLiteral("held"));
    createDatabase(held, 5);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(held);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        // Another connection holds an exclusive lock while the check runs; a locked file must be
        // left where it is and not reported.
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));

        QCOMPARE(OfflineDatabases::setAsideDamaged(m_folder->path()), QStringList());
        QVERIFY(lock.exec(QStringLiteral("COMMIT")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // None of the three files was moved aside.
    QCOMPARE(QDir(databasesFolder()).entryList({QStringLiteral("*.damaged")}, QDir::Files), QStringList());
}

// The check at start runs beside the QML; whoever asks for its result gets it only
// once the damaged files are moved aside and the sound ones are untouched.
void TestOfflineDatabases::checkOnItsOwnThreadIsWaitedFor()
{
    const QString damagedPath = databaseFile(QStringLiteral("wexa-"));
    QFile file(damagedPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'x'));
    file.close();
    const QString soundPath = databaseFile(QStringLiteral("sound"));
    createDatabase(soundPath, 2000);

    // Returns before the check ends; damaged() below waits for it.
    OfflineDatabases::startSettingAsideDamaged(m_folder->path());
    QCOMPARE(OfflineDatabases::damaged(), QStringList{QStringLiteral("wexa-")});
    QVERIFY(!QFile::exists(damagedPath));
    QVERIFY(QFile::exists(damagedPath + QStringLiteral(".damaged")));
    QVERIFY(QFile::exists(soundPath));
    // Asked again, the same answer; the next check replaces it.
    QCOMPARE(OfflineDatabases::damaged(), QStringList{QStringLiteral("wexa-")});
    OfflineDatabases::startSettingAsideDamaged(m_folder->path());
    // The folder now holds only the sound database, so the new check finds nothing and its empty
    // list replaces the old answer.
    QCOMPARE(OfflineDatabases::damaged(), QStringList());
}

// Folders 0700 and the files in them 0600, also where they were made open before.
void TestOfflineDatabases::databasesAreTheUsersAlone()
{
    const QString path = databaseFile(QStringLiteral("wexa-"));
    createDatabase(path, 3);
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Loosens the file and the folder to group and other access first, so keepPrivate must tighten
    // modes it did not set.
    QVERIFY(QFile::setPermissions(path, open));
    QVERIFY(QFile::setPermissions(databasesFolder(), open | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                         | QFileDevice::ExeOther));
    const QString fresh = m_folder->filePath(QStringLiteral("fresh"));

    OfflineDatabases::keepPrivate(m_folder->path());
    // fresh does not exist yet; the loop below expects keepPrivate to create it and its Databases
    // subfolder, both private.
    OfflineDatabases::keepPrivate(fresh);

    // Only the bits under this mask are compared, so other flags that QFile::permissions reports
    // do not affect the result.
    const auto modeBits = QFileDevice::Permissions::fromInt(0x7077);
    const auto privateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    for (const QString& folder : {m_folder->path(), databasesFolder(), fresh, fresh + QStringLiteral("/Databases")})
        QCOMPARE(QFile::permissions(folder) & modeBits, privateFolder);
    // The .ini path is the .sqlite path with its six-letter suffix swapped, so keepPrivate must
    // also cover the description that databaseFile wrote.
    for (const QString& file : {path, path.chopped(int(qstrlen("sqlite"))) + QStringLiteral("ini")})
        QCOMPARE(QFile::permissions(file) & modeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A Storage on a damaged database reads nothing, writes again, and says once that
// it started empty.
void TestOfflineDatabases::storageStartsEmptyAndReportsIt()
{
    // 8192 'x' bytes under the name "-cache"; the warning expected below names that database.
    QFile file(databaseFile(QStringLiteral("-cache")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'x'));
    file.close();

    QQmlEngine engine;
    // Set before initialize and before the component exists, so the damaged file is in the
    // engine's storage folder from the start.
    engine.setOfflineStoragePath(m_folder->path());
    DaxumApplication application;
    // Registered before initialize, since the warning must be expected before it can be emitted,
    // whether by initialize or by create.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("local database \"-cache\" could not be read")));
    application.initialize(&engine);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Daxum
        Storage {
            databaseName: "cache"
            property var codes: []
            property var read: getValue("jiraBaseUrl")
            onStorageError: errorData => codes.push(errorData.code)
        }
    )", QUrl(QStringLiteral("qrc:/probe/Probe.qml")));
    std::unique_ptr<QObject> storage(component.create());
    QVERIFY2(storage, qPrintable(component.errorString()));
    // An empty read may surface as a null, invalid or undefined value; any of them passes.
    QVERIFY(storage->property("read").isNull() || !storage->property("read").isValid()
            || storage->property("read").value<QJSValue>().isUndefined());
    // codes fills through onStorageError during create, so the report must have arrived by the
    // time create returns.
    QVERIFY(storage->property("codes").value<QJSValue>().toVariant().toList().contains(12));
    QVariant written;
    QMetaObject::invokeMethod(storage.get(), "setValue", Q_RETURN_ARG(QVariant, written),
                              Q_ARG(QVariant, QStringLiteral("jiraBaseUrl")), Q_ARG(QVariant, QStringLiteral("https://jira")));
    // Writing after the empty start succeeds, and setValue reports 1.
    QCOMPARE(written.toInt(), 1);
}

QTEST_MAIN(TestOfflineDatabases)

#include "tst_offlinedatabases.moc"
