/*
 * Registers the kit's QML types under one import: the request client and promise module are made
 * per engine with it as parent, the activity indicator is the one process-wide instance, and the
 * cache enums are reachable only as enum values.
 */
#include "runtime/http/httpkit.h"

#include "runtime/http/cachecontrol.h"
#include "runtime/http/imageutils.h"
#include "runtime/http/networkactivityindicator.h"
#include "runtime/http/promisemodule.h"
#include "runtime/http/request.h"

#include <QQmlEngine>

namespace HttpKit {

void registerMipsoTypes(const char* uri, int versionMajor, int versionMinor)
{
    qmlRegisterSingletonType<Request>(uri, versionMajor, versionMinor, "HttpRequest",
        [](QQmlEngine* engine, QJSEngine*) -> QObject* { return new Request(engine); });
    qmlRegisterSingletonType<PromiseModule>(uri, versionMajor, versionMinor, "Promise",
        [](QQmlEngine* engine, QJSEngine*) -> QObject* { return new PromiseModule(engine); });
    qmlRegisterSingletonType<NetworkActivityIndicator>(uri, versionMajor, versionMinor, "HttpNetworkActivityIndicator",
        [](QQmlEngine*, QJSEngine*) -> QObject* {
            NetworkActivityIndicator* indicator = NetworkActivityIndicator::instance();
            // CppOwnership keeps an engine from deleting the shared indicator, since every engine
            // is given this same instance.
            QJSEngine::setObjectOwnership(indicator, QJSEngine::CppOwnership);
            return indicator;
        });
    qmlRegisterSingletonType<ImageUtils>(uri, versionMajor, versionMinor, "HttpImageUtils",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new ImageUtils; });
    // Creating HttpCacheControl in QML fails with this message.
    qmlRegisterUncreatableType<CacheControl>(uri, versionMajor, versionMinor, "HttpCacheControl",
        QStringLiteral("Duperagent CacheControl enums."));
}

} // namespace HttpKit
