// Certificate authorities trusted for one run: a chain is taken only for the host it
// names and only when it holds one of them; Qt's default TLS configuration keeps the
// system's authorities beside them.
#include "extracertificates.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Each test function makes its certificates with openssl into m_dir, a temporary directory that
// lives as long as the test object. Files are named after the name given, so a second call with
// the same name writes over the first files and yields a new certificate.
class tst_ExtraCertificates : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A self-signed certificate as the Jira emulator makes one for its run.
    QSslCertificate makeCertificate(const QString& name)
    {
        const QString certificate = m_dir.filePath(name + "-cert.pem");
        QProcess openssl;
        openssl.start("openssl", { "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                   "-nodes", "-days", "30", "-subj", "/CN=127.0.0.1", "-keyout",
                                   m_dir.filePath(name + "-key.pem"), "-out", certificate, "-addext",
                                   "subjectAltName=IP:127.0.0.1,DNS:localhost" });
        // A start that fails, a run past waitForFinished's default timeout or a nonzero exit all
        // give a null certificate, which the tests check with isNull before using it.
        if (!openssl.waitForFinished() || openssl.exitCode() != 0)
            return QSslCertificate();
        // value(0) also gives a null certificate when the file holds none.
        return QSslCertificate::fromPath(certificate).value(0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (QStandardPaths::findExecutable("openssl").isEmpty())
            QSKIP("openssl is needed to make certificates");
    }

    void chains_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the trusted certificate, its host") << true << "emulator" << "127.0.0.1" << true;
        QTest::newRow("its other name") << true << "emulator" << "localhost" << true;
        QTest::newRow("another host") << true << "emulator" << "example.org" << false;
        // The stranger certificate names the same host but has its own key, so being taken depends
        // on holding a trusted authority, not on the host alone.
        QTest::newRow("a certificate of its own") << true << "stranger" << "127.0.0.1" << false;
        QTest::newRow("nothing trusted") << false << "emulator" << "127.0.0.1" << false;
    }

    void chains()
    {
        QFETCH(bool, trusted);
        QFETCH(QString, certificate);
        QFETCH(QString, host);
        QFETCH(bool, taken);
        const QSslCertificate emulator = makeCertificate("emulator");
        const QSslCertificate presented = certificate == "emulator" ? emulator : makeCertificate(certificate);
        QVERIFY(!emulator.isNull() && !presented.isNull());
        ExtraCertificates extra;
        if (trusted)
            extra.trust({ emulator });
        QCOMPARE(extra.trustsChain({ presented }, host), taken);
        // An empty QVariant is expected to be trusted in no row, whether or not a certificate was
        // trusted.
        QVERIFY(!extra.trusts(QVariant()));
    }

    void environmentNamesTheFile()
    {
        const QSslCertificate emulator = makeCertificate("named");
        QVERIFY(!emulator.isNull());
        const int systemAuthorities = QSslConfiguration::systemCaCertificates().size();
        qputenv(ExtraCertificates::environmentVariable().toLatin1(), m_dir.filePath("named-cert.pem").toLocal8Bit());
        ExtraCertificates extra;
        extra.loadFromEnvironment();
        QVERIFY(extra.trustsChain({ emulator }, "127.0.0.1"));
        const QList<QSslCertificate> defaults = QSslConfiguration::defaultConfiguration().caCertificates();
        QVERIFY(defaults.contains(emulator));
        // Exactly one more than the system's: the loaded certificate is added beside the system
        // authorities, not in their place.
        QCOMPARE(defaults.size(), systemAuthorities + 1);

        // A file without certificates changes nothing.
        QFile empty(m_dir.filePath("empty.pem"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        qputenv(ExtraCertificates::environmentVariable().toLatin1(), empty.fileName().toLocal8Bit());
        ExtraCertificates none;
        // Has to come before the call that prints the warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no certificate in .*empty.pem"));
        none.loadFromEnvironment();
        QVERIFY(!none.trustsChain({ emulator }, "127.0.0.1"));
        qunsetenv(ExtraCertificates::environmentVariable().toLatin1());
    }
};

QTEST_MAIN(tst_ExtraCertificates)
#include "tst_extracertificates.moc"
