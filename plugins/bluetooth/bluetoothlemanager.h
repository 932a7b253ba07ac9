/*
 * Declares the QML manager type. It is also a QQmlParserStatus, so it can finish setup in
 * componentComplete after QML has assigned its properties. Its default property devices takes
 * nested BluetoothLeDevice declarations as children. discoveryRunning is both a readout and the
 * switch that starts or stops discovery.
 */
#pragma once

#include "plugins/bluetooth/bluetoothbackend.h"

#include <QObject>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QVariantList>

class BluetoothLeDevice;

// Runs the LE device discovery of the local adapter and keeps one record per
// discovered peripheral; its BluetoothLeDevice children (declared in QML) are
// marked discovered and get signal-strength updates when their objectName is the
// peripheral's key.
class BluetoothLeManager : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ManagerState state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QString localDeviceName READ localDeviceName CONSTANT)
    Q_PROPERTY(Role role READ role WRITE setRole NOTIFY roleChanged)
    Q_PROPERTY(bool discoveryRunning READ discoveryRunning WRITE setDeviceDiscovery NOTIFY discoveryRunningChanged)
    Q_PROPERTY(int discoveryTimeout READ discoveryTimeout WRITE setDiscoveryTimeout NOTIFY discoveryTimeoutChanged)
    Q_PROPERTY(QVariantList discoveredDevices READ discoveredDevices NOTIFY discoveredDevicesChanged)
    Q_PROPERTY(ManagerError error READ error NOTIFY errorChanged)
    Q_PROPERTY(QQmlListProperty<BluetoothLeDevice> devices READ devices NOTIFY devicesChanged)
    Q_CLASSINFO("DefaultProperty", "devices")

public:
    // The manager sets PoweredOn itself when discovery starts or devices appear, and PoweredOff on
    // an adapter or agent power-off.
    enum ManagerState { PoweredOff = 0, PoweredOn = 1 };
    Q_ENUM(ManagerState)
    enum ManagerError {
        NoError = 0,
        PoweredOffError = 1,
        InputOutputError = 2,
        InvalidBluetoothAdapterError = 3,
        PairingError = 4,
        UnknownError = 5
    };
    Q_ENUM(ManagerError)
    enum Role { Central = 0, Peripheral = 1 };
    Q_ENUM(Role)

    explicit BluetoothLeManager(QObject* parent = nullptr);

    ManagerState state() const { return m_state; }
    QString localDeviceName() const { return m_adapter->name(); }
    Role role() const { return m_role; }
    bool discoveryRunning() const;
    // Reads the agent, not m_discoveryTimeout.
    int discoveryTimeout() const { return m_agent->lowEnergyDiscoveryTimeout(); }
    QVariantList discoveredDevices() const { return m_discoveredDevices; }
    ManagerError error() const { return m_error; }
    QQmlListProperty<BluetoothLeDevice> devices();
    QList<BluetoothLeDevice*> deviceList() const;

    void classBegin() override {}
    void componentComplete() override;

public slots:
    // QML may also set state directly; the manager's own handlers overwrite it on later events.
    void setState(BluetoothLeManager::ManagerState state);
    void setRole(BluetoothLeManager::Role role);
    void setDeviceDiscovery(bool deviceDiscovery);
    void setDiscoveryTimeout(int discoveryTimeout);

signals:
    void stateChanged(BluetoothLeManager::ManagerState state);
    void roleChanged(BluetoothLeManager::Role role);
    void discoveryRunningChanged(bool deviceDiscovery);
    void discoveryTimeoutChanged(int discoveryTimeout);
    void discoveredDevicesChanged(const QVariantList& devices);
    void errorChanged(BluetoothLeManager::ManagerError error);
    void devicesChanged(const QVariantList& discoveredDevices);
    // Emitted once per new address, with its record.
    void deviceDiscovered(const QVariantMap& device);
    void serviceDiscoveryFinished();

private:
    void setDiscoveryFlag(bool running);
    void setError(ManagerError error);
    BluetoothLeDevice* childFor(const QString& key) const;
    void deviceFound(const QBluetoothDeviceInfo& device);
    void deviceUpdated(const QBluetoothDeviceInfo& device, QBluetoothDeviceInfo::Fields fields);
    void hostModeChanged(AdapterBackend::HostMode mode);
    void discoveryError(DiscoveryAgentBackend::Error error);
    void adapterError(AdapterBackend::Error error);

    ManagerState m_state = PoweredOff;
    // Last value announced through discoveryRunningChanged; discoveryRunning() reads the backends
    // instead.
    bool m_discoveryFlag = false;
    // Kept so componentComplete can hand the QML value to the agent.
    int m_discoveryTimeout = 5000;
    Role m_role = Central;
    ManagerError m_error = NoError;
    // One map per discovered address, in the order found; cleared when discovery starts.
    QVariantList m_discoveredDevices;
    // Created in the constructor from BluetoothBackend, with this manager passed as parent.
    AdapterBackend* m_adapter;
    DiscoveryAgentBackend* m_agent;
};
