// Entry point of the level-editor example: levels built from dragged entities, saved and loaded.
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
