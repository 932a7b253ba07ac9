/*
 * Holds one GATT characteristic's platform record and the values it receives, and checks its
 * properties before reads, writes and QML assignments. setCharacteristic installs the record and
 * data format. The owning BluetoothLeService delivers incoming bytes through rawValue with
 * internal set, which stores them and decodes them by the format. read and write go to the GATT
 * service backend of the parent BluetoothLeService and do nothing when the parent is not one.
 * Getters that need Read or Notify emit readWriteError instead of returning data.
 */
#include "plugins/bluetooth/bluetoothlecharacteristic.h"

#include "plugins/bluetooth/bluetoothhelper.h"
#include "plugins/bluetooth/bluetoothleservice.h"
#include "plugins/bluetooth/bluetoothvaluedecoder.h"

#include <QDebug>

BluetoothLeCharacteristic::BluetoothLeCharacteristic(QObject* parent)
    : QObject(parent)
{
    // The empty record leaves the object invalid until discovery hands over the real one.
    setCharacteristic(GattCharacteristicValue());
}

BluetoothLeCharacteristic::BluetoothLeCharacteristic(const GattCharacteristicValue& characteristic, QObject* parent)
    : QObject(parent)
{
    setCharacteristic(characteristic);
    // BluetoothLeService::childFor matches incoming UUIDs against this objectName.
    setObjectName(bluetoothUuidText(characteristic.uuid));
}

void BluetoothLeCharacteristic::setCharacteristic(const GattCharacteristicValue& characteristic)
{
    m_characteristic = characteristic;
    m_presentation = characteristic.descriptor(QBluetoothUuid::DescriptorType::CharacteristicPresentationFormat);
    if (m_presentation.isValid()) {
        // The format is the first byte of the presentation descriptor, or 0 when the descriptor's
        // value is empty. Without the descriptor the previous format, initially -1, is kept.
        m_dataFormat = m_presentation.value.isEmpty() ? 0 : quint8(m_presentation.value.at(0));
        emit formatChanged(m_dataFormat);
    } else {
        qWarning().noquote() << "CharacteristicPresentationFormat not found for" << ('"' + characteristic.name + '"');
    }
    m_properties = PropertyTypes(characteristic.properties);
    emit isValidChanged(isValid());
    emit propertiesChanged(properties());
    emit descriptorsChanged(descriptors());
}

QString BluetoothLeCharacteristic::name() const
{
    return m_characteristic.name.isEmpty() ? m_name : m_characteristic.name;
}

QVariant BluetoothLeCharacteristic::uuidText() const
{
    return bluetoothUuidText(m_characteristic.uuid);
}

QVariantList BluetoothLeCharacteristic::properties() const
{
    QVariantList bits;
    // Walks the single bits 1 to 128; e.g. properties 18 (Read|Notify) yields [2, 16].
    for (int bit = 1; bit <= ExtendedProperty; bit <<= 1) {
        if (m_characteristic.properties & bit)
            bits.append(bit);
    }
    return bits;
}

QVariantList BluetoothLeCharacteristic::descriptors() const
{
    QVariantList records;
    for (const GattDescriptorValue& descriptor : m_characteristic.descriptors) {
        records.append(QVariantMap { { QStringLiteral("name"), descriptor.name },
                                     { QStringLiteral("uuid"), bluetoothUuidText(descriptor.uuid) },
                                     { QStringLiteral("value"), descriptor.value } });
    }
    return records;
}

bool BluetoothLeCharacteristic::readable()
{
    if (m_properties & (Read | Notify))
        return true;
    emit readWriteError(name(), bluetoothUuidText(m_characteristic.uuid), ReadNotAllowed);
    return false;
}

QVariant BluetoothLeCharacteristic::value()
{
    if (!readable())
        return QVariant();
    // With format -1 the stored m_value is returned, which setValue may have set; otherwise the
    // raw bytes are decoded again on each read.
    return m_dataFormat == -1 ? m_value : BluetoothValueDecoder::decode(m_dataFormat, m_rawValue);
}

QByteArray BluetoothLeCharacteristic::valueRaw()
{
    // Characteristics with Read report the platform record's value, which rawValue keeps equal to
    // m_rawValue; notify-only ones fall back to m_rawValue.
    if (m_properties & Read)
        return m_characteristic.value;
    return readable() ? m_rawValue : QByteArray();
}

QString BluetoothLeCharacteristic::valueBase64()
{
    if (!(m_properties & (Read | Notify))) {
        // Called only so that the ReadNotAllowed error is emitted.
        readable();
        return QString();
    }
    return QString::fromLatin1(valueRaw().toBase64());
}

// QML assigns raw or Base64 values only to valid, writable characteristics; even
// then nothing is sent (write() sends).
bool BluetoothLeCharacteristic::refuseAssignment()
{
    if (isValid() && (m_properties & Write))
        return false;
    emit readWriteError(name(), bluetoothUuidText(m_characteristic.uuid), WriteNotAllowed);
    return true;
}

void BluetoothLeCharacteristic::rawValue(const QByteArray& rawValue, bool internal)
{
    // Writes from QML are never stored here, whether or not refuseAssignment allows them.
    if (!internal) {
        refuseAssignment();
        return;
    }
    m_rawValue = rawValue;
    m_characteristic.value = rawValue;
    m_value = BluetoothValueDecoder::decode(m_dataFormat, rawValue);
    emit valueRawChanged(m_rawValue);
    emit valueBase64Changed(QString::fromLatin1(m_rawValue.toBase64()));
    emit valueChanged(m_value);
}

void BluetoothLeCharacteristic::base64value(const QString&, bool internal)
{
    // The text argument is never stored; when allowed, only valueChanged is emitted again with the
    // current value.
    if (!internal && refuseAssignment())
        return;
    emit valueChanged(m_value);
}

void BluetoothLeCharacteristic::uuid(const QVariant& uuid)
{
    if (BluetoothHelper::assignUuidOnce("Characteristic", uuid, m_uuidValue, m_parsedUuid, this))
        emit characteristicChanged();
}

void BluetoothLeCharacteristic::setValue(const QVariant& value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(m_value);
}

void BluetoothLeCharacteristic::setFormat(int format)
{
    if (format == m_dataFormat)
        return;
    m_dataFormat = format;
    emit formatChanged(format);
}

void BluetoothLeCharacteristic::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged(name);
}

GattServiceBackend* BluetoothLeCharacteristic::platformService() const
{
    const auto* service = qobject_cast<BluetoothLeService*>(parent());
    return service ? service->platformService() : nullptr;
}

void BluetoothLeCharacteristic::read()
{
    if (GattServiceBackend* service = platformService())
        service->readCharacteristic(m_characteristic.uuid);
}

void BluetoothLeCharacteristic::write(const QByteArray& data, int mode)
{
    GattServiceBackend* service = platformService();
    if (!service)
        return;
    static const PropertyType required[] = { Write, WriteNoResponse, WriteSigned };
    // mode selects the required property: 0 Write, 1 WriteNoResponse, 2 WriteSigned; e.g. mode 1
    // needs bit 4. Modes outside 0 to 2 skip the check and go to the backend unchanged.
    if (mode >= 0 && mode <= 2 && !(m_characteristic.properties & required[mode])) {
        emit readWriteError(m_characteristic.name, bluetoothUuidText(m_characteristic.uuid), WriteNotAllowed);
        return;
    }
    service->writeCharacteristic(m_characteristic.uuid, data, mode);
}
