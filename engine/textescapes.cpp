#include "engine/textescapes.h"

#include <algorithm>

namespace {

// The value of a hexadecimal digit, -1 for any other character.
int hexDigitValue(char16_t code)
{
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'A' && code <= u'F')
        return code - u'A' + 10;
    if (code >= u'a' && code <= u'f')
        return code - u'a' + 10;
    return -1;
}

bool isEscapeAt(const char16_t* text, qsizetype index, qsizetype size)
{
    return index + 2 < size && text[index] == u'%' && hexDigitValue(text[index + 1]) >= 0
        && hexDigitValue(text[index + 2]) >= 0;
}

} // namespace

// The characters go onto a stack (the result itself), and while the stack ends in an
// escape, the escape becomes its character, which may end an escape before it in turn.
// Nothing changes before the text's first escape.
QString TextEscapes::percentDecoded(const QString& text) const
{
    const auto* input = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    qsizetype first = 0;
    while (first < size && !isEscapeAt(input, first, size))
        ++first;
    if (first == size)
        return text;
    QString decoded(size, Qt::Uninitialized);
    auto* stack = reinterpret_cast<char16_t*>(decoded.data());
    std::copy(input, input + first, stack);
    qsizetype top = first;
    for (qsizetype index = first; index < size; ++index) {
        stack[top++] = input[index];
        while (top >= 3 && stack[top - 3] == u'%') {
            const int high = hexDigitValue(stack[top - 2]);
            const int low = hexDigitValue(stack[top - 1]);
            if (high < 0 || low < 0)
                break;
            stack[top - 3] = char16_t(high * 16 + low);
            top -= 2;
        }
    }
    decoded.truncate(top);
    return decoded;
}
