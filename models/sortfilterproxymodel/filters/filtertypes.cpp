#include "sortfilterproxymodel/qqsfpmtypes.h"

#include "expressionfilter.h"
#include "filtercontainerattached.h"
#include "filtercontainerfilter.h"
#include "indexfilter.h"
#include "rangefilter.h"
#include "regexpfilter.h"
#include "valuefilter.h"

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
    qmlRegisterUncreatableType<FilterContainerAttached>(
        uri, major, minor, "FilterContainer",
        QStringLiteral("FilterContainer can only be used as an attaching type"));
}

} // namespace qqsfpm
