// Platform facts for analytics: the device identifier (stable, from any thread),
// the user's language from the environment, and the texts' forms.
#include "runtime/native/platformutils.h"

#include <QGuiApplication>
#include <QNetworkInterface>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <cstdio>

class tst_PlatformUtils : public QObject
{
    Q_OBJECT

private slots:
    // instance() returns the same object every time. The expected value is the decimal text of
    // qHash, with seed 0, of the hardware address of the first non-loopback interface that has
    // one; if there is no such interface it stays a null string. Three threads asking at the same
    // time, and two later calls, must all give that same text.
    void deviceUuidIsStable()
    {
        PlatformUtils* utils = PlatformUtils::instance();
        QCOMPARE(PlatformUtils::instance(), utils);
        QString expected;
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
            if (!interface.flags().testFlag(QNetworkInterface::IsLoopBack) && !interface.hardwareAddress().isEmpty()) {
                // The cast to quint64 makes QString::number format the hash as an unsigned
                // decimal.
                expected = QString::number(quint64(qHash(interface.hardwareAddress(), 0)));
                break;
            }
        }
        // The list is sized up front so each thread writes only its own existing element i, and
        // the list is never resized while the threads run.
        QStringList answers(3);
        QList<QThread*> threads;
        for (int i = 0; i < 3; ++i)
            threads << QThread::create([&answers, i] { answers[i] = PlatformUtils::instance()->deviceUuid(); });
        for (QThread* thread : threads)
            thread->start();
        for (QThread* thread : threads) {
            thread->wait();
            delete thread;
        }
        QCOMPARE(utils->deviceUuid(), expected);
        QCOMPARE(utils->deviceUuid(), expected);
        QCOMPARE(answers, QStringList(3, expected));
    }

    // Each LANGUAGE value should give just the language code of its first entry: "zh_Hans_CN"
    // gives "zh", and "pt_BR:en" gives "pt".
    void userLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en-US") << "en_US" << "en";
        QTest::newRow("de") << "de" << "de";
        QTest::newRow("zh-Hans-CN") << "zh_Hans_CN" << "zh";
        QTest::newRow("first of several") << "pt_BR:en" << "pt";
    }

    // Asked of a fresh process, as the system locale is read once at start-up.
    void userLanguage()
    {
        // Starts this same test binary again with DAXUM_PRINT_USER_LANGUAGE set, which main turns
        // into printing userLanguage() and exiting. The output is compared exactly, so nothing
        // else, not even a newline, may be printed.
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LANGUAGE", language);
        environment.insert("DAXUM_PRINT_USER_LANGUAGE", "1");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished());
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), expected);
    }

    // appTitle follows the application name set while the program runs. Resolution and colours are
    // rebuilt from the primary screen: for example a 1920 by 1080 screen gives "1920x1080", and a
    // depth of 24 gives "24-bits".
    void texts()
    {
        PlatformUtils* utils = PlatformUtils::instance();
        QCoreApplication::setApplicationName("Wexa");
        QCOMPARE(utils->appTitle(), QString("Wexa"));
        QCOMPARE(utils->platform(), QString("linux"));
        QVERIFY(QRegularExpression("^Mozilla/5\\.0 \\(X11; Linux [a-z0-9_]+\\)$").match(utils->userAgent()).hasMatch());
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(utils->screenResolution(), QString("%1x%2").arg(screen->size().width()).arg(screen->size().height()));
        QCOMPARE(utils->screenColors(), QString("%1-bits").arg(screen->depth()));
    }
};

// A custom main lets the same binary serve as the child process of userLanguage. With the variable
// set, it builds only a QCoreApplication and writes the language with fputs, which adds no
// newline.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("DAXUM_PRINT_USER_LANGUAGE")) {
        QCoreApplication application(argc, argv);
        std::fputs(qPrintable(PlatformUtils::instance()->userLanguage()), stdout);
        return 0;
    }
    // Needs a QGuiApplication so that texts() can read QGuiApplication::primaryScreen().
    QGuiApplication application(argc, argv);
    tst_PlatformUtils test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformutils.moc"
