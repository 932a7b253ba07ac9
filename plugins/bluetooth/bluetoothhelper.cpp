/*
 * Converts QML values into Bluetooth UUIDs and gives a service or characteristic its UUID once.
 * assignUuidOnce parses the value through parseUuidFromVariant, stores the raw QML value, and
 * names the owner object after the parsed UUID. That object name is what the owning device and
 * service later match their direct children against.
 */
#include "plugins/bluetooth/bluetoothhelper.h"

#include "plugins/bluetooth/bluetoothbackend.h"

#include <QDebug>
#include <QObject>

QBluetoothUuid BluetoothHelper::parseUuidFromVariant(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QBluetoothUuid(quint32(value.toLongLong()));
    case QMetaType::Double: {
        // QML numbers may arrive as doubles; only whole ones are short forms.
        const double number = value.toDouble();
        // Example: 42.0 gives the short form 42, while 42.5 or -1.0 gives a null UUID.
        if (number >= 0 && number <= 0xffffffffu && number == double(quint32(number)))
            return QBluetoothUuid(quint32(number));
        return QBluetoothUuid();
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        if (text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}')))
            return QBluetoothUuid(QUuid::fromString(text));
        return QBluetoothUuid();
    }
    default:
        return QBluetoothUuid();
    }
}

bool BluetoothHelper::assignUuidOnce(const char* kind, const QVariant& uuid, QVariant& value, QBluetoothUuid& parsed,
                                     QObject* owner)
{
    if (value.isValid()) {
        qWarning() << (QByteArray(kind) + " UUID already set").constData() << value;
        return false;
    }
    parsed = parseUuidFromVariant(uuid);
    // value is invalid at this point, so this only stops an invalid uuid from counting as a
    // change.
    if (uuid == value)
        return false;
    value = uuid;
    if (parsed.isNull())
        qWarning() << (QByteArray(kind) + " UUID failed").constData();
    else
        owner->setObjectName(bluetoothUuidText(parsed));
    return true;
}
