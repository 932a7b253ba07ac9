/*
 * Registers the JSON list model with QML under the given module URI and version, as the type
 * JsonListModel.
 */
#include "models/qsyncable.h"

#include "models/qsjsonlistmodel.h"

#include <QQmlEngine>

namespace QSyncable {

void registerMipsoTypes(const char* uri, int versionMajor, int versionMinor)
{
    qmlRegisterType<QSJsonListModel>(uri, versionMajor, versionMinor, "JsonListModel");
}

} // namespace QSyncable
