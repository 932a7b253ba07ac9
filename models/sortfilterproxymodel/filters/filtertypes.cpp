/*
 * Registers the filter types under the given module URI and version. The abstract base and the
 * attaching type are uncreatable and carry the message shown if QML instantiates them. The
 * concrete filters are creatable, with the combinators exposed under the shorter names AnyOf and
 * AllOf.
 */
#include "models/sortfilterproxymodel/qqsfpmtypes.h"

#include "models/sortfilterproxymodel/filters/expressionfilter.h"
#include "models/sortfilterproxymodel/filters/filtercontainerattached.h"
#include "models/sortfilterproxymodel/filters/filtercontainerfilter.h"
#include "models/sortfilterproxymodel/filters/indexfilter.h"
#include "models/sortfilterproxymodel/filters/rangefilter.h"
#include "models/sortfilterproxymodel/filters/regexpfilter.h"
#include "models/sortfilterproxymodel/filters/valuefilter.h"

#include <QtQml/qqml.h>

namespace qqsfpm {

void registerDaxumFilterTypes(const char* uri, int major, int minor)
{
    qmlRegisterUncreatableType<Filter>(uri, major, minor, "Filter", QStringLiteral("Filter is an abstract class"));
    qmlRegisterType<ValueFilter>(uri, major, minor, "ValueFilter");
    qmlRegisterType<IndexFilter>(uri, major, minor, "IndexFilter");
    qmlRegisterType<RegExpFilter>(uri, major, minor, "RegExpFilter");
    qmlRegisterType<RangeFilter>(uri, major, minor, "RangeFilter");
    qmlRegisterType<ExpressionFilter>(uri, major, minor, "ExpressionFilter");
    qmlRegisterType<AnyOfFilter>(uri, major, minor, "AnyOf");
    qmlRegisterType<AllOfFilter>(uri, major, minor, "AllOf");
    // Registered only so FilterContainer.container can be written as an attached property.
    qmlRegisterUncreatableType<FilterContainerAttached>(
        uri, major, minor, "FilterContainer",
        QStringLiteral("FilterContainer can only be used as an attaching type"));
}

} // namespace qqsfpm
