// Two devices of one game network user, each an engine of its own with its own
// offline storage folder, share a WebStorage through the game network emulator:
// keys written on both at once end up in one index, and a key written on both is
// resolved by the conflict strategy of the device whose write came second.
#include "../../quicktest/gamenetworkemulator.h"
#include "runtime/daxumapplication.h"
#include "runtime/system.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The application identifier that names a device's local databases. Qt's local
// storage keeps one connection per database name for the whole process, so two
// engines with equal names would share one file whatever their folders. The rest is
// the engine's System.
class DeviceSystem : public System
{
    Q_OBJECT

public:
    DeviceSystem(QQmlEngine* engine, const QString& identifier)
        : System(engine, nullptr), m_identifier(identifier)
    {
    }

    Q_INVOKABLE QVariant getConfigValue(const QString& name) const
    {
        return name == QLatin1String("identifier") ? QVariant(m_identifier) : QVariant();
    }

private:
    QString m_identifier;
};

namespace {

const char* const kDevice = R"(
import QtQuick
import Daxum
import "file://%1/qml/DaxumGames/gamenetwork"
import "file://%1/tests/qml/gamenetwork"

Item {
    property alias client: client
    property alias storage: storage

    GameNetworkStandIn { id: client }
    WebStorage { id: storage; databaseName: "devices"; gameNetworkItem: client }
}
)";

// One device: an engine whose local databases live in a folder of their own.
struct Device
{
    QTemporaryDir folder;
    DaxumApplication daxum;
    QQmlEngine engine;
    std::unique_ptr<DeviceSystem> system;
    std::unique_ptr<QObject> root;

    bool create(GameNetworkEmulator& emulator, const QString& identifier)
    {
        engine.setOfflineStoragePath(folder.path());
        daxum.initialize(&engine);
        system = std::make_unique<DeviceSystem>(&engine, identifier);
        engine.rootContext()->setContextProperty(QStringLiteral("system"), system.get());
        QQmlComponent component(&engine);
        component.setData(QString::fromUtf8(kDevice).arg(QStringLiteral(DAXUM_SOURCE_DIR)).toUtf8(),
                          QUrl(QStringLiteral("file:///device.qml")));
        root.reset(component.create());
        if (!root) {
            qWarning() << component.errorString();
            return false;
        }
        QMetaObject::invokeMethod(client(), "connectTo", Q_ARG(QVariant, QVariant::fromValue<QObject*>(&emulator)));
        return true;
    }

    QObject* client() const { return root->property("client").value<QObject*>(); }
    QObject* storage() const { return root->property("storage").value<QObject*>(); }

    QVariant call(const char* function, const QVariant& a = QVariant(), const QVariant& b = QVariant()) const
    {
        QVariant result;
        if (b.isValid())
            QMetaObject::invokeMethod(storage(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a),
                                      Q_ARG(QVariant, b), Q_ARG(QVariant, QVariant()));
        else
            QMetaObject::invokeMethod(storage(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, a),
                                      Q_ARG(QVariant, QVariant()));
        return result.canConvert<QJSValue>() ? result.value<QJSValue>().toVariant() : result;
    }

    QStringList indexKeys() const
    {
        QVariant index;
        QMetaObject::invokeMethod(storage(), "getAllKeysLocal", Q_RETURN_ARG(QVariant, index));
        QStringList keys = index.value<QJSValue>().toVariant().toMap().keys();
        keys.sort();
        return keys;
    }

    void set(const QString& key, const QVariant& value) const { call("setValue", key, value); }
    QVariant get(const QString& key) const { return call("getValue", key); }
    bool inSync() const { return storage()->property("inServerSync").toBool(); }

    void signIn(const QString& deviceId) const
    {
        QMetaObject::invokeMethod(client(), "signIn", Q_ARG(QVariant, deviceId));
    }

    void synchronise() const { QMetaObject::invokeMethod(storage(), "synchWithServer"); }
};

} // namespace

class TestWebStorageDevices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keysOfBothDevicesMergeInTheIndex();
    void sameKeyResolvedByStrategy_data();
    void sameKeyResolvedByStrategy();

private:
    void waitForBoth() const;

    GameNetworkEmulator m_emulator;
    std::unique_ptr<Device> m_first;
    std::unique_ptr<Device> m_second;
    int m_run = 0;
};

void TestWebStorageDevices::init()
{
    QVERIFY(m_emulator.start(false, true));
    m_emulator.control(QStringLiteral("POST"), QStringLiteral("seed"),
                       QVariantMap{{"users", QVariantList{QVariantMap{{"ref", "ann"},
                                                                      {"deviceIds", QStringList{"one", "two"}}}}}});
    m_first = std::make_unique<Device>();
    m_second = std::make_unique<Device>();
    // Names of their own in every case: the connections of earlier cases stay open.
    ++m_run;
    QVERIFY(m_first->create(m_emulator, QStringLiteral("one-%1").arg(m_run)));
    QVERIFY(m_second->create(m_emulator, QStringLiteral("two-%1").arg(m_run)));
    m_first->signIn(QStringLiteral("one"));
    m_second->signIn(QStringLiteral("two"));
    QTRY_VERIFY_WITH_TIMEOUT(m_first->storage()->property("initiallyInServerSync").toBool(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_second->storage()->property("initiallyInServerSync").toBool(), 10000);
}

void TestWebStorageDevices::cleanup()
{
    m_first.reset();
    m_second.reset();
    m_emulator.stop();
}

void TestWebStorageDevices::waitForBoth() const
{
    QTRY_VERIFY_WITH_TIMEOUT(m_first->inSync() && m_second->inSync(), 15000);
}

void TestWebStorageDevices::keysOfBothDevicesMergeInTheIndex()
{
    m_first->set(QStringLiteral("fromOne"), 1);
    m_second->set(QStringLiteral("fromTwo"), QStringLiteral("two"));
    waitForBoth();
    m_first->synchronise();
    m_second->synchronise();
    waitForBoth();
    QCOMPARE(m_first->get(QStringLiteral("fromTwo")), QVariant(QStringLiteral("two")));
    QCOMPARE(m_second->get(QStringLiteral("fromOne")).toInt(), 1);
    const QStringList both{QStringLiteral("devices_fromOne"), QStringLiteral("devices_fromTwo")};
    QCOMPARE(m_first->indexKeys(), both);
    QCOMPARE(m_second->indexKeys(), both);
}

void TestWebStorageDevices::sameKeyResolvedByStrategy_data()
{
    QTest::addColumn<QString>("strategy");
    QTest::addColumn<QVariantMap>("result");
    // The first device then merges the server's value into its own (its default strategy).
    QTest::addColumn<QVariantMap>("firstAfter");
    const QVariantMap first{{"gold", 1}, {"from", "one"}};
    const QVariantMap all{{"gold", 1}, {"from", "one"}, {"silver", 2}};
    const QVariantMap allFromTwo{{"gold", 1}, {"from", "two"}, {"silver", 2}};
    QTest::newRow("server data overwrites") << "serverDataOverwritesClientData" << first << first;
    QTest::newRow("server data merges") << "serverDataMergesClientData" << all << all;
    QTest::newRow("client data merges") << "clientDataMergesServerData" << allFromTwo << allFromTwo;
    QTest::newRow("client data overwrites") << "clientDataOverwritesServerData"
                                            << QVariantMap{{"silver", 2}, {"from", "two"}} << allFromTwo;
}

void TestWebStorageDevices::sameKeyResolvedByStrategy()
{
    QFETCH(QString, strategy);
    QFETCH(QVariantMap, result);
    QFETCH(QVariantMap, firstAfter);
    m_second->storage()->setProperty("dataConflictStrategy", strategy);
    m_first->set(QStringLiteral("purse"), QVariantMap{{"copper", 0}});
    waitForBoth();
    m_second->synchronise();
    waitForBoth();
    QCOMPARE(m_second->get(QStringLiteral("purse")).toMap(), (QVariantMap{{"copper", 0}}));

    // Both change the key; the second device's write is based on the older version.
    m_first->set(QStringLiteral("purse"), QVariantMap{{"gold", 1}, {"from", "one"}});
    waitForBoth();
    QSignalSpy conflicts(m_second->storage(), SIGNAL(writeConflict(QVariant)));
    m_second->set(QStringLiteral("purse"), QVariantMap{{"silver", 2}, {"from", "two"}});
    QTRY_COMPARE_WITH_TIMEOUT(conflicts.count(), 1, 15000);
    waitForBoth();
    QCOMPARE(m_second->get(QStringLiteral("purse")).toMap(), result);

    // The first device reads what the server now holds.
    m_first->synchronise();
    waitForBoth();
    QCOMPARE(m_first->get(QStringLiteral("purse")).toMap(), firstAfter);
}

QTEST_MAIN(TestWebStorageDevices)
#include "tst_webstoragedevices.moc"
