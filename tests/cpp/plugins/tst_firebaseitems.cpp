/*
 * Loads each Firebase item in QML on a platform where the plugin is unsupported, and checks that
 * every item loads with one warning but never becomes ready. It also checks that
 * FirebaseAuthItem::getInstance follows the most recently created auth item and returns null once
 * that item is deleted. The types are registered once in initTestCase, and load() builds a fresh
 * engine per test.
 */
#include "plugins/firebaseauthitem.h"
#include "plugins/firebaseconfigitem.h"
#include "plugins/firebasedatabaseitem.h"
#include "plugins/firebasestorageitem.h"

#include <QQmlApplicationEngine>
#include <QTest>

#include <memory>

namespace {

// Exact text each unsupported item prints once when it loads.
const char* const NotSupported = "Warning: Plugin \"firebase\" disabled: Plugin not supported on this platform";

std::unique_ptr<QQmlApplicationEngine> load(const QString& document)
{
    auto engine = std::make_unique<QQmlApplicationEngine>();
    // Returns the engine even if loading fails; callers check the root object count.
    engine->loadData(QStringLiteral("import QtQuick\nimport Daxum 4.0\n%1").arg(document).toUtf8(),
                     QUrl(QStringLiteral("file:///main.qml")));
    return engine;
}

} // namespace

class TestFirebaseItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void notSupportedButLoaded_data();
    void notSupportedButLoaded();
    void authInstanceIsNullOnceGone();
};

void TestFirebaseItems::initTestCase()
{
    qmlRegisterType<FirebaseConfigItem>("Daxum", 4, 0, "FirebaseConfig");
    qmlRegisterType<FirebaseAuthItem>("Daxum", 4, 0, "FirebaseAuth");
    qmlRegisterType<FirebaseDatabaseItem>("Daxum", 4, 0, "FirebaseDatabase");
    qmlRegisterType<FirebaseStorageItem>("Daxum", 4, 0, "FirebaseStorage");
}

void TestFirebaseItems::notSupportedButLoaded_data()
{
    QTest::addColumn<QString>("document");
    QTest::newRow("config") << QStringLiteral("FirebaseConfig { property int readyCount }");
    QTest::newRow("auth") << QStringLiteral("FirebaseAuth { property int readyCount; onFirebaseReady: readyCount++ }");
    QTest::newRow("database")
        << QStringLiteral("FirebaseDatabase { property int readyCount; onFirebaseReady: readyCount++ }");
    QTest::newRow("storage") << QStringLiteral("FirebaseStorage { property int readyCount; onFirebaseReady: readyCount++ }");
}

// One warning, pluginLoaded all the same, never ready.
void TestFirebaseItems::notSupportedButLoaded()
{
    QFETCH(QString, document);
    QTest::ignoreMessage(QtWarningMsg, NotSupported);
    // Any other warning now fails the test; the one expected warning is consumed by the ignore
    // above.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    // Adds a load counter and handler to every row, config included, by replacing the shared
    // property text.
    auto engine = load(document.replace(QStringLiteral("property int readyCount"),
                                        QStringLiteral("property int loadedCount; property int readyCount; "
                                                       "onPluginLoaded: loadedCount++")));
    QCOMPARE(engine->rootObjects().size(), 1);
    auto* item = qobject_cast<PluginItem*>(engine->rootObjects().constFirst());
    QVERIFY(item);
    // pluginLoaded has already fired exactly once when loading returns.
    QCOMPARE(item->property("loadedCount").toInt(), 1);
    QVERIFY(item->isInitialized());
    QVERIFY(!item->pluginIsReady());
    // Lets any queued ready signal arrive before checking that none came.
    QCoreApplication::processEvents();
    QCOMPARE(item->property("readyCount").toInt(), 0);
}

void TestFirebaseItems::authInstanceIsNullOnceGone()
{
    QTest::ignoreMessage(QtWarningMsg, NotSupported);
    // One warning for each of the two auth items.
    QTest::ignoreMessage(QtWarningMsg, NotSupported);
    auto engine = load(QStringLiteral("Item { FirebaseAuth { objectName: \"first\" }\n"
                                      "FirebaseAuth { objectName: \"second\" } }"));
    QVERIFY(FirebaseAuthItem::getInstance());
    // The second item, created last, is the current instance.
    QCOMPARE(FirebaseAuthItem::getInstance()->objectName(), QStringLiteral("second"));
    delete FirebaseAuthItem::getInstance();
    // Deleting the current instance leaves null, although the first item is still alive in the
    // tree.
    QCOMPARE(FirebaseAuthItem::getInstance(), nullptr);
}

QTEST_MAIN(TestFirebaseItems)

#include "tst_firebaseitems.moc"
