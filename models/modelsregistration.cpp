#include "models/modelsregistration.h"

#include "models/qsyncable.h"
#include "models/sortfilterproxymodel/qqmlsortfilterproxymodel.h"
#include "models/sortfilterproxymodel/qqsfpmtypes.h"
#include "models/tablemodel/qmlpwtablemodel.h"

#include <QQmlEngine>

void registerModelTypes()
{
    // The sort/filter proxy model and its elements.
    qmlRegisterType<qqsfpm::QQmlSortFilterProxyModel>("Daxum", 4, 0, "SortFilterProxyModel");
    qqsfpm::registerDaxumFilterTypes("Daxum", 4, 0);
    qqsfpm::registerDaxumProxyRoleTypes("Daxum", 4, 0);
    qqsfpm::registerDaxumSorterTypes("Daxum", 4, 0);

    // The dynamic table model and its columns.
    qmlRegisterType<QmlPWTableModel>("Daxum", 4, 0, "DynamicTableModel");
    qmlRegisterType<QmlPWTableModelColumn>("Daxum", 4, 0, "DynamicTableModelColumn");

    // The list-sync kit.
    QSyncable::registerMipsoTypes("Daxum", 4, 0);
}
