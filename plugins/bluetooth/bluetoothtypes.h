#pragma once

// Registers the Bluetooth LE types (BluetoothLeManager, BluetoothLeDevice,
// BluetoothLeService, BluetoothLeCharacteristic) in the QML module `uri` 4.0.
namespace BluetoothTypes {

void registerTypes(const char* uri);

} // namespace BluetoothTypes
