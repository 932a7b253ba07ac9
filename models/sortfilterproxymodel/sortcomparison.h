#pragma once

#include <QVariant>

#include <optional>

namespace qqsfpm {

// Three-way comparison of two role values for sorting (negative: left first).
// It is a strict weak order over any mix of values, as sorting requires: values
// are ranked by kind first (numbers, then texts, then other values such as
// dates, then invalid and null values), a not-a-number comes after every other
// number, and texts compare with the given case sensitivity or by the locale.
int compareForSort(const QVariant& left, const QVariant& right,
                   Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive, bool localeAware = false);

// The comparison of two values of one numeric type (the common case, made
// cheap); nothing for any other pair.
std::optional<int> compareSameNumbers(const QVariant& left, const QVariant& right);

// Two texts with the given case sensitivity, or by the locale.
int compareTexts(const QString& left, const QString& right, Qt::CaseSensitivity caseSensitivity, bool localeAware);

// Whether the value holds a number (or a boolean): such values compare by value.
bool isNumber(const QVariant& value);

} // namespace qqsfpm
