// The data layer's side of bench_wexastartup: a DataModel restored from the cache,
// its worklog list shown by the baseline's plain ListView. A program of its own that
// links the SDK and the application's documents but not the web view, which the
// application's own start loads.
//
//   bench_wexastartup_data --child data <launch time>
#include "runtime/daxumapplication.h"
#include "startchild.h"
#include "app/store/storeregistration.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char* argv[])
{
    if (argc != 4)
        return 2;
    const double launchMs = QByteArray(argv[3]).toDouble();
    QApplication application(argc, argv);
    DaxumApplication daxum;
    QQmlApplicationEngine engine;
    registerStoreTypes();
    daxum.initialize(&engine);
    return startchild::run(engine, launchMs, [&] {
        engine.loadData(startchild::dataDocument, QUrl(QStringLiteral("qrc:/qml/BenchStart.qml")));
    });
}
