// Writes of the game network client survive the process: a client whose server never
// answers is killed (SIGKILL) with 20 scores waiting, and a client started afterwards
// over the same storage sends each of them once, in the order made. The clients are
// this executable run again as a child process.
#include "../../quicktest/gamenetworkemulator.h"
#include "runtime/daxumapplication.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const int scoreCount = 20;
const char* const childPhase = "GAMENETWORK_CRASH_PHASE";

const char* const kClient = R"(
import QtQuick
import "file://%1/qml/DaxumGames/gamenetwork"

DaxumGameNetwork {
    function reportScores(count) {
        for (let value = 1; value <= count; ++value)
            api.reportScore(value, "crash")
    }
}
)";

bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 20000);
}

bool storeIdle(QObject* client)
{
    const auto* store = client->property("offlineStore").value<QObject*>();
    return !store || store->property("pendingWrites").toInt() == 0;
}

// The child: "write" signs in, reports the scores, says "queued" once they are where it
// keeps them, and waits to be killed; "resend" starts over the same storage and exits
// once everything it kept is answered.
int runClient(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QQmlEngine engine;
    engine.setOfflineStoragePath(qEnvironmentVariable("GAMENETWORK_CRASH_STORAGE"));
    DaxumApplication daxum;
    daxum.initialize(&engine);
    QQmlComponent component(&engine);
    component.setData(QString::fromUtf8(kClient).arg(QStringLiteral(DAXUM_SOURCE_DIR)).toUtf8(),
                      QUrl(QStringLiteral("file:///client.qml")));
    std::unique_ptr<QObject> client(component.createWithInitialProperties(
        {{QStringLiteral("gameId"), qEnvironmentVariableIntValue("GAMENETWORK_CRASH_GAME")},
         {QStringLiteral("secret"), qEnvironmentVariable("GAMENETWORK_CRASH_SECRET")},
         {QStringLiteral("hostingUrl"), qEnvironmentVariable("GAMENETWORK_CRASH_ADDRESS") + QStringLiteral("/api/")}}));
    if (!client) {
        qWarning().noquote() << component.errorString();
        return 2;
    }
    const auto answered = [&] {
        return client->property("authenticated").toBool() && !client->property("waitingForResponse").toBool();
    };
    if (!waitFor(answered))
        return 3;
    if (qEnvironmentVariable(childPhase) == QLatin1String("resend")) {
        const bool sent = waitFor([&] {
            return answered() && client->property("offlineSendingQueue").toList().isEmpty() && storeIdle(client.get());
        });
        return sent ? 0 : 4;
    }
    QMetaObject::invokeMethod(client.get(), "reportScores", Q_ARG(QVariant, scoreCount));
    if (!waitFor([&] { return storeIdle(client.get()); }))
        return 5;
    std::printf("queued\n");
    std::fflush(stdout);
    return application.exec();
}

} // namespace

class TestGameNetworkOfflineCrash : public QObject
{
    Q_OBJECT

private slots:
    void writesOutliveAKilledProcess();

private:
    void startClient(QProcess& process, const QString& phase);

    GameNetworkEmulator m_emulator;
    QTemporaryDir m_storage;
};

void TestGameNetworkOfflineCrash::startClient(QProcess& process, const QString& phase)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childPhase), phase);
    environment.insert(QStringLiteral("GAMENETWORK_CRASH_STORAGE"), m_storage.path());
    environment.insert(QStringLiteral("GAMENETWORK_CRASH_GAME"), QString::number(m_emulator.demoGameId()));
    environment.insert(QStringLiteral("GAMENETWORK_CRASH_SECRET"), m_emulator.demoSecret());
    environment.insert(QStringLiteral("GAMENETWORK_CRASH_ADDRESS"), m_emulator.address());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), QStringList());
}

void TestGameNetworkOfflineCrash::writesOutliveAKilledProcess()
{
    QVERIFY(m_emulator.start(false, true));
    // The first score's reply never comes: the others wait behind it.
    m_emulator.control(QStringLiteral("POST"), QStringLiteral("faults"),
                       QVariantMap{{"action", "submit_score"}, {"fault", "delay"}, {"delayMs", 600000}});
    QProcess writer;
    startClient(writer, QStringLiteral("write"));
    QTRY_VERIFY_WITH_TIMEOUT(writer.canReadLine() || writer.state() == QProcess::NotRunning, 30000);
    QCOMPARE(writer.readLine().trimmed(), QByteArray("queued"));
    // The first score is on the wire and holds the delay; killed before that, the writer
    // would leave the delay to the resender's report.
    const auto scoreArrived = [this] {
        const QVariantList logged = m_emulator.control(QStringLiteral("GET"), QStringLiteral("requests")).toList();
        return std::any_of(logged.cbegin(), logged.cend(), [](const QVariant& entry) {
            return entry.toMap().value("action").toString() == QLatin1String("submit_score");
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(scoreArrived(), 30000);
    writer.kill();
    QVERIFY(writer.waitForFinished());

    m_emulator.control(QStringLiteral("DELETE"), QStringLiteral("requests"));
    QProcess resender;
    startClient(resender, QStringLiteral("resend"));
    QVERIFY(resender.waitForFinished(30000));
    QCOMPARE(resender.exitCode(), 0);

    QList<int> sent;
    for (const QVariant& entry : m_emulator.control(QStringLiteral("GET"), QStringLiteral("requests")).toList()) {
        const QVariantMap logged = entry.toMap();
        if (logged.value("action").toString() != QLatin1String("submit_score"))
            continue;
        sent.append(logged.value("request").toMap().value("value").toInt());
        QCOMPARE(logged.value("reply").toMap().value("status").toString(), QStringLiteral("success"));
    }
    QList<int> made;
    for (int value = 1; value <= scoreCount; ++value)
        made.append(value);
    QCOMPARE(sent, made);
    m_emulator.stop();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(childPhase))
        return runClient(argc, argv);
    QCoreApplication application(argc, argv);
    TestGameNetworkOfflineCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gamenetworkofflinecrash.moc"
