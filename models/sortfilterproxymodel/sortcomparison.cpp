/*
 * Three-way comparison of sort values. compareForSort first tries a fast path for two values of
 * the same type (double, int or long long). If that does not apply, it ranks both values by kind.
 * Within one rank it compares integers as long long, mixed numbers as doubles, texts through
 * compareTexts, and other values through QVariant::compare with text as the fallback. Every helper
 * yields -1, 0 or 1, by way of threeWay or an equivalent expression.
 */
#include "models/sortfilterproxymodel/sortcomparison.h"

#include <cmath>

namespace qqsfpm {

namespace {

// Integer and Number share one rank. They are kept apart so that two integers compare exactly as
// long long. ULong and ULongLong are Number because their values can exceed what toLongLong can
// hold.
enum class Kind { Integer, Number, Text, Other, Absent };

Kind kindOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return Kind::Integer;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return Kind::Number;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        return Kind::Text;
    // An invalid QVariant reports UnknownType. Absent values rank after all others.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return Kind::Absent;
    default:
        return Kind::Other;
    }
}

int rank(Kind kind)
{
    switch (kind) {
    case Kind::Integer:
    case Kind::Number:
        return 0;
    case Kind::Text:
        return 1;
    case Kind::Other:
        return 2;
    case Kind::Absent:
        break;
    }
    return 3;
}

template <typename T>
int threeWay(T left, T right)
{
    // Only operator< is used. For example, threeWay(2, 5) gives -1 and threeWay(5, 5) gives 0.
    return left < right ? -1 : (right < left ? 1 : 0);
}

int compareNumbers(double left, double right)
{
    const bool leftNaN = std::isnan(left);
    const bool rightNaN = std::isnan(right);
    if (leftNaN || rightNaN)
        return int(leftNaN) - int(rightNaN);
    return threeWay(left, right);
}


// Dates and other ordered values by their order; values without one by text.
int compareOthers(const QVariant& left, const QVariant& right, Qt::CaseSensitivity caseSensitivity, bool localeAware)
{
    // Unordered, meaning QVariant cannot compare the pair, falls through to comparison by text.
    const QPartialOrdering order = QVariant::compare(left, right);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    if (order == QPartialOrdering::Equivalent)
        return 0;
    if (const int byText = compareTexts(left.toString(), right.toString(), caseSensitivity, localeAware))
        return byText;
    // When the texts are equal, values of different types still differ, ordered by type id.
    return threeWay(left.typeId(), right.typeId());
}

template <typename T>
T valueOf(const QVariant& value)
{
    // Reads the stored value without conversion. Callers use it only after the type id has been
    // checked against T.
    return *static_cast<const T*>(value.constData());
}

} // namespace

std::optional<int> compareSameNumbers(const QVariant& left, const QVariant& right)
{
    const int type = left.typeId();
    // Mixed types go to the general path. For example, int 3 against double 3.5 returns nullopt.
    if (type != right.typeId())
        return std::nullopt;
    switch (type) {
    case QMetaType::Double:
        return compareNumbers(valueOf<double>(left), valueOf<double>(right));
    case QMetaType::Int:
        return threeWay(valueOf<int>(left), valueOf<int>(right));
    case QMetaType::LongLong:
        return threeWay(valueOf<qlonglong>(left), valueOf<qlonglong>(right));
    default:
        return std::nullopt;
    }
}

int compareTexts(const QString& left, const QString& right, Qt::CaseSensitivity caseSensitivity, bool localeAware)
{
    const int order = localeAware ? left.localeAwareCompare(right) : left.compare(right, caseSensitivity);
    // Normalises any sign to -1, 0 or 1. For example, a compare result of -7 becomes -1.
    return threeWay(order, 0);
}

bool isNumber(const QVariant& value)
{
    const Kind kind = kindOf(value);
    return kind == Kind::Integer || kind == Kind::Number;
}

int compareForSort(const QVariant& left, const QVariant& right, Qt::CaseSensitivity caseSensitivity, bool localeAware)
{
    if (const std::optional<int> order = compareSameNumbers(left, right))
        return *order;
    const Kind leftKind = kindOf(left);
    const Kind rightKind = kindOf(right);
    // Kind decides first. For example, the number 5 against the text "a" is rank 0 against rank 1,
    // so the result is -1.
    if (const int byRank = threeWay(rank(leftKind), rank(rightKind)))
        return byRank;
    switch (leftKind) {
    case Kind::Integer:
    case Kind::Number:
        // An Integer against a Number, such as int 2 against double 2.5, compares as doubles and
        // gives -1.
        if (leftKind == Kind::Integer && rightKind == Kind::Integer)
            return threeWay(left.toLongLong(), right.toLongLong());
        return compareNumbers(left.toDouble(), right.toDouble());
    case Kind::Text:
        return compareTexts(left.toString(), right.toString(), caseSensitivity, localeAware);
    case Kind::Other:
        return compareOthers(left, right, caseSensitivity, localeAware);
    case Kind::Absent:
        break;
    }
    // Two absent values are equal.
    return 0;
}

} // namespace qqsfpm
