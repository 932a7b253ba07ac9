/*
 * Declares the QML type for one LE peripheral, whose default property services takes nested
 * BluetoothLeService declarations as children. Read-only properties report the device record,
 * connection state and last controller error. connect, disconnect and setDevice drive the link
 * from QML.
 */
#pragma once

#include "plugins/bluetooth/bluetoothbackend.h"

#include <QBluetoothDeviceInfo>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QVariantMap>

class BluetoothLeService;

// One Bluetooth LE peripheral: its discovered record, its connection through a
// central controller, and a BluetoothLeService child per discovered service
// (a service declared in QML with that UUID takes it over).
class BluetoothLeDevice : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    Q_PROPERTY(qint16 rssi READ rssi NOTIFY rssiChanged)
    Q_PROPERTY(bool discovered READ discovered NOTIFY discoveredChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(Error error READ error NOTIFY errorChanged)
    Q_PROPERTY(QQmlListProperty<BluetoothLeService> services READ services NOTIFY servicesChanged)
    Q_CLASSINFO("DefaultProperty", "services")

public:
    // The controller's integer error code is cast straight to this enum.
    enum Error {
        NoError = 0,
        UnknownError = 1,
        UnknownRemoteDeviceError = 2,
        NetworkError = 3,
        InvalidBluetoothAdapterError = 4,
        ConnectionError = 5,
        AdvertisingError = 6,
        RemoteHostClosedError = 7,
        AuthorizationError = 8
    };
    Q_ENUM(Error)

    explicit BluetoothLeDevice(QObject* parent = nullptr);
    BluetoothLeDevice(const QBluetoothDeviceInfo& device, QObject* parent);

    QString name() const { return m_device.name(); }
    QString address() const { return bluetoothDeviceKey(m_device); }
    qint16 rssi() const { return m_device.rssi(); }
    bool discovered() const { return m_discovered; }
    bool connected() const { return m_connected; }
    Error error() const { return m_error; }
    QQmlListProperty<BluetoothLeService> services();
    QList<BluetoothLeService*> serviceList() const;

    void setDiscovered(bool discovered);
    void updateRssi(qint16 rssi);

    Q_INVOKABLE void connect();
    Q_INVOKABLE void disconnect();
    // Passing connect = true starts a connection right after the record is taken.
    Q_INVOKABLE void setDevice(const QVariantMap& device, bool connect = false);

signals:
    void nameChanged(const QString& name);
    void addressChanged(const QString& address);
    void rssiChanged(qint16 rssi);
    void discoveredChanged(bool discovered);
    void connectedChanged(bool connected);
    void errorChanged(BluetoothLeDevice::Error error);
    // Emitted after the controller is created and after each discovered service.
    void servicesChanged(const QQmlListProperty<BluetoothLeService>& services);
    // Forwarded from the controller's discoveryFinished.
    void serviceDiscoveryFinished();

private:
    void serviceDiscovered(const QBluetoothUuid& uuid);
    void setConnected(bool connected);

    QBluetoothDeviceInfo m_device;
    // True by default, so a device created outside discovery counts as discovered; the manager
    // clears it when a new discovery starts.
    bool m_discovered = true;
    // Guarded pointer that becomes null if the controller is destroyed.
    QPointer<CentralControllerBackend> m_controller;
    Error m_error = NoError;
    // Changed only by the controller's connected and disconnected signals.
    bool m_connected = false;
};
