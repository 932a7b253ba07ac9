#pragma once

#include <QBluetoothUuid>
#include <QVariant>

// Turns a QML value into a UUID: an integer is a 16- or 32-bit short form on the
// Bluetooth Base UUID, "{...}" is a UUID written out; anything else is null.
class BluetoothHelper
{
public:
    BluetoothHelper() = default;

    static QBluetoothUuid parseUuidFromVariant(const QVariant& value);
};
