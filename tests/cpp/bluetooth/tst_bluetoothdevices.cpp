/*
 * Checks the Bluetooth LE manager, device and service types against a fake backend; the tests
 * drive its discovery agent, adapter and central controllers by emitting their signals directly.
 * init builds a fresh FakeBluetoothBackend and then a Manager before each test, and cleanup
 * destroys them in the reverse order. Devices are declared in QML, as children of the manager, or
 * as standalone objects. Each test then compares what the manager exposes after a backend event
 * (discovered-device records, state, error, discovery flag) with what each device exposes (name,
 * address, rssi, services, connection).
 */
#include "plugins/bluetooth/bluetoothledevice.h"
#include "plugins/bluetooth/bluetoothlemanager.h"
#include "plugins/bluetooth/bluetoothleservice.h"
#include "plugins/bluetooth/bluetoothtypes.h"
#include "fakebluetoothbackend.h"

#include <QBluetoothAddress>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Manager = BluetoothLeManager;

// Service UUIDs in their 16-bit short form; HeartRate is the only service that peripheral()
// records advertise.
const QBluetoothUuid HeartRate(quint32(0x180D));
const QBluetoothUuid Battery(quint32(0x180F));

// A peripheral as Linux reports it: an address, no device UUID.
QBluetoothDeviceInfo peripheral(const QString& address, const QString& name, qint16 rssi = -60)
{
    // A class of device of 0; the Low Energy core configuration set next marks the record as LE.
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    // The default of -60 is the value recordKeys expects back in the record's rssi key.
    info.setRssi(rssi);
    info.setServiceUuids({ HeartRate });
    return info;
}

} // namespace

// QtTest calls init and cleanup by name around every test function, and once for each data row.
class TestBluetoothDevices : public QObject
{
    Q_OBJECT

private slots:
    // Registers the same types under two module names, so that declaredInQml can load one QML
    // source under either import.
    void initTestCase();
    void declaredInQml_data();
    void declaredInQml();
    void init();
    void cleanup();
    void onceEachPerRun();
    void recordKeys();
    void childDevicesFollowDiscovery();
    void signalStrengthReachesItsDevice();
    void roleChangeDeletesDevicesOnce();
    void hostModes_data();
    void hostModes();
    void errors_data();
    void errors();
    void timeoutIsTheAgents();
    void bindingNeedsADeviceRecord();
    void oneControllerPerDevice();
    void servicesAreAdoptedOrMade();
    void connectionState();

private:
    // Declared before m_manager, so on destruction m_manager goes first, the same order cleanup
    // uses.
    std::unique_ptr<FakeBluetoothBackend> m_backend;
    std::unique_ptr<Manager> m_manager;
};

void TestBluetoothDevices::initTestCase()
{
    BluetoothTypes::registerTypes("Daxum");
    BluetoothTypes::registerTypes("Mipso");
}

void TestBluetoothDevices::declaredInQml_data()
{
    QTest::addColumn<QString>("module");
    QTest::newRow("Daxum") << "Daxum";
    QTest::newRow("Mipso") << "Mipso";
}

// The tree of an application's declarations: devices, services and characteristics
// as the default properties of their parents.
void TestBluetoothDevices::declaredInQml()
{
    QFETCH(QString, module);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import %1 4.0\n"
                                     "BluetoothLeManager { BluetoothLeDevice { objectName: \"00:11:22:33:44:55\"\n"
                                     "  BluetoothLeService { uuid: 0x180D\n"
                                     "    BluetoothLeCharacteristic { uuid: 0x2A37; dataFormat: 4 } } } }")
                          .arg(module).toUtf8(),
                      QUrl(QStringLiteral("file:///main.qml")));
    // ignoreMessage makes the test fail if this warning is not printed while the component is
    // created.
    QTest::ignoreMessage(QtWarningMsg, "CharacteristicPresentationFormat not found for \"\"");
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto* manager = qobject_cast<Manager*>(root.get());
    // Creating the manager from QML completes it, and after that the agent's timeout is 5000 ms,
    // the same value timeoutIsTheAgents sees after componentComplete.
    QCOMPARE(m_backend->agent->timeout, 5000);
    QCOMPARE(manager->deviceList().size(), 1);
    const QList<BluetoothLeService*> services = manager->deviceList().first()->serviceList();
    QCOMPARE(services.size(), 1);
    // uuidText gives the 16-bit UUID in decimal: 0x180D = 1*4096 + 8*256 + 13 = 6157.
    QCOMPARE(services.first()->uuidText().toString(), QStringLiteral("6157"));
    QCOMPARE(services.first()->characteristicList().size(), 1);
    // A characteristic's objectName is the full 128-bit form of its 16-bit UUID, in braces and
    // lower case.
    QCOMPARE(services.first()->characteristicList().first()->objectName(),
             QStringLiteral("{00002a37-0000-1000-8000-00805f9b34fb}"));
}

void TestBluetoothDevices::init()
{
    // The backend is made before the manager, so it exists when the manager is constructed.
    m_backend = std::make_unique<FakeBluetoothBackend>();
    m_manager = std::make_unique<Manager>();
}

void TestBluetoothDevices::cleanup()
{
    // The reverse of init's order: the manager is destroyed while the backend still exists.
    m_manager.reset();
    m_backend.reset();
}

void TestBluetoothDevices::onceEachPerRun()
{
    QSignalSpy discovered(m_manager.get(), &Manager::deviceDiscovered);
    m_manager->setDeviceDiscovery(true);
    // Turning discovery on starts the agent exactly once.
    QCOMPARE(m_backend->agent->starts, 1);
    QVERIFY(m_manager->discoveryRunning());
    QCOMPARE(m_manager->state(), Manager::PoweredOn);
    emit m_backend->agent->deviceDiscovered(peripheral("00:11:22:33:44:55", "one"));
    // The same address again, with a new name and a stronger signal, gives no second
    // deviceDiscovered, and the record keeps the first name "one".
    emit m_backend->agent->deviceDiscovered(peripheral("00:11:22:33:44:55", "one again", -30));
    emit m_backend->agent->deviceDiscovered(peripheral("00:11:22:33:44:66", "two"));
    // Three reports give two signals, one for each distinct address.
    QCOMPARE(discovered.size(), 2);
    QCOMPARE(m_manager->discoveredDevices().size(), 2);
    QCOMPARE(m_manager->discoveredDevices().first().toMap().value("name").toString(), QStringLiteral("one"));

    // Turning discovery on while it already runs clears the records, so the known address counts
    // as new again and gives the third signal.
    m_manager->setDeviceDiscovery(true);
    QCOMPARE(m_manager->discoveredDevices().size(), 0);
    emit m_backend->agent->deviceDiscovered(peripheral("00:11:22:33:44:55", "one"));
    QCOMPARE(discovered.size(), 3);
}

void TestBluetoothDevices::recordKeys()
{
    m_manager->setDeviceDiscovery(true);
    emit m_backend->agent->deviceDiscovered(peripheral("00:11:22:33:44:55", "one"));
    // A device known only by a UUID, with no address, as some platforms report it.
    QBluetoothDeviceInfo withUuid(QBluetoothUuid(QStringLiteral("{6E400001-B5A3-F393-E0A9-E50E24DCCA9E}")), "mac", 0);
    withUuid.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    emit m_backend->agent->deviceDiscovered(withUuid);
    const QVariantList records = m_manager->discoveredDevices();
    const QVariantMap first = records.at(0).toMap();
    QCOMPARE(first.value("address").toString(), QStringLiteral("00:11:22:33:44:55"));
    // services lists each advertised UUID in its full lower-case braced form.
    QCOMPARE(first.value("services").toList(), QVariantList{ "{0000180d-0000-1000-8000-00805f9b34fb}" });
    QCOMPARE(first.value("rssi").toInt(), -60);
    QVERIFY(first.value("deviceInfo").canConvert<QBluetoothDeviceInfo>());
    // Without an address, the record's address key holds the device UUID, lower-cased and braced.
    QCOMPARE(records.at(1).toMap().value("address").toString(), QStringLiteral("{6e400001-b5a3-f393-e0a9-e50e24dcca9e}"));
}

void TestBluetoothDevices::childDevicesFollowDiscovery()
{
    auto* named = new BluetoothLeDevice(m_manager.get());
    named->setObjectName(QStringLiteral("00:11:22:33:44:55"));
    auto* unnamed = new BluetoothLeDevice(m_manager.get());
    // Devices created as children of the manager appear in deviceList, whether or not they carry a
    // name.
    QCOMPARE(m_manager->deviceList().size(), 2);
    m_manager->setDeviceDiscovery(true);
    QVERIFY(!named->discovered());
    QVERIFY(!unnamed->discovered());
    // Only the child whose objectName equals the discovered address is marked discovered.
    emit m_backend->agent->deviceDiscovered(peripheral("00:11:22:33:44:55", "one"));
    QVERIFY(named->discovered());
    QVERIFY(!unnamed->discovered());
    QSignalSpy running(m_manager.get(), &Manager::discoveryRunningChanged);
    // The fake agent reports itself inactive before finished; the manager then emits
    // discoveryRunningChanged once and clears its flag.
    m_backend->agent->active = false;
    emit m_backend->agent->finished();
    QCOMPARE(running.size(), 1);
    QVERIFY(!m_manager->discoveryRunning());
}

void TestBluetoothDevices::signalStrengthReachesItsDevice()
{
    // A device built from a record takes the record's address as its objectName.
    auto* device = new BluetoothLeDevice(peripheral("00:11:22:33:44:55", "one"), m_manager.get());
    QCOMPARE(device->objectName(), QStringLiteral("00:11:22:33:44:55"));
    QSignalSpy rssi(device, &BluetoothLeDevice::rssiChanged);
    // Of these three updates only the first counts: the second is for another address and the
    // third changes another field. The result is one rssiChanged with -42, not -5.
    emit m_backend->agent->deviceUpdated(peripheral("00:11:22:33:44:55", "one", -42), QBluetoothDeviceInfo::Field::RSSI);
    emit m_backend->agent->deviceUpdated(peripheral("00:11:22:33:44:66", "two", -10), QBluetoothDeviceInfo::Field::RSSI);
    emit m_backend->agent->deviceUpdated(peripheral("00:11:22:33:44:55", "one", -5),
                                         QBluetoothDeviceInfo::Field::ManufacturerData);
    QCOMPARE(rssi.size(), 1);
    QCOMPARE(device->rssi(), qint16(-42));
}

void TestBluetoothDevices::roleChangeDeletesDevicesOnce()
{
    QPointer<BluetoothLeDevice> device = new BluetoothLeDevice(m_manager.get());
    QSignalSpy role(m_manager.get(), &Manager::roleChanged);
    // Setting the role the manager already has changes nothing: no roleChanged, and the device
    // survives the deferred deletes flushed below.
    m_manager->setRole(Manager::Central);
    // Runs pending deleteLater requests, so that any deletion scheduled by setRole would take
    // effect here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(device);
    QCOMPARE(role.size(), 0);
    // Switching to Peripheral empties deviceList at once, and the repeated call emits nothing
    // more. The device itself goes only with the next deferred-delete flush, when the QPointer
    // turns null.
    m_manager->setRole(Manager::Peripheral);
    m_manager->setRole(Manager::Peripheral);
    QCOMPARE(role.size(), 1);
    QCOMPARE(m_manager->deviceList().size(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!device);
}

void TestBluetoothDevices::hostModes_data()
{
    QTest::addColumn<AdapterBackend::HostMode>("mode");
    QTest::addColumn<Manager::ManagerState>("state");
    QTest::addColumn<bool>("running"); // the discovery flag stays as it was
    QTest::newRow("discoverable") << AdapterBackend::Discoverable << Manager::PoweredOn << true;
    QTest::newRow("limited inquiry") << AdapterBackend::DiscoverableLimitedInquiry << Manager::PoweredOn << true;
    QTest::newRow("connectable") << AdapterBackend::Connectable << Manager::PoweredOff << false;
    QTest::newRow("powered off") << AdapterBackend::PoweredOff << Manager::PoweredOff << false;
    // OtherMode reads as PoweredOff yet leaves discovery running, while Connectable and PoweredOff
    // stop it.
    QTest::newRow("other") << AdapterBackend::OtherMode << Manager::PoweredOff << true;
}

// From a running discovery; in the Peripheral role the adapter's mode is read.
void TestBluetoothDevices::hostModes()
{
    QFETCH(AdapterBackend::HostMode, mode);
    QFETCH(Manager::ManagerState, state);
    QFETCH(bool, running);
    m_manager->setDeviceDiscovery(true);
    QSignalSpy runningChanged(m_manager.get(), &Manager::discoveryRunningChanged);
    m_backend->adapter->mode = mode;
    emit m_backend->adapter->hostModeChanged(mode);
    QCOMPARE(m_manager->state(), state);
    // A mode that stops discovery emits exactly one discoveryRunningChanged.
    QCOMPARE(runningChanged.size(), running ? 0 : 1);
    m_manager->setRole(Manager::Peripheral);
    // In the "other" row discovery stayed running before the role switch, but it reads false after
    // it.
    QCOMPARE(m_manager->discoveryRunning(), mode == AdapterBackend::Discoverable
                                                || mode == AdapterBackend::DiscoverableLimitedInquiry);
}

void TestBluetoothDevices::errors_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("code");
    QTest::addColumn<Manager::ManagerError>("error");
    QTest::addColumn<Manager::ManagerState>("state");
    QTest::newRow("agent powered off") << "agent" << int(DiscoveryAgentBackend::PoweredOffError)
                                       << Manager::PoweredOffError << Manager::PoweredOff;
    // Of the agent codes, only PoweredOffError changes the manager's error and state; the other
    // codes leave NoError and PoweredOn.
    QTest::newRow("agent other") << "agent" << int(DiscoveryAgentBackend::OtherError) << Manager::NoError
                                 << Manager::PoweredOn;
    QTest::newRow("agent none") << "agent" << int(DiscoveryAgentBackend::NoError) << Manager::NoError
                                << Manager::PoweredOn;
    // Adapter errors map to the matching manager error and leave the state PoweredOn.
    QTest::newRow("adapter pairing") << "adapter" << int(AdapterBackend::PairingError) << Manager::PairingError
                                     << Manager::PoweredOn;
    QTest::newRow("adapter other") << "adapter" << int(AdapterBackend::UnknownError) << Manager::UnknownError
                                   << Manager::PoweredOn;
}

// Errors of a running discovery; every one ends the discovery flag but the adapter's.
void TestBluetoothDevices::errors()
{
    QFETCH(QString, source);
    QFETCH(int, code);
    QFETCH(Manager::ManagerError, error);
    QFETCH(Manager::ManagerState, state);
    QCOMPARE(m_manager->error(), Manager::NoError);
    m_manager->setDeviceDiscovery(true);
    QSignalSpy errorChanged(m_manager.get(), &Manager::errorChanged);
    QSignalSpy runningChanged(m_manager.get(), &Manager::discoveryRunningChanged);
    if (source == "agent")
        emit m_backend->agent->errorOccurred(DiscoveryAgentBackend::Error(code));
    else
        emit m_backend->adapter->errorOccurred(AdapterBackend::Error(code));
    QCOMPARE(m_manager->error(), error);
    // errorChanged fires only when the error moves away from NoError.
    QCOMPARE(errorChanged.size(), error == Manager::NoError ? 0 : 1);
    QCOMPARE(m_manager->state(), state);
    QCOMPARE(runningChanged.size(), source == "agent" ? 1 : 0);
}

void TestBluetoothDevices::timeoutIsTheAgents()
{
    // Before componentComplete the manager reports 40000 ms; completing it takes the agent's 5000
    // ms.
    QCOMPARE(m_manager->discoveryTimeout(), 40000);
    m_manager->componentComplete();
    QCOMPARE(m_manager->discoveryTimeout(), 5000);
    QSignalSpy changed(m_manager.get(), &Manager::discoveryTimeoutChanged);
    // Setting the current value emits nothing; a new value emits once and reaches the agent.
    m_manager->setDiscoveryTimeout(5000);
    QCOMPARE(changed.size(), 0);
    m_manager->setDiscoveryTimeout(2000);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_backend->agent->timeout, 2000);
}

void TestBluetoothDevices::bindingNeedsADeviceRecord()
{
    BluetoothLeDevice device;
    QCOMPARE(device.address(), QString());
    QSignalSpy name(&device, &BluetoothLeDevice::nameChanged);
    QTest::ignoreMessage(QtWarningMsg, "Null QBluetoothDeviceInfo");
    // A hand-made map with no deviceInfo entry is refused with a warning and leaves every property
    // unchanged.
    device.setDevice({ { "name", "one" }, { "address", "00:11:22:33:44:55" } });
    QCOMPARE(name.size(), 0);
    QCOMPARE(device.name(), QString());

    m_manager->setDeviceDiscovery(true);
    emit m_backend->agent->deviceDiscovered(peripheral("00:11:22:33:44:55", "one"));
    QList<QByteArray> order;
    connect(&device, &BluetoothLeDevice::nameChanged, this, [&] { order << "name"; });
    connect(&device, &BluetoothLeDevice::addressChanged, this, [&] { order << "address"; });
    connect(&device, &BluetoothLeDevice::discoveredChanged, this, [&] { order << "discovered"; });
    // A record from discoveredDevices carries deviceInfo, so binding succeeds and emits name,
    // address, then discovered, while objectName stays empty.
    device.setDevice(m_manager->discoveredDevices().first().toMap());
    QCOMPARE(order, (QList<QByteArray>{ "name", "address", "discovered" }));
    QCOMPARE(device.name(), QStringLiteral("one"));
    QCOMPARE(device.address(), QStringLiteral("00:11:22:33:44:55"));
    QCOMPARE(device.objectName(), QString());
}

void TestBluetoothDevices::oneControllerPerDevice()
{
    BluetoothLeDevice device(peripheral("00:11:22:33:44:55", "one"), nullptr);
    QSignalSpy services(&device, &BluetoothLeDevice::servicesChanged);
    // Repeated connect calls reuse one central controller, and each call reaches it (connects is
    // 2). servicesChanged fires only once.
    device.connect();
    device.connect();
    QCOMPARE(m_backend->centrals.size(), 1);
    QCOMPARE(m_backend->centrals.first()->connects, 2);
    QCOMPARE(services.size(), 1);
    device.disconnect();
    QCOMPARE(m_backend->centrals.first()->disconnects, 1);
    // Once the controller object is destroyed, the next connect creates a new one.
    delete m_backend->centrals.first().data();
    device.connect();
    QCOMPARE(m_backend->centrals.size(), 2);
}

void TestBluetoothDevices::servicesAreAdoptedOrMade()
{
    // The fake peripheral at this address offers two services, HeartRate and Battery.
    m_backend->peripherals.insert(QStringLiteral("00:11:22:33:44:55"),
                                  { { HeartRate, {} }, { Battery, {} } });
    BluetoothLeDevice device;
    // A HeartRate service declared under the device, with a name that the discovered service later
    // replaces.
    auto* declared = new BluetoothLeService(&device);
    declared->setUuid(0x180D);
    declared->setName(QStringLiteral("heart"));
    declared->componentComplete();
    m_manager->setDeviceDiscovery(true);
    emit m_backend->agent->deviceDiscovered(peripheral("00:11:22:33:44:55", "one"));
    // The second argument true makes setDevice connect at once, so a central exists without a call
    // to connect().
    device.setDevice(m_manager->discoveredDevices().first().toMap(), true);
    FakeCentral* central = m_backend->centrals.first();
    QSignalSpy finished(&device, &BluetoothLeDevice::serviceDiscoveryFinished);
    // Service discovery starts only when the central reports connected.
    emit central->connected();
    QCOMPARE(central->serviceDiscoveries, 1);
    central->announceServices();
    QCOMPARE(finished.size(), 1);
    const QList<BluetoothLeService*> services = device.serviceList();
    QCOMPARE(services.size(), 2);
    // The declared HeartRate service is adopted and stays first. Battery has no declaration and is
    // created with its full UUID as objectName.
    QCOMPARE(services.first(), declared);
    QVERIFY(declared->isValid());
    QCOMPARE(declared->name(), QStringLiteral("Unknown Name"));
    QCOMPARE(services.at(1)->objectName(), QStringLiteral("{0000180f-0000-1000-8000-00805f9b34fb}"));
    // One service controller is created per offered service, and the first gets one details
    // discovery.
    QCOMPARE(central->created.size(), 2);
    QCOMPARE(central->created.first()->discoveries, 1);
}

void TestBluetoothDevices::connectionState()
{
    BluetoothLeDevice device(peripheral("00:11:22:33:44:55", "one"), nullptr);
    QCOMPARE(device.error(), BluetoothLeDevice::NoError);
    device.connect();
    FakeCentral* central = m_backend->centrals.first();
    QSignalSpy errors(&device, &BluetoothLeDevice::errorChanged);
    emit central->connected();
    QVERIFY(device.connected());
    // Each reported error emits errorChanged, even when it repeats the current error.
    emit central->errorOccurred(BluetoothLeDevice::RemoteHostClosedError);
    emit central->errorOccurred(BluetoothLeDevice::RemoteHostClosedError);
    QCOMPARE(errors.size(), 2);
    QCOMPARE(device.error(), BluetoothLeDevice::RemoteHostClosedError);
    emit central->disconnected();
    QVERIFY(!device.connected());
}

// Runs with a core application and no GUI.
QTEST_GUILESS_MAIN(TestBluetoothDevices)
#include "tst_bluetoothdevices.moc"
