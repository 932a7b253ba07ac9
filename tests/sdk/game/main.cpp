/*
 * A minimal game host: one DaxumApplication prepares the engine and names Main.qml. The process
 * exits with 1 when loading that file yields no root object.
 */
#include "runtime/daxumapplication.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    DaxumApplication daxum;
    QQmlApplicationEngine engine;
    daxum.initialize(&engine);
    daxum.setMainQmlFileName(QStringLiteral("qml/Main.qml"));
    engine.load(QUrl(daxum.mainQmlFileName()));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QApplication::exec();
}
