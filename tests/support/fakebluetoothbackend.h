/*
 * Fakes the Bluetooth LE backend for tests. Constructing FakeBluetoothBackend installs it and
 * destroying it uninstalls it. Code under test then gets FakeAdapter, FakeDiscoveryAgent and
 * FakeCentral objects from it, which it keeps as QPointers so they turn null once their parents
 * delete them. Each FakeCentral is seeded from peripherals by the device's key. Each
 * FakeGattService it makes starts undiscovered, and the test plays the peripheral through
 * finishDiscovery, notify and announceServices. Counters and the recorded reads and writes show
 * what the code asked for.
 */
#pragma once

#include "plugins/bluetooth/bluetoothbackend.h"

#include <QHash>
#include <QList>
#include <QPointer>

// A scripted Bluetooth LE platform for tests: the adapter, the discovery agent and
// the peripherals' GATT services are plain objects the test drives and inspects.
// Installed for the lifetime of the object.

class FakeAdapter : public AdapterBackend
{
public:
    using AdapterBackend::AdapterBackend;
    QString name() const override { return QStringLiteral("fake adapter"); }
    HostMode hostMode() const override { return mode; }

    // Stays PoweredOff until a test assigns it; assigning it emits no signal.
    HostMode mode = PoweredOff;
};

class FakeDiscoveryAgent : public DiscoveryAgentBackend
{
public:
    using DiscoveryAgentBackend::DiscoveryAgentBackend;
    void start() override
    {
        // Counts every call, including one made while already active.
        ++starts;
        active = true;
    }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    int lowEnergyDiscoveryTimeout() const override { return timeout; }
    void setLowEnergyDiscoveryTimeout(int milliseconds) override { timeout = milliseconds; }

    int starts = 0;
    bool active = false;
    // Stored and returned as given; nothing ends a discovery when it elapses.
    int timeout = 40000;
};

// One service of a peripheral: its characteristics as given, the writes it received.
class FakeGattService : public GattServiceBackend
{
public:
    struct Write
    {
        QBluetoothUuid characteristic;
        QBluetoothUuid descriptor; // null for a characteristic write
        QByteArray data;
        // -1 marks a descriptor write; characteristic writes carry the caller's mode.
        int mode = -1;
    };

    FakeGattService(const QBluetoothUuid& uuid, const QList<GattCharacteristicValue>& characteristics)
        : m_uuid(uuid)
        , m_characteristics(characteristics)
    {
    }

    QBluetoothUuid serviceUuid() const override { return m_uuid; }
    QString serviceName() const override { return QStringLiteral("Unknown Name"); }
    State state() const override { return m_state; }
    QList<GattCharacteristicValue> characteristics() const override
    {
        // The list stays empty until finishDiscovery, so code that reads characteristics too early
        // sees none.
        return m_state == ServiceDiscovered ? m_characteristics : QList<GattCharacteristicValue>();
    }
    void discoverDetails() override
    {
        ++discoveries;
        // Only moves to DiscoveringService; the test must call finishDiscovery to complete it.
        m_state = DiscoveringService;
    }
    void readCharacteristic(const QBluetoothUuid& characteristic) override { reads.append(characteristic); }
    void writeCharacteristic(const QBluetoothUuid& characteristic, const QByteArray& data, int mode) override
    {
        writes.append({ characteristic, QBluetoothUuid(), data, mode });
    }
    void writeDescriptor(const QBluetoothUuid& characteristic, const QBluetoothUuid& descriptor,
                         const QByteArray& data) override
    {
        writes.append({ characteristic, descriptor, data, -1 });
    }

    // The peripheral finishes the detail discovery.
    void finishDiscovery()
    {
        m_state = ServiceDiscovered;
        // The signal lets the code under test react to the finished discovery as it would on a
        // real device.
        emit stateChanged(m_state);
    }
    // The peripheral sends a value.
    void notify(const QBluetoothUuid& characteristic, const QByteArray& value)
    {
        emit characteristicValue(characteristic, value);
    }

    int discoveries = 0;
    QList<QBluetoothUuid> reads;
    QList<Write> writes;

private:
    QBluetoothUuid m_uuid;
    QList<GattCharacteristicValue> m_characteristics;
    State m_state = DiscoveryRequired;
};

class FakeCentral : public CentralControllerBackend
{
public:
    FakeCentral(const QList<QPair<QBluetoothUuid, QList<GattCharacteristicValue>>>& services, QObject* parent)
        : CentralControllerBackend(parent)
        , m_services(services)
    {
    }

    void connectToDevice() override { ++connects; }
    void disconnectFromDevice() override { ++disconnects; }
    void discoverServices() override { ++serviceDiscoveries; }
    GattServiceBackend* createServiceObject(const QBluetoothUuid& uuid) override
    {
        for (const auto& service : m_services) {
            if (service.first == uuid) {
                // Every call makes a new object, so asking twice for one UUID adds two entries to
                // created; an unknown UUID gives nullptr.
                auto* made = new FakeGattService(uuid, service.second);
                created.append(made);
                return made;
            }
        }
        return nullptr;
    }

    // The peripheral announces its services, then the end of the discovery.
    void announceServices()
    {
        // Services are announced in the order they were listed, and discoveryFinished always
        // follows them.
        for (const auto& service : m_services)
            emit serviceDiscovered(service.first);
        emit discoveryFinished();
    }

    int connects = 0;
    int disconnects = 0;
    int serviceDiscoveries = 0;
    QList<QPointer<FakeGattService>> created;

private:
    QList<QPair<QBluetoothUuid, QList<GattCharacteristicValue>>> m_services;
};

class FakeBluetoothBackend : public BluetoothBackend
{
public:
    using Services = QList<QPair<QBluetoothUuid, QList<GattCharacteristicValue>>>;

    FakeBluetoothBackend() { BluetoothBackend::install(this); }
    // Uninstalling keeps later code from reaching a deleted backend.
    ~FakeBluetoothBackend() override { BluetoothBackend::install(nullptr); }

    AdapterBackend* createAdapter(QObject* parent) override
    {
        // Only the newest adapter is kept; a test that creates two can inspect only the second.
        adapter = new FakeAdapter(parent);
        return adapter;
    }
    DiscoveryAgentBackend* createDiscoveryAgent(QObject* parent) override
    {
        agent = new FakeDiscoveryAgent(parent);
        return agent;
    }
    CentralControllerBackend* createCentral(const QBluetoothDeviceInfo& device, QObject* parent) override
    {
        // A device with no entry in peripherals gets a central with no services.
        auto* central = new FakeCentral(peripherals.value(bluetoothDeviceKey(device)), parent);
        centrals.append(central);
        return central;
    }

    // The GATT services of each peripheral, by its key.
    QHash<QString, Services> peripherals;
    QPointer<FakeAdapter> adapter;
    QPointer<FakeDiscoveryAgent> agent;
    // Each central made is kept here, in creation order.
    QList<QPointer<FakeCentral>> centrals;
};
