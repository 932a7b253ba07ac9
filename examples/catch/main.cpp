// Entry point of Catch, a small game on the Daxum SDK.
#include "runtime/daxumapplication.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    DaxumApplication daxumApplication;

    QQmlApplicationEngine engine;
    daxumApplication.initialize(&engine);
    // qml/Main.qml is compiled into the program's resources (CMakeLists.txt); a folder
    // qml/ next to the working directory would take its place.
    daxumApplication.setMainQmlFileName(QStringLiteral("qml/Main.qml"));
    engine.load(QUrl(daxumApplication.mainQmlFileName()));
    return QApplication::exec();
}
