// Keychain values of NativeUtils: a round trip through the desktop's secret store
// when the test runs with one (DAXUM_SECRET_SERVICE=1, set by the script that starts
// a private Secret Service), else through the file kept only for the user.
#include "native/keychain.h"
#include "native/nativeutils.h"

#include <QFile>
#include <QPointer>
#include <QTest>

#include <sys/stat.h>

class tst_Keychain : public QObject
{
    Q_OBJECT

    bool withSecretService() const { return qEnvironmentVariableIntValue("DAXUM_SECRET_SERVICE") == 1; }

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
};

QTEST_MAIN(tst_Keychain)
#include "tst_keychain.moc"
