/*
 * Registers the sorter types with QML under the caller's module uri and version. Sorter is
 * uncreatable because it is abstract, and SorterContainer is uncreatable because it is used only
 * through its attached container property.
 */
#include "models/sortfilterproxymodel/qqsfpmtypes.h"

#include "models/sortfilterproxymodel/sorters/expressionsorter.h"
#include "models/sortfilterproxymodel/sorters/filtersorter.h"
#include "models/sortfilterproxymodel/sorters/localeawaresorter.h"
#include "models/sortfilterproxymodel/sorters/sortercontainerattached.h"
#include "models/sortfilterproxymodel/sorters/stringsorter.h"

#include <QtQml/qqml.h>

namespace qqsfpm {

void registerDaxumSorterTypes(const char* uri, int major, int minor)
{
    qmlRegisterUncreatableType<Sorter>(uri, major, minor, "Sorter", QStringLiteral("Sorter is an abstract class"));
    qmlRegisterType<RoleSorter>(uri, major, minor, "RoleSorter");
    qmlRegisterType<StringSorter>(uri, major, minor, "StringSorter");
    qmlRegisterType<LocaleAwareSorter>(uri, major, minor, "LocaleAwareSorter");
    qmlRegisterType<FilterSorter>(uri, major, minor, "FilterSorter");
    qmlRegisterType<ExpressionSorter>(uri, major, minor, "ExpressionSorter");
    // The QML name differs from the C++ class, so a sorter in QML writes SorterContainer.container
    // to choose its container.
    qmlRegisterUncreatableType<SorterContainerAttached>(
        uri, major, minor, "SorterContainer",
        QStringLiteral("SorterContainer can only be used as an attaching type"));
}

} // namespace qqsfpm
