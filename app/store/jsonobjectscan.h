#pragma once

#include <QByteArray>
#include <QString>

#include <initializer_list>

// A JSON object text checked and read for a few of its members without building the
// object: parsing a large record in full costs many times more. The check is strict:
// a text it takes is one a full parser takes too. Where it is unsure (it is no object,
// is not valid, or uses what the check leaves to the full parser: escaped member
// names, exponents, long numbers, escaped surrogates, deep nesting), it says so and
// the caller parses the text in full.
namespace JsonObjectScan {

// Where a member's value stands in the text; none when the object has no such member.
struct Span
{
    const char* begin = nullptr;
    const char* end = nullptr;

    bool found() const { return begin; }
    bool isString() const { return begin && *begin == '"'; }
    // The first character of the value: '"', '{', '[', 't', 'f', 'n', '-' or a digit.
    char first() const { return *begin; }
};

// Checks `text` and sets spans[i] to the value of the member named names[i]. False
// when unsure, and when a named member occurs twice.
bool members(const QByteArray& text, std::initializer_list<QLatin1String> names, Span* spans);

// The text of a string value found by members(); false when unsure.
bool stringValue(const Span& span, QString& value);

// The number of a number value found by members().
double numberValue(const Span& span);

} // namespace JsonObjectScan
