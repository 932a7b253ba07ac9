// Entry point of Catch, a small game on the Daxum SDK. Its online part finds its servers
// in the environment, as the local emulators print them: GAMENETWORK_ADDRESS,
// GAMENETWORK_GAME_ID and GAMENETWORK_SECRET for the game network server
// (tools/gamenetwork-emulator/gamenetwork_emulator.py --port 8090 --demo), and
// MULTIPLAYER_SERVER_ADDRESS for the room server
// (tools/realtime-emulator/realtime_emulator.py --port 9090). CATCH_STAGE=debug runs it
// in the debug stage, which prints the screens, the multiplayer state and the match.
#include "runtime/daxumapplication.h"
#include "runtime/system.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    DaxumApplication daxumApplication;
    if (qEnvironmentVariableIsSet("CATCH_STAGE"))
        System::setConfigValue(QStringLiteral("stage"), qEnvironmentVariable("CATCH_STAGE"));

    QQmlApplicationEngine engine;
    daxumApplication.initialize(&engine);
    System::setConfigValue(QStringLiteral("multiplayerServerAddress"),
                           qEnvironmentVariable("MULTIPLAYER_SERVER_ADDRESS"));
    engine.setInitialProperties({
        {QStringLiteral("gameNetworkAddress"), qEnvironmentVariable("GAMENETWORK_ADDRESS")},
        {QStringLiteral("gameNetworkGameId"), qEnvironmentVariableIntValue("GAMENETWORK_GAME_ID")},
        {QStringLiteral("gameNetworkSecret"), qEnvironmentVariable("GAMENETWORK_SECRET")},
    });
    // qml/Main.qml is compiled into the program's resources (CMakeLists.txt); a folder
    // qml/ next to the working directory would take its place.
    daxumApplication.setMainQmlFileName(QStringLiteral("qml/Main.qml"));
    engine.load(QUrl(daxumApplication.mainQmlFileName()));
    return QApplication::exec();
}
