// One document with one item of each plug-in type, from loading until every
// plug-in item has emitted pluginLoaded, against a document of as many plain
// Items loaded by the same engine in the same run: the median of both and the
// ratio plug-ins / Qt.
//
//   bench_pluginitems [rounds]
#include "benchsupport.h"
#include "runtime/daxumapplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QTemporaryDir>

#include <vector>

namespace {

// Each with its own pluginLoaded.
const QStringList pluginTypes{
    "AdMobBanner", "AdMobInterstitial", "AdMobRewardedVideo", "AnylineScanView", "AppleSignInItem", "Branch",
    "Chartboost", "Crashlytics", "Facebook", "FirebaseAuth", "FirebaseConfig", "FirebaseDatabase",
    "FirebaseStorage", "GameCenter", "GigyaView", "GoogleCloudMessaging", "HockeyApp", "NotificationManager",
    "OAuth2Item", "OneSignal", "Parse", "TagManager", "WikitudeArView"};

// The store with one item of each kind, and the other types of the plug-ins.
const char* const otherObjects = R"(
    Store {
        onPluginLoaded: root.loaded++
        currencies: [ Currency { itemId: "coin" } ]
        currencyPacks: [ CurrencyPack { currencyId: "coin"; purchaseType: StorePurchase { productId: "p1" } } ]
        goods: [ LifetimeGood { purchaseType: VirtualPurchase { itemId: "coin" } },
                 SingleUseGood {}, SingleUsePackGood {} ]
    }
    property list<QtObject> others: [ Profile {}, Notification {}, AdMobNativeHelper {} ]
    AppleSignIn {}
    OAuth2Client { authUrl: "https://example.org/a"; tokenUrl: "https://example.org/t"
                   callbackUrl: "bench://cb"; clientId: "bench" }
)";

constexpr int objectCount = 35;

QByteArray pluginDocument()
{
    QString text = QStringLiteral("import QtQuick\nimport Daxum 4.0\nItem {\n    id: root\n    property int loaded: 0\n");
    for (const QString& type : pluginTypes)
        text += QStringLiteral("    %1 { onPluginLoaded: root.loaded++ }\n").arg(type);
    text += QLatin1String(otherObjects) + QLatin1String("}\n");
    return text.toUtf8();
}

QByteArray plainDocument()
{
    QString text = QStringLiteral("import QtQuick\nItem {\n    property int loaded: 0\n");
    for (int i = 0; i < objectCount; ++i)
        text += QStringLiteral("    Item { Component.onCompleted: parent.loaded++ }\n");
    return (text + QLatin1String("}\n")).toUtf8();
}

// Milliseconds from loading the document until `loaded` reached the count.
double loadMs(QQmlApplicationEngine& engine, const QByteArray& document, int count)
{
    QElapsedTimer timer;
    timer.start();
    engine.loadData(document);
    if (engine.rootObjects().isEmpty())
        return -1;
    QObject* root = engine.rootObjects().constLast();
    bench::waitUntil([&] { return root->property("loaded").toInt() >= count; }, 10000);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    delete root;
    return ms;
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    bench::enterPrivateHome(home);
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 21;
    DaxumApplication daxum;
    QQmlApplicationEngine engine;
    daxum.initialize(&engine);
    // The client's and the sign-in's settings need an owner; there is no configuration here.
    QCoreApplication::setOrganizationName(QStringLiteral("DaxumBench"));
    const QByteArray plugins = pluginDocument();
    const QByteArray plain = plainDocument();
    const int pluginItems = int(pluginTypes.size()) + 1;
    // A first round of each warms the type caches of both and shows what the
    // documents report.
    if (loadMs(engine, plugins, pluginItems) < 0 || loadMs(engine, plain, objectCount) < 0)
        return 1;
    // Every item warns that its platform is missing; the terminal is not measured.
    qInstallMessageHandler(quiet);
    std::vector<double> pluginTimes;
    std::vector<double> plainTimes;
    for (int round = 0; round < rounds; ++round) {
        pluginTimes.push_back(loadMs(engine, plugins, pluginItems));
        plainTimes.push_back(loadMs(engine, plain, objectCount));
    }
    const double pluginMs = bench::median(pluginTimes);
    const double plainMs = bench::median(plainTimes);
    bench::printRow(QStringLiteral("%1 plug-in objects until all loaded").arg(objectCount),
                    QStringLiteral("%1 ms").arg(pluginMs, 0, 'f', 2), QStringLiteral("%1 ms").arg(plainMs, 0, 'f', 2),
                    bench::ratio(pluginMs, plainMs));
    return 0;
}
