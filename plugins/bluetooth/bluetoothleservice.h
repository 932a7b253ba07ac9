#pragma once

#include "plugins/bluetooth/bluetoothbackend.h"
#include "plugins/bluetooth/bluetoothlecharacteristic.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QVariant>

// One GATT service of a BluetoothLeDevice. Declared in QML with a `uuid`, it takes
// over the service of that UUID when the device discovers it; otherwise the device
// makes one. Once the details are discovered, each characteristic gets its
// BluetoothLeCharacteristic and notifications (or indications) are switched on.
class BluetoothLeService : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariant uuid READ uuidText WRITE setUuid NOTIFY uuidChanged)
    Q_PROPERTY(QQmlListProperty<BluetoothLeCharacteristic> characteristics READ characteristics NOTIFY characteristicsChanged)
    Q_CLASSINFO("DefaultProperty", "characteristics")

public:
    explicit BluetoothLeService(QObject* parent = nullptr);
    // A service the device made for a discovered one; owns `service`.
    BluetoothLeService(GattServiceBackend* service, QObject* parent);

    bool isValid() const;
    QString name() const;
    void setName(const QString& name);
    QVariant uuidText() const;
    void setUuid(const QVariant& uuid);
    QQmlListProperty<BluetoothLeCharacteristic> characteristics();
    QList<BluetoothLeCharacteristic*> characteristicList() const { return m_characteristics; }

    // Takes over (and owns) a discovered platform service.
    void setService(GattServiceBackend* service);
    GattServiceBackend* platformService() const { return m_service; }

    void classBegin() override {}
    void componentComplete() override;

signals:
    void validChanged(bool valid);
    void nameChanged(const QString& name);
    void uuidChanged(const QVariant& uuid);
    void characteristicsChanged(const QQmlListProperty<BluetoothLeCharacteristic>& characteristics);
    void serviceChanged();
    void readWriteError(const QString& characteristicName, const QString& characteristicUuid,
                        BluetoothLeCharacteristic::CharacteristicReadWriteError error);

private:
    void attach(GattServiceBackend* service);
    void serviceStateChanged(GattServiceBackend::State state);
    void characteristicValue(const QBluetoothUuid& characteristic, const QByteArray& value);
    BluetoothLeCharacteristic* childFor(const QBluetoothUuid& characteristic) const;

    QString m_name;
    QVariant m_uuidValue;
    QBluetoothUuid m_parsedUuid;
    QPointer<GattServiceBackend> m_service;
    QList<BluetoothLeCharacteristic*> m_characteristics;
};
