#pragma once

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// The Bluetooth LE platform as the QML types use it: the local adapter, the LE
// discovery agent, a central controller per peripheral and its GATT services, whose
// characteristics and descriptors are plain values. The Qt Bluetooth backend serves
// the application; tests install a scripted one.

struct GattDescriptorValue
{
    QBluetoothUuid uuid;
    QString name;
    QByteArray value;

    bool isValid() const { return !uuid.isNull(); }
};

struct GattCharacteristicValue
{
    QBluetoothUuid uuid;
    QString name;
    int properties = 0; // the bits of BluetoothLeCharacteristic::PropertyType
    QByteArray value;
    QList<GattDescriptorValue> descriptors;

    bool isValid() const { return !uuid.isNull(); }
    // The descriptor of that type; an invalid one when there is none.
    GattDescriptorValue descriptor(QBluetoothUuid::DescriptorType type) const;
};

class GattServiceBackend : public QObject
{
    Q_OBJECT

public:
    enum State { InvalidService, DiscoveryRequired, DiscoveringService, ServiceDiscovered };
    Q_ENUM(State)

    using QObject::QObject;

    virtual QBluetoothUuid serviceUuid() const = 0;
    virtual QString serviceName() const = 0;
    virtual State state() const = 0;
    virtual QList<GattCharacteristicValue> characteristics() const = 0;
    // Discovers characteristics, descriptors and values; stateChanged follows.
    virtual void discoverDetails() = 0;
    virtual void readCharacteristic(const QBluetoothUuid& characteristic) = 0;
    // mode: 0 with response, 1 without, 2 signed, anything else as given.
    virtual void writeCharacteristic(const QBluetoothUuid& characteristic, const QByteArray& data, int mode) = 0;
    virtual void writeDescriptor(const QBluetoothUuid& characteristic, const QBluetoothUuid& descriptor,
                                 const QByteArray& data) = 0;

signals:
    void stateChanged(GattServiceBackend::State state);
    // A value that changed on the peripheral or was read from it.
    void characteristicValue(const QBluetoothUuid& characteristic, const QByteArray& value);
};

class CentralControllerBackend : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void connectToDevice() = 0;
    virtual void disconnectFromDevice() = 0;
    virtual void discoverServices() = 0;
    // A service object for a discovered service, without parent; null when the
    // platform cannot make one.
    virtual GattServiceBackend* createServiceObject(const QBluetoothUuid& service) = 0;

signals:
    void connected();
    void disconnected();
    void errorOccurred(int error); // the numbers of BluetoothLeDevice::Error
    void serviceDiscovered(const QBluetoothUuid& service);
    void discoveryFinished();
};

class DiscoveryAgentBackend : public QObject
{
    Q_OBJECT

public:
    enum Error { NoError, PoweredOffError, OtherError };
    Q_ENUM(Error)

    using QObject::QObject;

    virtual void start() = 0; // low-energy discovery only
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int lowEnergyDiscoveryTimeout() const = 0;
    virtual void setLowEnergyDiscoveryTimeout(int milliseconds) = 0;

signals:
    void deviceDiscovered(const QBluetoothDeviceInfo& device);
    void deviceUpdated(const QBluetoothDeviceInfo& device, QBluetoothDeviceInfo::Fields updatedFields);
    void finished();
    void canceled();
    void errorOccurred(DiscoveryAgentBackend::Error error);
};

class AdapterBackend : public QObject
{
    Q_OBJECT

public:
    enum HostMode { PoweredOff, Connectable, Discoverable, DiscoverableLimitedInquiry, OtherMode };
    Q_ENUM(HostMode)
    enum Error { NoError, PairingError, UnknownError };
    Q_ENUM(Error)

    using QObject::QObject;

    virtual QString name() const = 0;
    virtual HostMode hostMode() const = 0;

signals:
    void hostModeChanged(AdapterBackend::HostMode mode);
    void errorOccurred(AdapterBackend::Error error);
};

class BluetoothBackend
{
public:
    virtual ~BluetoothBackend() = default;

    virtual AdapterBackend* createAdapter(QObject* parent) = 0;
    virtual DiscoveryAgentBackend* createDiscoveryAgent(QObject* parent) = 0;
    virtual CentralControllerBackend* createCentral(const QBluetoothDeviceInfo& device, QObject* parent) = 0;

    // The backend objects are made by: Qt Bluetooth unless another is installed.
    static BluetoothBackend* instance();
    // Not owned; null goes back to Qt Bluetooth.
    static void install(BluetoothBackend* backend);
};

// The text that names a peripheral: its device UUID where it has one, else its
// address; empty for an invalid record.
QString bluetoothDeviceKey(const QBluetoothDeviceInfo& device);
// The braced, lower-case form of a UUID.
QString bluetoothUuidText(const QUuid& uuid);
