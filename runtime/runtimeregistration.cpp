// The runtime's native types, singletons, context properties and image providers.
#include "runtime/daxumapplication.h"

#include "runtime/appiconbase.h"
#include "runtime/accessibletext.h"
#include "runtime/bridge/nativeclassbridge.h"
#include "runtime/buttonrectangle.h"
#include "runtime/bridge/nativeobjectutils.h"
#include "runtime/gamenetwork/gamenetworkcipher.h"
#include "runtime/gamenetwork/gamenetworkdecryptionworker.h"
#include "runtime/gamenetwork/gamenetworkofflinequeue.h"
#include "runtime/gamenetwork/userlists.h"
#include "runtime/gamenetwork/userpictureprovider.h"
#include "runtime/http/httpkit.h"
#include "runtime/jsonreader.h"
#include "runtime/jsonvalues.h"
#include "runtime/listrowstyle.h"
#include "runtime/map/geomap.h"
#include "runtime/map/geomapcircle.h"
#include "runtime/map/geomapquickitem.h"
#include "runtime/messagebubblebase.h"
#include "runtime/mipsofileutils.h"
#include "runtime/native/assetimageprovider.h"
#include "runtime/native/edgeinset.h"
#include "runtime/native/nativeutils.h"
#include "runtime/native/pdfpageprovider.h"
#include "runtime/nativeview/dynamicnativeviewitem.h"
#include "runtime/nativeview/nativeviewbinding.h"
#include "runtime/offlinedatabasecheck.h"
#include "runtime/pendingwrites.h"
#include "runtime/realtime/websocketitem.h"
#include "runtime/ripplemouseareabase.h"
#include "runtime/simplerowlayout.h"
#include "runtime/system.h"
#include "runtime/viewportcolumn.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace {

// A singleton that is the object an engine publishes as a root-context property,
// so that the singleton and the context property are one object in every engine.
// The engine must not take it over: the application object owns it.
std::function<QObject*(QQmlEngine*, QJSEngine*)> contextPropertySingleton(const QString& name)
{
    return [name](QQmlEngine* engine, QJSEngine*) -> QObject* {
        QObject* object = engine->rootContext()->contextProperty(name).value<QObject*>();
        if (object)
            QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        return object;
    };
}

} // namespace

void DaxumApplication::registerRuntimeTypes(const char* uri)
{
    // Runtime singletons and their context properties.
    auto* nativeUtils = new NativeUtils(m_engine, this);
    m_fileUtils = new MipsoFileUtils(this);
    qmlRegisterSingletonType<NativeUtils>("Daxum", 4, 0, "NativeUtils", contextPropertySingleton(QStringLiteral("nativeUtils")));
    qmlRegisterSingletonType<MipsoFileUtils>("Daxum", 4, 0, "FileUtils", contextPropertySingleton(QStringLiteral("fileUtils")));
    qmlRegisterSingletonType<System>("Daxum", 4, 0, "System", contextPropertySingleton(QStringLiteral("system")));
    // `System` alone, for the `Theme` singleton: importing "Daxum" there would
    // instantiate the singleton recursively.
    qmlRegisterSingletonType<System>("DaxumInternal", 4, 0, "System", contextPropertySingleton(QStringLiteral("system")));
    setContextProperty(QStringLiteral("nativeUtils"), QVariant::fromValue<QObject*>(nativeUtils));
    setContextProperty(QStringLiteral("fileUtils"), QVariant::fromValue<QObject*>(m_fileUtils));
    setContextProperty(QStringLiteral("system"), QVariant::fromValue<QObject*>(m_system));
    qRegisterMetaType<EdgeInset>("EdgeInset");

    // Other names of NativeUtils, for its service discovery and speech recognition.
    qmlRegisterSingletonType<NativeUtils>("Daxum", 4, 0, "ZeroConf", contextPropertySingleton(QStringLiteral("nativeUtils")));
    qmlRegisterSingletonType<NativeUtils>("Daxum", 4, 0, "SpeechToText", contextPropertySingleton(QStringLiteral("nativeUtils")));

    // The helpers the SDK's own documents build on are in its private module "Daxum.impl"
    // 4.0 (as Qt Quick Controls keeps its helpers in an .impl module): applications
    // import "Daxum" and meet none of them there.

    // The check of the local databases that every `Storage` waits for.
    qmlRegisterSingletonType<OfflineDatabaseCheck>("Daxum.impl", 4, 0, "OfflineDatabaseCheck",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new OfflineDatabaseCheck; });
    // The writers' pending writes that a `Storage` read finishes first.
    qmlRegisterSingletonType<PendingWrites>("Daxum.impl", 4, 0, "PendingWrites",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new PendingWrites; });

    // The look of list rows, under the row styles of the component library, and
    // the layout of a row's content.
    qmlRegisterType<ListRowStyle>("Daxum.impl", 4, 0, "ListRowStyle");
    qmlRegisterType<SimpleRowLayout>("Daxum.impl", 4, 0, "SimpleRowLayout");
    qmlRegisterType<AppIconBase>("Daxum.impl", 4, 0, "AppIconBase");
    qmlRegisterType<RippleMouseAreaBase>("Daxum.impl", 4, 0, "RippleMouseAreaBase");
    // Buttons and texts that lists make by the hundred: described to assistive technology
    // only while a client listens.
    qmlRegisterType<ButtonRectangle>("Daxum.impl", 4, 0, "ButtonRectangle");
    qmlRegisterType<AccessibleText>("Daxum.impl", 4, 0, "AccessibleText");
    // A chat's message bubbles, laid out natively.
    qmlRegisterType<MessageBubbleBase>("Daxum.impl", 4, 0, "MessageBubbleBase");
    // Rows made only where the enclosing flickable shows them, for lists inside other content,
    // and replies compared natively before rows are built from them.
    qmlRegisterType<ViewportColumn>("Daxum.impl", 4, 0, "ViewportColumn");
    qmlRegisterSingletonType<JsonValues>("Daxum.impl", 4, 0, "JsonValues",
        [](QQmlEngine*, QJSEngine* engine) -> QObject* { return new JsonValues(engine); });
    // Large stored values and files (levels) read off the GUI thread.
    qmlRegisterType<JsonReader>("Daxum.impl", 4, 0, "JsonReader");

    // Native views and the native object bridge.
    qmlRegisterType<DynamicNativeViewItem>("Daxum", 4, 0, "NativeView");
    qmlRegisterType<NativeViewBinding>("Daxum", 4, 0, "NativeViewBinding");
    qmlRegisterUncreatableType<NativeObjectBridge>("Daxum", 4, 0, "NativeObject",
        QStringLiteral("This type is only created by NativeView methods and properties."));
    qmlRegisterUncreatableType<NativeClassBridge>("Daxum", 4, 0, "NativeClass",
        QStringLiteral("This type is only created by NativeObjectUtils and NativeView methods and properties."));
    qmlRegisterSingletonType<NativeObjectUtils>("Daxum", 4, 0, "NativeObjectUtils", [](QQmlEngine* engine, QJSEngine*) {
        auto* utils = new NativeObjectUtils(engine);
        QQmlEngine::setContextForObject(utils, engine->rootContext());
        return utils;
    });

    // The map item under AppMap and its items: a Web Mercator view without imagery.
    qmlRegisterType<GeoMap>("Daxum.impl", 4, 0, "Map");
    qmlRegisterType<GeoMapCircle>("Daxum.impl", 4, 0, "MapCircle");
    qmlRegisterType<GeoMapQuickItem>("Daxum.impl", 4, 0, "MapQuickItem");
    qmlRegisterAnonymousType<GeoMapCircleBorder>("Daxum.impl", 4);

    // The real-time service's socket; its status values also in "Mipso" 2.0.
    qmlRegisterType<WebSocketItem>("Daxum", 4, 0, "WebSocket");
    qmlRegisterUncreatableType<WebSocketItem>(uri, 2, 0, "WebSocket",
        QStringLiteral("WebSocket of this module only names the socket's status values; create Daxum's WebSocket."));

    // The HTTP request kit.
    HttpKit::registerMipsoTypes("Daxum", 4, 0);

    // The game network's encryption: the cipher of its request script, the reply decryption thread;
    // and its offline queue's writer.
    qmlRegisterType<GameNetworkOfflineQueue>("Daxum.impl", 4, 0, "GameNetworkOfflineQueue");
    qmlRegisterSingletonType<GameNetworkCipher>("Daxum.impl", 4, 0, "GameNetworkCipher",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new GameNetworkCipher; });
    qmlRegisterType<GameNetworkDecryptionWorker>("Daxum.impl", 4, 0, "GameNetworkDecryptionWorker");
    // The sorting of its user lists.
    qmlRegisterSingletonType<UserLists>("Daxum.impl", 4, 0, "UserLists",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new UserLists; });

    // Image providers; the engine owns them.
    m_engine->addImageProvider(QStringLiteral("imageasset"), new AssetImageProvider);
    m_engine->addImageProvider(QStringLiteral("pdfpage"), new PdfPageProvider);
    m_engine->addImageProvider(QStringLiteral("userpicture"), new UserPictureProvider);
}
