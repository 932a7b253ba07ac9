// The types on the Qt Bluetooth backend of this machine, which has no radio: the
// failures arrive as errors, within a bound, and nothing crashes.
#include "plugins/bluetooth/bluetoothledevice.h"
#include "plugins/bluetooth/bluetoothlemanager.h"

#include <QBluetoothAddress>
#include <QSignalSpy>
#include <QTest>

// Uses the real backend with no fake, so every check waits on real asynchronous signals, bounded
// by a timeout.
class TestQtBluetoothBackend : public QObject
{
    Q_OBJECT

private slots:
    void discoveryEndsWithoutAdapter();
    void connectionFailsWithoutAdapter();
};

void TestQtBluetoothBackend::discoveryEndsWithoutAdapter()
{
    BluetoothLeManager manager;
    manager.componentComplete();
    QSignalSpy running(&manager, &BluetoothLeManager::discoveryRunningChanged);
    manager.setDeviceDiscovery(true);
    QCOMPARE(manager.state(), BluetoothLeManager::PoweredOn);
    // The state reads PoweredOn right after the start; the wait of up to 15 s is for the last
    // discoveryRunningChanged to report false.
    QTRY_VERIFY_WITH_TIMEOUT(!running.isEmpty() && !running.last().at(0).toBool(), 15000);
    QVERIFY(!manager.discoveryRunning());
    QVERIFY(manager.discoveredDevices().isEmpty());
    // Both no error and a powered-off error are accepted, since either can report the missing
    // adapter.
    QVERIFY(manager.error() == BluetoothLeManager::NoError || manager.error() == BluetoothLeManager::PoweredOffError);
}

void TestQtBluetoothBackend::connectionFailsWithoutAdapter()
{
    QBluetoothDeviceInfo info(QBluetoothAddress(QStringLiteral("00:11:22:33:44:55")), QStringLiteral("none"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    BluetoothLeDevice device(info, nullptr);
    QSignalSpy errors(&device, &BluetoothLeDevice::errorChanged);
    device.connect();
    // Any error counts here; the disconnect that follows must also cope with a connection that
    // never opened.
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 15000);
    QVERIFY(device.error() != BluetoothLeDevice::NoError);
    QVERIFY(!device.connected());
    device.disconnect();
}

QTEST_GUILESS_MAIN(TestQtBluetoothBackend)
#include "tst_qtbluetoothbackend.moc"
