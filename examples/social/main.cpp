// Entry point of the social view example. The game network server is named by the
// environment: GAMENETWORK_ADDRESS (such as "http://127.0.0.1:8090"), GAMENETWORK_GAME_ID
// and GAMENETWORK_SECRET, as the local emulator prints them
// (tools/gamenetwork-emulator/gamenetwork_emulator.py --port 8090 --demo).
#include "runtime/daxumapplication.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    DaxumApplication daxumApplication;

    QQmlApplicationEngine engine;
    daxumApplication.initialize(&engine);
    engine.setInitialProperties({
        {QStringLiteral("gameNetworkAddress"), qEnvironmentVariable("GAMENETWORK_ADDRESS")},
        {QStringLiteral("gameNetworkGameId"), qEnvironmentVariableIntValue("GAMENETWORK_GAME_ID")},
        {QStringLiteral("gameNetworkSecret"), qEnvironmentVariable("GAMENETWORK_SECRET")},
    });
    daxumApplication.setMainQmlFileName(QStringLiteral("qml/Main.qml"));
    engine.load(QUrl(daxumApplication.mainQmlFileName()));
    return QApplication::exec();
}
