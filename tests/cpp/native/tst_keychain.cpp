// Keychain values of NativeUtils: a round trip through the desktop's secret store
// when the test runs with one (DAXUM_SECRET_SERVICE=1, set by the script that starts
// a private Secret Service), else through the file kept only for the user.
#include "runtime/native/keychain.h"
#include "runtime/native/nativeutils.h"

#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class tst_Keychain : public QObject
{
    Q_OBJECT

    bool withSecretService() const { return qEnvironmentVariableIntValue("DAXUM_SECRET_SERVICE") == 1; }

    static void writeFile(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationDomain("org.example");
        QCoreApplication::setApplicationName("KeychainTest");
        // No session bus to fall back on (nor one an outer desktop would offer).
        if (!withSecretService())
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    }

    void roundTrip()
    {
        NativeUtils utils(nullptr, nullptr);
        if (!withSecretService())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("NativeUtils: no secret store available .*"
                                                                  "keychain.json, readable only by this user"));
        QTest::failOnWarning(QRegularExpression("NativeUtils"));
        QCOMPARE(utils.getKeychainValue("never_set"), QString());
        utils.setKeychainValue("client_accessToken", "s3cr3t äö");
        utils.setKeychainValue("client_refreshToken", "");
        utils.setKeychainValue("other", "kept");
        QCOMPARE(utils.getKeychainValue("client_accessToken"), QString("s3cr3t äö"));
        QCOMPARE(utils.getKeychainValue("client_refreshToken"), QString(""));
        utils.setKeychainValue("client_accessToken", "renewed");
        QCOMPARE(utils.getKeychainValue("client_accessToken"), QString("renewed"));
        utils.clearKeychainValue("client_accessToken");
        QCOMPARE(utils.getKeychainValue("client_accessToken"), QString());
        utils.clearKeychainValue("client_accessToken");

        // A second application run reads what the first one stored.
        NativeUtils later(nullptr, nullptr);
        QCOMPARE(later.getKeychainValue("other"), QString("kept"));
    }

    // A write returns without running an event loop, in which an object whose
    // deletion is pending (a QML row whose handler made the call) would be deleted.
    void writesRunNoEventLoop()
    {
        NativeUtils utils(nullptr, nullptr);
        QTest::failOnWarning(QRegularExpression("NativeUtils: keychain access failed"));
        QPointer<QObject> pending = new QObject;
        pending->deleteLater();
        utils.setKeychainValue("client_accessToken", "written");
        QVERIFY(pending);
        utils.clearKeychainValue("other_key");
        QVERIFY(pending);
        // A read answers what was written last.
        QCOMPARE(utils.getKeychainValue("client_accessToken"), QString("written"));
        utils.clearKeychainValue("client_accessToken");
        QCOMPARE(utils.getKeychainValue("client_accessToken"), QString());
        QTRY_VERIFY(!pending);
    }

    void secretsStayOutOfPlainFiles()
    {
        const QString path = Keychain::fileStorePath();
        if (withSecretService()) {
            QVERIFY(!QFile::exists(path));
            return;
        }
        QVERIFY(QFile::exists(path));
        struct stat status;
        QCOMPARE(stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0600u);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(content.contains("kept"));
        QVERIFY(!content.contains("renewed"));
    }

    // The file replaces a link at its path; the link's target stays as it was.
    void fileStoreNeverWritesThroughALink()
    {
        if (withSecretService())
            QSKIP("the file is only written without a secret store");
        QTemporaryDir outside;
        const QString target = outside.filePath("elsewhere.json");
        writeFile(target, R"({"planted":"x"})");
        const QString path = Keychain::fileStorePath();
        QFile::remove(path);
        QVERIFY(QFile::link(target, path));

        NativeUtils utils(nullptr, nullptr);
        utils.setKeychainValue("linked", "s3cr3t");
        // A read waits for the write.
        QCOMPARE(utils.getKeychainValue("linked"), QString("s3cr3t"));
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(readFile(target), QByteArray(R"({"planted":"x"})"));
        utils.clearKeychainValue("linked");
    }

    // What a run without a store left in the file moves into the store once it
    // answers, and leaves the file; a value the store holds already stays.
    void fileEntriesMoveIntoTheStore()
    {
        if (!withSecretService())
            QSKIP("needs a secret store");
        NativeUtils utils(nullptr, nullptr);
        utils.setKeychainValue("both", "from the store");
        writeFile(Keychain::fileStorePath(), R"({"moved":"from the file","both":"older"})");

        NativeUtils later(nullptr, nullptr);
        QCOMPARE(later.getKeychainValue("moved"), QString("from the file"));
        QCOMPARE(later.getKeychainValue("both"), QString("from the store"));
        QVERIFY(!QFile::exists(Keychain::fileStorePath()));
        later.clearKeychainValue("moved");
        later.clearKeychainValue("both");
    }

    // Removing a key clears it from the store and from the file.
    void removeClearsStoreAndFile()
    {
        if (!withSecretService())
            QSKIP("needs a secret store");
        NativeUtils utils(nullptr, nullptr);
        writeFile(Keychain::fileStorePath(), R"({"password":"left behind"})");
        utils.clearKeychainValue("password");
        QCOMPARE(utils.getKeychainValue("password"), QString());
        QVERIFY(!QFile::exists(Keychain::fileStorePath()));
    }

    // Each data folder keeps its own values: homes or installations with data folders of
    // their own, signed in to different servers, do not share a password.
    void eachDataFolderKeepsItsOwnValues()
    {
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        QTemporaryDir otherDataHome;
        NativeUtils first(nullptr, nullptr);
        first.setKeychainValue("jiraPassword", "first folder");
        QCOMPARE(first.getKeychainValue("jiraPassword"), QString("first folder"));
        qputenv("XDG_DATA_HOME", otherDataHome.path().toLocal8Bit());
        {
            NativeUtils second(nullptr, nullptr);
            QCOMPARE(second.getKeychainValue("jiraPassword"), QString());
            second.setKeychainValue("jiraPassword", "second folder");
            QCOMPARE(second.getKeychainValue("jiraPassword"), QString("second folder"));
            second.clearKeychainValue("jiraPassword");
        }
        qputenv("XDG_DATA_HOME", dataHome);
        NativeUtils again(nullptr, nullptr);
        QCOMPARE(again.getKeychainValue("jiraPassword"), QString("first folder"));
        again.clearKeychainValue("jiraPassword");
    }

    // An entry that an earlier version kept for all data folders of the user (under the
    // application's name alone) is read once: it moves to the data folder that reads it
    // first, and no other finds it any more.
    void formerSharedEntryMovesToTheFirstDataFolder()
    {
        if (!withSecretService())
            QSKIP("needs a secret store");
        const QString formerService = QStringLiteral("org.example/KeychainTest");
        {
            Keychain former(formerService);
            former.setValue("jiraPassword", "shared");
        }
        NativeUtils utils(nullptr, nullptr);
        QCOMPARE(utils.getKeychainValue("jiraPassword"), QString("shared"));
        QCOMPARE(Keychain(formerService).value("jiraPassword"), QString());
        QCOMPARE(utils.getKeychainValue("jiraPassword"), QString("shared"));

        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        QTemporaryDir otherDataHome;
        qputenv("XDG_DATA_HOME", otherDataHome.path().toLocal8Bit());
        QCOMPARE(NativeUtils(nullptr, nullptr).getKeychainValue("jiraPassword"), QString());
        qputenv("XDG_DATA_HOME", dataHome);
        utils.clearKeychainValue("jiraPassword");
    }

    // A store that refuses (here: locked, and no prompt can unlock it) is no reason
    // to put the secret into the file. Locks the store: runs last.
    void refusingStoreKeepsSecretsOutOfTheFile()
    {
        if (!withSecretService())
            QSKIP("needs a secret store");
        QDBusInterface service("org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.Secret.Service");
        const QDBusMessage locked = service.call("Lock", QVariant::fromValue(QList<QDBusObjectPath>{
                                                           QDBusObjectPath("/org/freedesktop/secrets/collection/login")}));
        QVERIFY2(locked.type() == QDBusMessage::ReplyMessage, qPrintable(locked.errorMessage()));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("NativeUtils: keychain access failed: .*"));
        {
            // Its end waits for the write to be answered.
            NativeUtils utils(nullptr, nullptr);
            utils.setKeychainValue("password", "s3cr3t");
        }
        QVERIFY(!QFile::exists(Keychain::fileStorePath()));
    }
};

QTEST_MAIN(tst_Keychain)
#include "tst_keychain.moc"
