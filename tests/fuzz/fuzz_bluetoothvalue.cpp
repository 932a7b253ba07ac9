// Decodes arbitrary characteristic values by every presentation format: a value as
// long as its format's width always decodes, a shorter one never reads past its end.
#include "plugins/bluetooth/bluetoothvaluedecoder.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Bytes each format reads; 0: any length, -1: no decoding.
int widthOf(int format)
{
    static const int widths[] = { -1, 0, 1, 1, 1, 2, 2, 3, 4, 6, 8, -1, -1, 2, 2, 3, 4, 6, -1, -1, 4, 8, -1, -1, -1, 0, 0 };
    return format >= 0 && format < int(sizeof widths / sizeof *widths) ? widths[format] : -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int format = int8_t(data[0]);
    // A copy of exactly the value's bytes, so that a read past them is caught.
    const QByteArray value(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QVariant decoded = BluetoothValueDecoder::decode(format, value);
    const int width = widthOf(format);
    const bool expected = width == 0 || (width > 0 && value.size() >= width) || format == 1;
    if (decoded.isValid() != expected)
        abort();
    return 0;
}
