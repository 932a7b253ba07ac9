// Entry point of the matchmaking example. The servers are named by the environment, as
// the local emulators print them: GAMENETWORK_ADDRESS, GAMENETWORK_GAME_ID and
// GAMENETWORK_SECRET for the game network server
// (tools/gamenetwork-emulator/gamenetwork_emulator.py --port 8090 --demo), and
// MULTIPLAYER_SERVER_ADDRESS for the room server
// (tools/realtime-emulator/realtime_emulator.py --port 9090). MATCHMAKING_STAGE=debug
// runs it in the debug stage, which prints the states as they change.
#include "runtime/daxumapplication.h"
#include "runtime/system.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    DaxumApplication daxumApplication;
    if (qEnvironmentVariableIsSet("MATCHMAKING_STAGE"))
        System::setConfigValue(QStringLiteral("stage"), qEnvironmentVariable("MATCHMAKING_STAGE"));

    QQmlApplicationEngine engine;
    daxumApplication.initialize(&engine);
    // Stands in for "multiplayerServerAddress" of qml/config.json, which names no server here.
    System::setConfigValue(QStringLiteral("multiplayerServerAddress"),
                           qEnvironmentVariable("MULTIPLAYER_SERVER_ADDRESS"));
    engine.setInitialProperties({
        {QStringLiteral("gameNetworkAddress"), qEnvironmentVariable("GAMENETWORK_ADDRESS")},
        {QStringLiteral("gameNetworkGameId"), qEnvironmentVariableIntValue("GAMENETWORK_GAME_ID")},
        {QStringLiteral("gameNetworkSecret"), qEnvironmentVariable("GAMENETWORK_SECRET")},
    });
    daxumApplication.setMainQmlFileName(QStringLiteral("qml/Main.qml"));
    engine.load(QUrl(daxumApplication.mainQmlFileName()));
    return QApplication::exec();
}
