/*
 * Loads BranchItem from QML on a platform where its plugin is unsupported. The item should only
 * warn, emit pluginLoaded once and stay not ready, and setting requestMetadata should signal only
 * when the contents really change. startBranch replaces the shared engine on each call and counts
 * pluginLoaded in a QML property that the tests read back.
 */
#include "plugins/branchitem.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestBranch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startOnlyWarns_data();
    void startOnlyWarns();
    void requestMetadataNotifiesOnChange();

private:
    BranchItem* startBranch(const QString& properties);

    // Keeps the engine, and so the item, alive until the next startBranch or the end of the test
    // case.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

void TestBranch::initTestCase()
{
    qmlRegisterType<BranchItem>("Daxum", 4, 0, "Branch");
}

BranchItem* TestBranch::startBranch(const QString& properties)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // loadedCount counts pluginLoaded signals; %1 is spliced in as raw QML assignments.
    m_engine->loadData(QStringLiteral("import Daxum 4.0\nBranch { property int loadedCount; "
                                      "onPluginLoaded: loadedCount++; %1 }").arg(properties).toUtf8(),
                       QUrl(QStringLiteral("file:///main.qml")));
    // Null when loading failed or the root is not a BranchItem.
    return m_engine->rootObjects().isEmpty() ? nullptr : qobject_cast<BranchItem*>(m_engine->rootObjects().constFirst());
}

void TestBranch::startOnlyWarns_data()
{
    QTest::addColumn<QString>("properties");
    QTest::newRow("auto start") << QStringLiteral("apiKey: \"key_live_1\"");
    QTest::newRow("no auto start") << QStringLiteral("apiKey: \"key_live_1\"; autoInit: false");
    // An empty string leaves apiKey unset.
    QTest::newRow("no key") << QString();
}

// The SDK is started only on demand here, and once.
void TestBranch::startOnlyWarns()
{
    QFETCH(QString, properties);
    QTest::ignoreMessage(QtWarningMsg, "Warning: Plugin \"branch\" disabled: Plugin not supported on this platform");
    // The pattern matches any text, so every warning besides the one ignored above fails the row.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    BranchItem* branch = startBranch(properties);
    QVERIFY(branch);
    QCOMPARE(branch->property("loadedCount").toInt(), 1);
    QVERIFY(!branch->pluginIsReady());
    QVERIFY(!branch->sdkInitialized());
    // Called twice: the second call must not warn, and the item must still report itself
    // initialized.
    branch->initializeSdk();
    branch->initializeSdk();
    QVERIFY(branch->sdkInitialized());
}

void TestBranch::requestMetadataNotifiesOnChange()
{
    QTest::ignoreMessage(QtWarningMsg, "Warning: Plugin \"branch\" disabled: Plugin not supported on this platform");
    BranchItem* branch = startBranch(QStringLiteral("requestMetadata: ({ amplitude_device_id: \"d1\", amplitude_user_id: 7 })"));
    QVERIFY(branch);
    QSignalSpy changed(branch, &BranchItem::requestMetadataChanged);
    // Evaluated in the item's scope, so requestMetadata names its property; the keys come in a new
    // order with equal values, so no signal is expected.
    QQmlExpression equal(m_engine->rootContext(), branch,
                         QStringLiteral("requestMetadata = { amplitude_user_id: 7, amplitude_device_id: \"d1\" }"));
    equal.evaluate();
    QCOMPARE(changed.count(), 0);
    QQmlExpression oneChanged(m_engine->rootContext(), branch,
                              QStringLiteral("requestMetadata = { amplitude_user_id: 8, amplitude_device_id: \"d1\" }"));
    oneChanged.evaluate();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(branch->requestMetadata().value("amplitude_user_id").toInt(), 8);
    // Assigning the same changed map again must not signal a second time.
    oneChanged.evaluate();
    QCOMPARE(changed.count(), 1);
}

QTEST_MAIN(TestBranch)

#include "tst_branch.moc"
