/*
 * Picks the active Bluetooth backend and turns device records and UUIDs into text keys.
 */
#include "plugins/bluetooth/bluetoothbackend.h"

#include "plugins/bluetooth/qtbluetoothbackend.h"

#include <QBluetoothAddress>

namespace {

BluetoothBackend* installedBackend = nullptr;

} // namespace

GattDescriptorValue GattCharacteristicValue::descriptor(QBluetoothUuid::DescriptorType type) const
{
    // A linear search by UUID: the first matching descriptor wins, and no match yields a default,
    // invalid value.
    for (const GattDescriptorValue& value : descriptors) {
        if (value.uuid == QBluetoothUuid(type))
            return value;
    }
    return {};
}

BluetoothBackend* BluetoothBackend::instance()
{
    // The built-in backend is a function-local static, so it is built on the first call even when
    // another backend is installed.
    static QtBluetoothBackend qtBackend;
    return installedBackend ? installedBackend : &qtBackend;
}

void BluetoothBackend::install(BluetoothBackend* backend)
{
    installedBackend = backend;
}

QString bluetoothDeviceKey(const QBluetoothDeviceInfo& device)
{
    if (!device.isValid())
        return QString();
    return device.deviceUuid().isNull() ? device.address().toString() : bluetoothUuidText(device.deviceUuid());
}

QString bluetoothUuidText(const QUuid& uuid)
{
    return uuid.toString(QUuid::WithBraces).toLower();
}
