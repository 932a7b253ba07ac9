// A game made by the README's recipe, word for word: the Qt application, one
// DaxumApplication, the engine it prepares, the main file it names.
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
