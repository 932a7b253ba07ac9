/*
 * Drives LE device discovery through a discovery agent and watches the local adapter. Their
 * signals become the state, discovery flag and error exposed to QML. Each device found is stored
 * once as a map record with name, address, service UUID texts, signal strength and device info,
 * which BluetoothLeDevice::setDevice can take later. Child BluetoothLeDevice objects are matched
 * by objectName against the device key and then marked discovered or given a new signal strength.
 * Starting discovery first clears the records and marks every child undiscovered.
 */
#include "plugins/bluetooth/bluetoothlemanager.h"

#include "plugins/bluetooth/bluetoothledevice.h"

#include <QDebug>

namespace {

using DeviceList = QQmlListProperty<BluetoothLeDevice>;

} // namespace

BluetoothLeManager::BluetoothLeManager(QObject* parent)
    : QObject(parent)
    , m_adapter(BluetoothBackend::instance()->createAdapter(this))
    , m_agent(BluetoothBackend::instance()->createDiscoveryAgent(this))
{
    // When the agent finishes or is canceled the discovery flag clears; agent and adapter errors
    // map into ManagerError.
    connect(m_agent, &DiscoveryAgentBackend::deviceDiscovered, this, &BluetoothLeManager::deviceFound);
    connect(m_agent, &DiscoveryAgentBackend::deviceUpdated, this, &BluetoothLeManager::deviceUpdated);
    connect(m_agent, &DiscoveryAgentBackend::finished, this, [this] { setDiscoveryFlag(false); });
    connect(m_agent, &DiscoveryAgentBackend::canceled, this, [this] { setDiscoveryFlag(false); });
    connect(m_agent, &DiscoveryAgentBackend::errorOccurred, this, &BluetoothLeManager::discoveryError);
    connect(m_adapter, &AdapterBackend::hostModeChanged, this, &BluetoothLeManager::hostModeChanged);
    connect(m_adapter, &AdapterBackend::errorOccurred, this, &BluetoothLeManager::adapterError);
}

void BluetoothLeManager::componentComplete()
{
    // Runs after QML has set its properties, so the agent receives a discoveryTimeout given in
    // QML, or the 5000 default.
    m_agent->setLowEnergyDiscoveryTimeout(m_discoveryTimeout);
}

QList<BluetoothLeDevice*> BluetoothLeManager::deviceList() const
{
    return findChildren<BluetoothLeDevice*>(QString(), Qt::FindDirectChildrenOnly);
}

QQmlListProperty<BluetoothLeDevice> BluetoothLeManager::devices()
{
    return DeviceList(
        this, nullptr,
        [](DeviceList* list, BluetoothLeDevice* device) {
            if (device)
                device->setParent(list->object);
        },
        [](DeviceList* list) { return static_cast<BluetoothLeManager*>(list->object)->deviceList().size(); },
        [](DeviceList* list, qsizetype index) { return static_cast<BluetoothLeManager*>(list->object)->deviceList().at(index); },
        [](DeviceList*) {});
}

bool BluetoothLeManager::discoveryRunning() const
{
    // As central, the agent's activity decides. As peripheral, the adapter's host mode must be one
    // of the two discoverable ones. The stored flag only drives the change signal.
    if (m_role == Central)
        return m_agent->isActive();
    const AdapterBackend::HostMode mode = m_adapter->hostMode();
    return mode == AdapterBackend::Discoverable || mode == AdapterBackend::DiscoverableLimitedInquiry;
}

void BluetoothLeManager::setState(ManagerState state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void BluetoothLeManager::setDiscoveryFlag(bool running)
{
    if (running == m_discoveryFlag)
        return;
    m_discoveryFlag = running;
    emit discoveryRunningChanged(running);
}

void BluetoothLeManager::setError(ManagerError error)
{
    if (error == m_error)
        return;
    m_error = error;
    emit errorChanged(error);
}

void BluetoothLeManager::setRole(Role role)
{
    if (role == m_role)
        return;
    // Each device is detached before deleteLater, so deviceList no longer returns it while
    // deletion is pending.
    for (BluetoothLeDevice* device : deviceList()) {
        device->setParent(nullptr);
        device->deleteLater();
    }
    m_role = role;
    emit roleChanged(role);
}

void BluetoothLeManager::setDeviceDiscovery(bool deviceDiscovery)
{
    if (!deviceDiscovery) {
        // Stopping clears the flag at once rather than waiting for the agent's finished or
        // canceled signal.
        m_agent->stop();
        setDiscoveryFlag(false);
        return;
    }
    // Starting assumes the adapter is powered; a powered-off error from the agent sets PoweredOff
    // again.
    setState(PoweredOn);
    for (BluetoothLeDevice* device : deviceList())
        device->setDiscovered(false);
    m_discoveredDevices.clear();
    emit discoveredDevicesChanged(m_discoveredDevices);
    // Announced before the start: an agent that fails at once clears it again.
    setDiscoveryFlag(true);
    m_agent->start();
}

void BluetoothLeManager::setDiscoveryTimeout(int discoveryTimeout)
{
    if (discoveryTimeout == m_discoveryTimeout)
        return;
    m_discoveryTimeout = discoveryTimeout;
    // discoveryTimeout() reads the agent back, so QML sees the agent's value.
    m_agent->setLowEnergyDiscoveryTimeout(discoveryTimeout);
    emit discoveryTimeoutChanged(discoveryTimeout);
}

BluetoothLeDevice* BluetoothLeManager::childFor(const QString& key) const
{
    // An empty key returns null rather than matching an unnamed child.
    return key.isEmpty() ? nullptr : findChild<BluetoothLeDevice*>(key, Qt::FindDirectChildrenOnly);
}

void BluetoothLeManager::deviceFound(const QBluetoothDeviceInfo& device)
{
    const QString key = bluetoothDeviceKey(device);
    // A record with the same address is not added twice. Repeated reports still refresh the state,
    // the flag and the matching child below.
    const bool known = std::any_of(m_discoveredDevices.cbegin(), m_discoveredDevices.cend(), [&key](const QVariant& record) {
        return record.toMap().value(QStringLiteral("address")).toString() == key;
    });
    if (!known) {
        QVariantList services;
        for (const QBluetoothUuid& uuid : device.serviceUuids())
            services.append(bluetoothUuidText(uuid));
        // The deviceInfo entry keeps the full device info for BluetoothLeDevice::setDevice.
        const QVariantMap record { { QStringLiteral("name"), device.name() },
                                   { QStringLiteral("address"), key },
                                   { QStringLiteral("services"), services },
                                   { QStringLiteral("rssi"), device.rssi() },
                                   { QStringLiteral("deviceInfo"), QVariant::fromValue(device) } };
        m_discoveredDevices.append(record);
        emit deviceDiscovered(record);
        emit discoveredDevicesChanged(m_discoveredDevices);
    }
    setState(PoweredOn);
    setDiscoveryFlag(true);
    if (BluetoothLeDevice* child = childFor(key))
        child->setDiscovered(true);
}

void BluetoothLeManager::deviceUpdated(const QBluetoothDeviceInfo& device, QBluetoothDeviceInfo::Fields fields)
{
    // Only low-energy devices with a changed RSSI field reach a child; other updates are ignored.
    if (!(device.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
        return;
    BluetoothLeDevice* child = childFor(bluetoothDeviceKey(device));
    if (child && fields.testFlag(QBluetoothDeviceInfo::Field::RSSI))
        child->updateRssi(device.rssi());
}

void BluetoothLeManager::hostModeChanged(AdapterBackend::HostMode mode)
{
    switch (mode) {
    case AdapterBackend::Discoverable:
    case AdapterBackend::DiscoverableLimitedInquiry:
        setDiscoveryFlag(true);
        setState(PoweredOn);
        return;
    case AdapterBackend::Connectable:
    case AdapterBackend::PoweredOff:
        setDiscoveryFlag(false);
        setState(PoweredOff);
        return;
    // OtherMode powers the state off but leaves the discovery flag as it is.
    case AdapterBackend::OtherMode:
        setState(PoweredOff);
        return;
    }
}

void BluetoothLeManager::discoveryError(DiscoveryAgentBackend::Error error)
{
    switch (error) {
    case DiscoveryAgentBackend::NoError:
        setState(PoweredOn);
        setError(NoError);
        setDiscoveryFlag(false);
        return;
    case DiscoveryAgentBackend::PoweredOffError:
        setState(PoweredOff);
        setDiscoveryFlag(false);
        setError(PoweredOffError);
        return;
    // Other agent errors only clear the flag; state and error stay unchanged.
    case DiscoveryAgentBackend::OtherError:
        setDiscoveryFlag(false);
        return;
    }
}

void BluetoothLeManager::adapterError(AdapterBackend::Error error)
{
    // Example: PairingError maps to PairingError, NoError to NoError, and any other adapter error
    // to UnknownError.
    setError(error == AdapterBackend::NoError ? NoError : error == AdapterBackend::PairingError ? PairingError : UnknownError);
}
