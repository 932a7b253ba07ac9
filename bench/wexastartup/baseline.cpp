// The baseline of bench_wexastartup: a bare Qt Quick window that shows a plain
// ListView of 100 rows, in a program that links Qt Quick only.
//
//   bench_wexastartup_baseline --child qt <launch time>
#include "startchild.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[])
{
    if (argc != 4)
        return 2;
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    return startchild::run(engine, QByteArray(argv[3]).toDouble(), [&] { engine.loadData(startchild::qtDocument); });
}
