/*
 * Each call makes the four Bluetooth LE classes creatable from QML; the device and service list
 * types are registered with the meta-type system first, so such lists can travel inside QVariant
 * and queued signals.
 */
#include "plugins/bluetooth/bluetoothtypes.h"

#include "plugins/bluetooth/bluetoothlecharacteristic.h"
#include "plugins/bluetooth/bluetoothledevice.h"
#include "plugins/bluetooth/bluetoothlemanager.h"
#include "plugins/bluetooth/bluetoothleservice.h"

#include <QQmlEngine>

namespace BluetoothTypes {

void registerTypes(const char* uri)
{
    qRegisterMetaType<QList<BluetoothLeDevice*>>();
    qRegisterMetaType<QList<BluetoothLeService*>>();
    qmlRegisterType<BluetoothLeManager>(uri, 4, 0, "BluetoothLeManager");
    qmlRegisterType<BluetoothLeDevice>(uri, 4, 0, "BluetoothLeDevice");
    qmlRegisterType<BluetoothLeService>(uri, 4, 0, "BluetoothLeService");
    qmlRegisterType<BluetoothLeCharacteristic>(uri, 4, 0, "BluetoothLeCharacteristic");
}

} // namespace BluetoothTypes
