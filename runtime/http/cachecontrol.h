#pragma once

#include <QObject>

namespace HttpKit {

// The cache enumerations of the HTTP request kit, for QML (`HttpCacheControl`).
class CacheControl : public QObject
{
    Q_OBJECT

public:
    // Where a reply may come from; the values of QNetworkRequest::CacheLoadControl.
    enum LoadControl {
        AlwaysNetwork,
        PreferNetwork,
        PreferCache,
        AlwaysCache
    };
    Q_ENUM(LoadControl)

    using QObject::QObject;
};

} // namespace HttpKit
