/*
 * Declares the QML-facing characteristic, a QObject whose properties mirror one platform GATT
 * characteristic and whose value is offered raw, as Base64 and decoded. QML property writes land
 * in slots whose internal flag defaults to false. The owning service calls the same slots with
 * true to deliver incoming data. PropertyType values are single bits that combine into
 * PropertyTypes.
 */
#pragma once

#include "plugins/bluetooth/bluetoothbackend.h"

#include <QObject>
#include <QVariant>

// One GATT characteristic of a BluetoothLeService: incoming values as raw bytes,
// Base64 text and a value decoded by the presentation format; reads and writes on
// request. Declared in QML with a `uuid`, it takes over the characteristic of that
// UUID when its service's details are discovered.
class BluetoothLeCharacteristic : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool valid READ isValid NOTIFY isValidChanged)
    Q_PROPERTY(int dataFormat READ dataFormat WRITE setFormat NOTIFY formatChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QVariant uuid READ uuidText WRITE uuid NOTIFY characteristicChanged)
    Q_PROPERTY(QString valueBase64 READ valueBase64 WRITE base64value NOTIFY valueBase64Changed)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QByteArray valueRaw READ valueRaw WRITE rawValue NOTIFY valueRawChanged)
    Q_PROPERTY(QVariantList properties READ properties NOTIFY propertiesChanged)
    Q_PROPERTY(QVariantList descriptors READ descriptors NOTIFY descriptorsChanged)

public:
    // Each value is one bit, so a characteristic's property mask is their sum; properties() lists
    // the set bits in ascending order.
    enum PropertyType {
        Unknown = 0,
        Broadcasting = 1,
        Read = 2,
        WriteNoResponse = 4,
        Write = 8,
        Notify = 16,
        Indicate = 32,
        WriteSigned = 64,
        ExtendedProperty = 128
    };
    Q_DECLARE_FLAGS(PropertyTypes, PropertyType)
    Q_FLAG(PropertyTypes)

    enum CharacteristicReadWriteError { NoError = 0, ReadNotAllowed = 1, WriteNotAllowed = 2 };
    Q_ENUM(CharacteristicReadWriteError)

    explicit BluetoothLeCharacteristic(QObject* parent = nullptr);
    // Used for characteristics found during discovery; it also names the object after the UUID.
    BluetoothLeCharacteristic(const GattCharacteristicValue& characteristic, QObject* parent);

    bool isValid() const { return m_characteristic.isValid(); }
    int dataFormat() const { return m_dataFormat; }
    QString name() const;
    QVariant uuidText() const;
    QString valueBase64();
    QVariant value();
    QByteArray valueRaw();
    QVariantList properties() const;
    QVariantList descriptors() const;

    // Takes over the platform characteristic (at creation and on each discovery).
    void setCharacteristic(const GattCharacteristicValue& characteristic);
    QBluetoothUuid characteristicUuid() const { return m_characteristic.uuid; }
    PropertyTypes characteristicProperties() const { return PropertyTypes(m_characteristic.properties); }

    Q_INVOKABLE void read();
    Q_INVOKABLE void write(const QByteArray& data, int mode = 0);

public slots:
    // internal is true only for data delivered by the service; QML writes leave it false and go
    // through the assignment checks.
    void base64value(const QString& value, bool internal = false);
    void rawValue(const QByteArray& rawValue, bool internal = false);
    void uuid(const QVariant& uuid);
    void setValue(const QVariant& value);
    void setFormat(int format);
    void setName(const QString& name);

signals:
    void isValidChanged(bool isValid);
    void formatChanged(int format);
    void nameChanged(const QString& name);
    void characteristicChanged();
    void valueBase64Changed(const QString& base64value);
    void valueChanged(const QVariant& value);
    void valueRawChanged(const QByteArray& rawValue);
    void propertiesChanged(const QVariantList& properties);
    void descriptorsChanged(const QVariantList& descriptors);
    // Emitted with ReadNotAllowed when a read getter finds neither Read nor Notify, and with
    // WriteNotAllowed for a refused assignment or write.
    void readWriteError(const QString& characteristicName, const QString& characteristicUuid,
                        BluetoothLeCharacteristic::CharacteristicReadWriteError error);

private:
    bool readable();
    bool refuseAssignment();
    GattServiceBackend* platformService() const;

    GattCharacteristicValue m_characteristic;
    GattDescriptorValue m_presentation;
    // Copy of the record's property bits taken in setCharacteristic; write() checks the record
    // directly.
    PropertyTypes m_properties = Unknown;
    QVariant m_value;
    QByteArray m_rawValue;
    // The UUID as QML assigned it, set at most once by BluetoothHelper::assignUuidOnce;
    // m_parsedUuid holds its parsed form.
    QVariant m_uuidValue;
    QBluetoothUuid m_parsedUuid;
    // -1 until a presentation format descriptor or setFormat supplies one; value() skips decoding
    // while it is -1.
    int m_dataFormat = -1;
    // Name from QML, shown only when the platform record has no name.
    QString m_name;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(BluetoothLeCharacteristic::PropertyTypes)
