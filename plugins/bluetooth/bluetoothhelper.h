#pragma once

#include <QBluetoothUuid>
#include <QVariant>

class QObject;

// Turns a QML value into a UUID: an integer is a 16- or 32-bit short form on the
// Bluetooth Base UUID, "{...}" is a UUID written out; anything else is null.
class BluetoothHelper
{
public:
    BluetoothHelper() = default;

    static QBluetoothUuid parseUuidFromVariant(const QVariant& value);

    // Gives a service or characteristic (`kind`) its UUID, once: a second value is
    // refused, one that does not parse warns. The owner is named after a parsed UUID.
    // True when the value changed.
    static bool assignUuidOnce(const char* kind, const QVariant& uuid, QVariant& value, QBluetoothUuid& parsed,
                               QObject* owner);
};
