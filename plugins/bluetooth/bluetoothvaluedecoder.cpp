/*
 * Turns raw characteristic bytes into a QVariant by switching on the format code. Integer formats
 * assemble bytes with unsignedOf, mask them to the format's bit count and, for signed ones,
 * sign-extend with signExtended. Floats reinterpret the assembled bits, and strings decode as
 * UTF-8 or UTF-16. Bytes past the format's width are ignored.
 */
#include "plugins/bluetooth/bluetoothvaluedecoder.h"

#include <QString>

#include <cstring>

namespace BluetoothValueDecoder {

namespace {

// The first `width` bytes as an unsigned little-endian number.
quint64 unsignedOf(const QByteArray& value, int width)
{
    // Walks from the highest byte down so byte 0 ends up lowest: bytes 34 12 (hex) give 0x1234.
    // The caller must already have checked that value holds width bytes.
    quint64 number = 0;
    for (int i = width - 1; i >= 0; --i)
        number = (number << 8) | quint8(value.at(i));
    return number;
}

// The low `bits` of `number` read as a two's-complement number.
qint64 signExtended(quint64 number, int bits)
{
    // XOR then subtract turns the sign bit into a borrow. With bits 12, 0xFFF gives 0x7FF minus
    // 0x800, which is -1, while 0x7FF stays 2047.
    const quint64 sign = quint64(1) << (bits - 1);
    return qint64((number ^ sign) - sign);
}

} // namespace

QVariant decode(int format, const QByteArray& value)
{
    struct Layout
    {
        int width;
        int bits;
    };
    const auto fits = [&value](int width) { return value.size() >= width; };
    switch (format) {
    case 1: // boolean
        // Only bit 0 counts, and an empty value reads as false rather than null.
        return value.isEmpty() ? false : bool(value.at(0) & 1);
    case 2: // 2bit
    case 3: // nibble
        if (!fits(1))
            return QVariant();
        return int(quint8(value.at(0)) & (format == 2 ? 0x03 : 0x0f));
    case 4: // uint8
    case 5: // uint12
    case 6: // uint16
    {
        // uint12 and uint16 both read two bytes; uint12 then keeps the low 12 bits, so 34 12 gives
        // 0x234, which is 564.
        const Layout layout = format == 4 ? Layout { 1, 8 } : Layout { 2, format == 5 ? 12 : 16 };
        if (!fits(layout.width))
            return QVariant();
        return int(unsignedOf(value, layout.width) & ((quint64(1) << layout.bits) - 1));
    }
    case 7: // uint24
    case 8: // uint32
    {
        const int width = format == 7 ? 3 : 4;
        if (!fits(width))
            return QVariant();
        return uint(unsignedOf(value, width));
    }
    case 9: // uint48
    case 10: // uint64
    {
        const int width = format == 9 ? 6 : 8;
        if (!fits(width))
            return QVariant();
        return qulonglong(unsignedOf(value, width));
    }
    case 13: // sint12
    case 14: // sint16
    case 15: // sint24
    case 16: // sint32
    case 17: // sint48
    {
        // Indexed by format minus 13, so this order must follow formats 13 to 17.
        static const Layout layouts[] = { { 2, 12 }, { 2, 16 }, { 3, 24 }, { 4, 32 }, { 6, 48 } };
        const Layout layout = layouts[format - 13];
        if (!fits(layout.width))
            return QVariant();
        const quint64 mask = (quint64(1) << layout.bits) - 1;
        return qlonglong(signExtended(unsignedOf(value, layout.width) & mask, layout.bits));
    }
    case 20: // float32
    {
        if (!fits(4))
            return QVariant();
        const quint32 bits = quint32(unsignedOf(value, 4));
        float number;
        std::memcpy(&number, &bits, sizeof number);
        return number;
    }
    case 21: // float64
    {
        if (!fits(8))
            return QVariant();
        const quint64 bits = unsignedOf(value, 8);
        double number;
        std::memcpy(&number, &bits, sizeof number);
        return number;
    }
    case 25: // utf8s
        return QString::fromUtf8(value);
    case 26: // utf16s, little-endian
    {
        // The length rounds down, so a trailing odd byte is dropped: five bytes give two
        // characters.
        QString text(value.size() / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(ushort(quint8(value.at(2 * i)) | (quint8(value.at(2 * i + 1)) << 8)));
        return text;
    }
    default:
        return QVariant();
    }
}

} // namespace BluetoothValueDecoder
