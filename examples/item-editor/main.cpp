// Entry point of the item-editor example: entities changed by an editor while they move.
#include "runtime/daxumapplication.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    DaxumApplication daxumApplication;

    QQmlApplicationEngine engine;
    daxumApplication.initialize(&engine);
    daxumApplication.setMainQmlFileName(QStringLiteral("qml/Main.qml"));
    engine.load(QUrl(daxumApplication.mainQmlFileName()));
    return QApplication::exec();
}
