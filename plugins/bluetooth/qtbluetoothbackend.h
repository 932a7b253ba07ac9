#pragma once

#include "plugins/bluetooth/bluetoothbackend.h"

// The backend over Qt Bluetooth: QBluetoothLocalDevice, QBluetoothDeviceDiscoveryAgent,
// QLowEnergyController and QLowEnergyService.
class QtBluetoothBackend : public BluetoothBackend
{
public:
    AdapterBackend* createAdapter(QObject* parent) override;
    DiscoveryAgentBackend* createDiscoveryAgent(QObject* parent) override;
    CentralControllerBackend* createCentral(const QBluetoothDeviceInfo& device, QObject* parent) override;
};
