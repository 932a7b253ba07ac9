#pragma once

#include <QByteArray>
#include <QVariant>

// Decodes a characteristic's bytes by a GATT Characteristic Presentation Format
// code. Each format reads exactly its own width from the start, little-endian;
// signed formats are sign-extended; fewer bytes than the width give null, as does
// a format without a decoding.
namespace BluetoothValueDecoder {

QVariant decode(int format, const QByteArray& value);

} // namespace BluetoothValueDecoder
