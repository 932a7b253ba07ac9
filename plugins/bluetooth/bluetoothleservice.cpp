/*
 * Wraps one GATT service backend for QML. It owns the backend, asks for its details when needed,
 * and on discovery turns each platform characteristic into a BluetoothLeCharacteristic.
 * Characteristics declared in QML are matched by objectName, the text of their UUID, and take over
 * the platform record; the rest are created as new children. Incoming characteristic values are
 * routed the same way into rawValue with internal set. m_characteristics backs the characteristics
 * list separately from the QObject children.
 */
#include "plugins/bluetooth/bluetoothleservice.h"

#include "plugins/bluetooth/bluetoothhelper.h"
#include "plugins/bluetooth/bluetoothlecharacteristic.h"

#include <QDebug>

namespace {

using List = QQmlListProperty<BluetoothLeCharacteristic>;

QList<BluetoothLeCharacteristic*>& listOf(List* list)
{
    // data is &m_characteristics, set in characteristics().
    return *static_cast<QList<BluetoothLeCharacteristic*>*>(list->data);
}

} // namespace

BluetoothLeService::BluetoothLeService(QObject* parent)
    : QObject(parent)
{
}

BluetoothLeService::BluetoothLeService(GattServiceBackend* service, QObject* parent)
    : QObject(parent)
{
    setObjectName(bluetoothUuidText(service->serviceUuid()));
    attach(service);
}

void BluetoothLeService::attach(GattServiceBackend* service)
{
    // A replaced backend is deleted later; attaching the same one again keeps it.
    if (m_service && m_service != service)
        m_service->deleteLater();
    m_service = service;
    // Reparenting makes this service own the backend.
    service->setParent(this);
    if (service->state() == GattServiceBackend::DiscoveryRequired)
        service->discoverDetails();
    connect(service, &GattServiceBackend::stateChanged, this, &BluetoothLeService::serviceStateChanged);
    connect(service, &GattServiceBackend::characteristicValue, this, &BluetoothLeService::characteristicValue);
}

void BluetoothLeService::setService(GattServiceBackend* service)
{
    attach(service);
    // Captures the name as it resolves with the new backend.
    m_name = name();
    // The UUID is taken from the backend directly, not through assignUuidOnce.
    m_uuidValue = QVariant::fromValue(QUuid(service->serviceUuid()));
    m_parsedUuid = service->serviceUuid();
    emit nameChanged(name());
    emit uuidChanged(uuidText());
    emit validChanged(isValid());
    emit characteristicsChanged(characteristics());
}

bool BluetoothLeService::isValid() const
{
    return m_service && m_service->state() != GattServiceBackend::InvalidService;
}

QString BluetoothLeService::name() const
{
    if (!m_service)
        return m_name;
    const QString platformName = m_service->serviceName();
    return !m_name.isEmpty() && platformName != QLatin1String("Unknown Name") ? m_name : platformName;
}

void BluetoothLeService::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged(name);
}

QVariant BluetoothLeService::uuidText() const
{
    return m_uuidValue.toString();
}

void BluetoothLeService::setUuid(const QVariant& uuid)
{
    if (BluetoothHelper::assignUuidOnce("Service", uuid, m_uuidValue, m_parsedUuid, this))
        emit uuidChanged(m_uuidValue);
}

QQmlListProperty<BluetoothLeCharacteristic> BluetoothLeService::characteristics()
{
    return List(
        this, &m_characteristics,
        [](List* list, BluetoothLeCharacteristic* characteristic) {
            // Appending records the characteristic in m_characteristics only; its parent does not
            // change.
            if (characteristic)
                listOf(list).append(characteristic);
        },
        [](List* list) { return listOf(list).size(); },
        [](List* list, qsizetype index) { return listOf(list).at(index); },
        [](List* list) { listOf(list).clear(); });
}

void BluetoothLeService::componentComplete()
{
    // Only the prefix of the parent's class name is checked, and the warning is the only effect.
    if (!parent() || !QByteArray(parent()->metaObject()->className()).startsWith("BluetoothLeDevice"))
        qWarning() << "Missing BluetoothLeDevice parent for service, service will not be registered";
}

BluetoothLeCharacteristic* BluetoothLeService::childFor(const QBluetoothUuid& characteristic) const
{
    return findChild<BluetoothLeCharacteristic*>(bluetoothUuidText(characteristic), Qt::FindDirectChildrenOnly);
}

void BluetoothLeService::serviceStateChanged(GattServiceBackend::State state)
{
    // Characteristics are matched only once the backend reports ServiceDiscovered.
    if (state != GattServiceBackend::ServiceDiscovered || !m_service)
        return;
    for (const GattCharacteristicValue& characteristic : m_service->characteristics()) {
        BluetoothLeCharacteristic* object = childFor(characteristic.uuid);
        if (object)
            object->setCharacteristic(characteristic);
        else
            object = new BluetoothLeCharacteristic(characteristic, this);
        // Repeated discoveries add no duplicate entries or connections.
        if (!m_characteristics.contains(object))
            m_characteristics.append(object);
        emit characteristicsChanged(characteristics());
        connect(object, &BluetoothLeCharacteristic::readWriteError, this, &BluetoothLeService::readWriteError,
                Qt::UniqueConnection);
        // Notifications on; indications for a characteristic that only indicates.
        const GattDescriptorValue configuration
            = characteristic.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
        // Written only when the characteristic has a Client Characteristic Configuration
        // descriptor. Example: properties 32 (Indicate only) write 02 00, and properties 48
        // (Indicate|Notify) write 01 00.
        if (configuration.isValid()) {
            const bool indicateOnly = (characteristic.properties & BluetoothLeCharacteristic::Indicate)
                && !(characteristic.properties & BluetoothLeCharacteristic::Notify);
            m_service->writeDescriptor(characteristic.uuid, configuration.uuid,
                                       QByteArray::fromHex(indicateOnly ? "0200" : "0100"));
        }
    }
}

void BluetoothLeService::characteristicValue(const QBluetoothUuid& characteristic, const QByteArray& value)
{
    // Values for a UUID without a matching child are dropped; internal=true bypasses the QML
    // assignment check.
    if (BluetoothLeCharacteristic* object = childFor(characteristic))
        object->rawValue(value, true);
}
