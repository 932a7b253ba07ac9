/*
 * Manages one peripheral: its device record, a central controller created on first use, and the
 * service objects built as the controller reports services. connect creates the controller and
 * wires its signals. Once the link is up it starts service discovery. Each discovered UUID becomes
 * a GATT service backend, handed either to a QML-declared service with the same objectName or to a
 * new child service. services exposes the direct BluetoothLeService children to QML.
 */
#include "plugins/bluetooth/bluetoothledevice.h"

#include "plugins/bluetooth/bluetoothleservice.h"

#include <QDebug>

namespace {

using ServiceList = QQmlListProperty<BluetoothLeService>;

} // namespace

BluetoothLeDevice::BluetoothLeDevice(QObject* parent)
    : QObject(parent)
{
}

BluetoothLeDevice::BluetoothLeDevice(const QBluetoothDeviceInfo& device, QObject* parent)
    : QObject(parent)
    , m_device(device)
{
    // BluetoothLeManager finds this device by this objectName for discovery and signal-strength
    // updates.
    setObjectName(bluetoothDeviceKey(device));
}

QList<BluetoothLeService*> BluetoothLeDevice::serviceList() const
{
    return findChildren<BluetoothLeService*>(QString(), Qt::FindDirectChildrenOnly);
}

QQmlListProperty<BluetoothLeService> BluetoothLeDevice::services()
{
    // Appending only reparents. Count and index are recomputed from the direct children on each
    // call, so clear has nothing to remove.
    return ServiceList(
        this, nullptr,
        [](ServiceList* list, BluetoothLeService* service) {
            if (service)
                service->setParent(list->object);
        },
        [](ServiceList* list) { return static_cast<BluetoothLeDevice*>(list->object)->serviceList().size(); },
        [](ServiceList* list, qsizetype index) { return static_cast<BluetoothLeDevice*>(list->object)->serviceList().at(index); },
        [](ServiceList*) {});
}

void BluetoothLeDevice::setDiscovered(bool discovered)
{
    if (discovered == m_discovered)
        return;
    m_discovered = discovered;
    emit discoveredChanged(discovered);
}

void BluetoothLeDevice::updateRssi(qint16 rssi)
{
    m_device.setRssi(rssi);
    emit rssiChanged(rssi);
}

void BluetoothLeDevice::setDevice(const QVariantMap& device, bool connectNow)
{
    // Expects a record from BluetoothLeManager::discoveredDevices, whose deviceInfo entry holds
    // the QBluetoothDeviceInfo.
    const QVariant handle = device.value(QStringLiteral("deviceInfo"));
    if (handle.metaType() != QMetaType::fromType<QBluetoothDeviceInfo>()) {
        qWarning() << "Null QBluetoothDeviceInfo";
        return;
    }
    m_device = handle.value<QBluetoothDeviceInfo>();
    m_discovered = true;
    emit nameChanged(name());
    emit addressChanged(address());
    emit discoveredChanged(true);
    if (connectNow)
        connect();
}

void BluetoothLeDevice::connect()
{
    // An existing controller is reused. The QPointer becomes null if the controller is destroyed,
    // so the next call builds a new one.
    if (m_controller) {
        m_controller->connectToDevice();
        return;
    }
    m_controller = BluetoothBackend::instance()->createCentral(m_device, this);
    CentralControllerBackend* controller = m_controller;
    QObject::connect(controller, &CentralControllerBackend::connected, this, [this, controller] {
        // Services are discovered only after the link is up.
        controller->discoverServices();
        setConnected(true);
    });
    QObject::connect(controller, &CentralControllerBackend::disconnected, this, [this] { setConnected(false); });
    QObject::connect(controller, &CentralControllerBackend::errorOccurred, this, [this](int error) {
        m_error = Error(error);
        emit errorChanged(m_error);
    });
    QObject::connect(controller, &CentralControllerBackend::serviceDiscovered, this, &BluetoothLeDevice::serviceDiscovered);
    QObject::connect(controller, &CentralControllerBackend::discoveryFinished, this,
                     &BluetoothLeDevice::serviceDiscoveryFinished);
    controller->connectToDevice();
    emit servicesChanged(services());
}

void BluetoothLeDevice::disconnect()
{
    if (m_controller)
        m_controller->disconnectFromDevice();
}

void BluetoothLeDevice::setConnected(bool connected)
{
    m_connected = connected;
    emit connectedChanged(connected);
}

void BluetoothLeDevice::serviceDiscovered(const QBluetoothUuid& uuid)
{
    if (!m_controller)
        return;
    GattServiceBackend* service = m_controller->createServiceObject(uuid);
    if (!service)
        return;
    const QString text = bluetoothUuidText(uuid);
    service->setObjectName(text);
    // A QML service whose UUID assignment gave it the same objectName takes over the backend;
    // otherwise a new child service is created.
    if (auto* declared = findChild<BluetoothLeService*>(text, Qt::FindDirectChildrenOnly))
        declared->setService(service);
    else
        new BluetoothLeService(service, this);
    emit servicesChanged(services());
}
