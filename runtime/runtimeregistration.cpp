// The one place where the SDK's native types reach QML. Every native type is
// registered here, grouped by the part of the SDK that provides it, in the order
// the engine must see them (later registrations of a name win).
#include "daxumapplication.h"

#include "admobbanneritem.h"
#include "admobinterstitialitem.h"
#include "admobnativehelper.h"
#include "admobrewardedvideoitem.h"
#include "amplitudeitem.h"
#include "appiconbase.h"
#include "anylineitem.h"
#include "applesigninitem.h"
#include "bluetooth/bluetoothtypes.h"
#include "branchitem.h"
#include "cachewriter.h"
#include "favoriteissuesmodel.h"
#include "issuelistmodel.h"
#include "issuestore.h"
#include "bridge/nativeclassbridge.h"
#include "bridge/nativeobjectutils.h"
#include "physics/box2dplugin.h"
#include "chartboostitem.h"
#include "crashlyticsitem.h"
#include "everyframe.h"
#include "facebookitem.h"
#include "firebaseanalyticsitem.h"
#include "firebaseauthitem.h"
#include "firebaseconfigitem.h"
#include "firebasedatabaseitem.h"
#include "firebasestorageitem.h"
#include "firebasestorageuploadtask.h"
#include "fpsmeterbaseitem.h"
#include "gamecenteritem.h"
#include "gamenetwork/gamenetworkcipher.h"
#include "gamenetwork/gamenetworkdecryptionworker.h"
#include "gamenetwork/gamenetworkofflinequeue.h"
#include "gcmitem.h"
#include "gigyaitem.h"
#include "googleanalyticsitem.h"
#include "hockeyitem.h"
#include "http/httpkit.h"
#include "itemeditor.h"
#include "listrowstyle.h"
#include "map/geomap.h"
#include "map/geomapcircle.h"
#include "map/geomapquickitem.h"
#include "mipsofileutils.h"
#include "mipsoscheduler.h"
#include "movementanimation.h"
#include "native/assetimageprovider.h"
#include "native/edgeinset.h"
#include "native/nativeutils.h"
#include "native/pdfpageprovider.h"
#include "nativeview/dynamicnativeviewitem.h"
#include "nativeview/nativeviewbinding.h"
#include "notificationitem.h"
#include "notificationmanageritem.h"
#include "oauth2item.h"
#include "offlinedatabasecheck.h"
#include "onesignalitem.h"
#include "parseitem.h"
#include "packages/downloadableresourceitem.h"
#include "particleitem.h"
#include "pendingwrites.h"
#include "qsyncable.h"
#include "realtime/websocketitem.h"
#include "ripplemouseareabase.h"
#include "simplerowlayout.h"
#include "sortfilterproxymodel/qqmlsortfilterproxymodel.h"
#include "sortfilterproxymodel/qqsfpmtypes.h"
#include "steertopointbehavior.h"
#include "storeitem.h"
#include "system.h"
#include "tablemodel/qmlpwtablemodel.h"
#include "tagmanageritem.h"
#include "texturepackerspriteinternal.h"
#include "typewriteritem.h"
#include "wikitudeitem.h"
#include "worklogrows.h"
#include "worklogstore.h"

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

void DaxumApplication::registerTypes(const char* uri)
{
    // Runtime singletons and their context properties.
    auto* nativeUtils = new NativeUtils(m_engine, this);
    m_fileUtils = new MipsoFileUtils(this);
    qmlRegisterSingletonType<NativeUtils>("Daxum", 4, 0, "NativeUtils", contextPropertySingleton(QStringLiteral("nativeUtils")));
    qmlRegisterSingletonType<MipsoFileUtils>("Daxum", 4, 0, "FileUtils", contextPropertySingleton(QStringLiteral("fileUtils")));
    qmlRegisterSingletonType<System>("Daxum", 4, 0, "System", contextPropertySingleton(QStringLiteral("system")));
    qmlRegisterSingletonType<System>("DaxumInternal", 4, 0, "System", contextPropertySingleton(QStringLiteral("system")));
    setContextProperty(QStringLiteral("nativeUtils"), QVariant::fromValue<QObject*>(nativeUtils));
    setContextProperty(QStringLiteral("fileUtils"), QVariant::fromValue<QObject*>(m_fileUtils));
    setContextProperty(QStringLiteral("system"), QVariant::fromValue<QObject*>(m_system));
    qRegisterMetaType<EdgeInset>("EdgeInset");

    // Other names of NativeUtils, for its service discovery and speech recognition.
    qmlRegisterSingletonType<NativeUtils>("Daxum", 4, 0, "ZeroConf", contextPropertySingleton(QStringLiteral("nativeUtils")));
    qmlRegisterSingletonType<NativeUtils>("Daxum", 4, 0, "SpeechToText", contextPropertySingleton(QStringLiteral("nativeUtils")));

    // The check of the local databases that every `Storage` waits for.
    qmlRegisterSingletonType<OfflineDatabaseCheck>("DaxumInternal", 4, 0, "OfflineDatabaseCheck",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new OfflineDatabaseCheck; });

    // The look of list rows, under the row styles of the component library, and
    // the layout of a row's content.
    qmlRegisterType<ListRowStyle>("DaxumInternal", 4, 0, "ListRowStyle");
    qmlRegisterType<SimpleRowLayout>("DaxumInternal", 4, 0, "SimpleRowLayout");
    qmlRegisterType<AppIconBase>("DaxumInternal", 4, 0, "AppIconBase");
    qmlRegisterType<RippleMouseAreaBase>("DaxumInternal", 4, 0, "RippleMouseAreaBase");

    // Game loop: the scheduler exists once per application and is reached
    // through the context property "mipsoScheduler".
    qmlRegisterUncreatableType<MipsoScheduler>("Daxum", 4, 0, "MipsoScheduler",
        QStringLiteral("Creation of MipsoScheduler is not allowed, this is set by the system and only exists once in the application."));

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

    // Types of the "Mipso" 4.0 module.
    qmlRegisterType<FpsMeterBaseItem>(uri, 4, 0, "FpsMeterBase");

    // Game-engine items.
    qmlRegisterType<FpsMeterBaseItem>("Daxum", 4, 0, "FpsMeterBase");
    qmlRegisterType<MovementAnimation>("Daxum", 4, 0, "MovementAnimation");
    qmlRegisterType<SteerToPointBehavior>("Daxum", 4, 0, "MoveToPointHelper");
    qmlRegisterType<EveryFrame>("Daxum", 4, 0, "EveryFrame");
    qmlRegisterType<TypeWriterItem>("Daxum", 4, 0, "TypeWriterItem");
    qmlRegisterType<ItemEditor>("Daxum", 4, 0, "ItemEditorBase");
    qmlRegisterType<ParticleItem>("Daxum", 4, 0, "ParticleBase");
    qmlRegisterType<TexturePackerSpriteInternal>("Daxum", 4, 0, "TexturePackerSpriteInternal");

    // The map item under AppMap and its items: a Web Mercator view without imagery.
    qmlRegisterType<GeoMap>("DaxumInternal", 4, 0, "Map");
    qmlRegisterType<GeoMapCircle>("DaxumInternal", 4, 0, "MapCircle");
    qmlRegisterType<GeoMapQuickItem>("DaxumInternal", 4, 0, "MapQuickItem");
    qmlRegisterAnonymousType<GeoMapCircleBorder>("DaxumInternal", 4);

    // Service plug-in items.
    qmlRegisterType<AmplitudeItem>("Daxum", 4, 0, "Amplitude");
    qmlRegisterType<BranchItem>("Daxum", 4, 0, "Branch");
    qmlRegisterType<FirebaseAnalyticsItem>("Daxum", 4, 0, "FirebaseAnalytics");
    qmlRegisterType<GoogleAnalyticsItem>("Daxum", 4, 0, "GoogleAnalytics");
    qmlRegisterType<FirebaseConfigItem>("Daxum", 4, 0, "FirebaseConfig");
    qmlRegisterType<FirebaseAuthItem>("Daxum", 4, 0, "FirebaseAuth");
    qmlRegisterType<FirebaseDatabaseItem>("Daxum", 4, 0, "FirebaseDatabase");
    qmlRegisterType<FirebaseStorageItem>("Daxum", 4, 0, "FirebaseStorage");
    qmlRegisterUncreatableType<FirebaseStorageUploadTask>("Daxum", 4, 0, "FirebaseStorageUploadTask",
        QStringLiteral("FirebaseStorageUploadTask can only be returned by FirebaseStoreage.uploadFile()"));
    qmlRegisterType<AdMobBannerItem>("Daxum", 4, 0, "AdMobBanner");
    qmlRegisterType<AdMobInterstitialItem>("Daxum", 4, 0, "AdMobInterstitial");
    qmlRegisterType<AdMobRewardedVideoItem>("Daxum", 4, 0, "AdMobRewardedVideo");
    qmlRegisterType<AdMobNativeHelper>("Daxum", 4, 0, "AdMobNativeHelper");
    qmlRegisterType<FacebookItem>("Daxum", 4, 0, "Facebook");
    qmlRegisterType<FacebookProfile>("Daxum", 4, 0, "Profile");
    qmlRegisterType<AppleSignInItem>("Daxum", 4, 0, "AppleSignInItem");
    qmlRegisterType<AnylineItem>("Daxum", 4, 0, "AnylineScanView");
    qmlRegisterType<ChartboostItem>("Daxum", 4, 0, "Chartboost");
    qmlRegisterType<CrashlyticsItem>("Daxum", 4, 0, "Crashlytics");
    qmlRegisterType<GameCenterItem>("Daxum", 4, 0, "GameCenter");
    qmlRegisterType<GigyaItem>("Daxum", 4, 0, "GigyaView");
    qmlRegisterType<GcmItem>("Daxum", 4, 0, "GoogleCloudMessaging");
    qmlRegisterType<OAuth2Item>("Daxum", 4, 0, "OAuth2Item");
    qmlRegisterType<NotificationManagerItem>("Daxum", 4, 0, "NotificationManager");
    qmlRegisterType<NotificationItem>("Daxum", 4, 0, "Notification");
    qmlRegisterType<OneSignalItem>("Daxum", 4, 0, "OneSignal");
    qmlRegisterType<ParseItem>("Daxum", 4, 0, "Parse");
    qmlRegisterType<TagManagerItem>("Daxum", 4, 0, "TagManager");
    qmlRegisterType<HockeyItem>("Daxum", 4, 0, "HockeyApp");
    qmlRegisterType<WikitudeItem>("Daxum", 4, 0, "WikitudeArView");
    // The in-app store and its items.
    qmlRegisterType<StoreItem>("Daxum", 4, 0, "Store");
    qmlRegisterUncreatableType<BaseItem>("Daxum", 4, 0, "BaseItem", QStringLiteral("Base type for all store items."));
    qmlRegisterType<CurrencyItem>("Daxum", 4, 0, "Currency");
    qmlRegisterType<CurrencyPackItem>("Daxum", 4, 0, "CurrencyPack");
    qmlRegisterUncreatableType<GoodItem>("Daxum", 4, 0, "GoodItem", QStringLiteral("Base type for all good items."));
    qmlRegisterType<LifetimeGoodItem>("Daxum", 4, 0, "LifetimeGood");
    qmlRegisterType<SingleUseGoodItem>("Daxum", 4, 0, "SingleUseGood");
    qmlRegisterType<SingleUsePackGoodItem>("Daxum", 4, 0, "SingleUsePackGood");
    qmlRegisterUncreatableType<PurchaseTypeItem>("Daxum", 4, 0, "PurchaseTypeItem",
        QStringLiteral("Base type for all purchase type items."));
    qmlRegisterType<MarketPurchaseItem>("Daxum", 4, 0, "StorePurchase");
    qmlRegisterType<ItemPurchaseItem>("Daxum", 4, 0, "VirtualPurchase");

    // The real-time service's socket; its status values also in "Mipso" 2.0.
    qmlRegisterType<WebSocketItem>("Daxum", 4, 0, "WebSocket");
    qmlRegisterUncreatableType<WebSocketItem>(uri, 2, 0, "WebSocket",
        QStringLiteral("WebSocket of this module only names the socket's status values; create Daxum's WebSocket."));

    // Downloadable content packages.
    qmlRegisterType<DownloadableResourceItem>("Daxum", 4, 0, "DownloadableResource");

    // Bluetooth LE devices, services and characteristics, also in "Mipso" 4.0.
    BluetoothTypes::registerTypes("Daxum");
    BluetoothTypes::registerTypes(uri);

    // The HTTP request kit.
    HttpKit::registerMipsoTypes("Daxum", 4, 0);

    // The game network's encryption: the cipher of its request script, the reply decryption thread;
    // and its offline queue's writer.
    qmlRegisterSingletonType<GameNetworkCipher>("DaxumInternal", 4, 0, "GameNetworkCipher",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new GameNetworkCipher; });
    qmlRegisterType<GameNetworkDecryptionWorker>("DaxumInternal", 4, 0, "GameNetworkDecryptionWorker");
    qmlRegisterType<GameNetworkOfflineQueue>("DaxumInternal", 4, 0, "GameNetworkOfflineQueue");

    // View models: the sort/filter proxy model and its elements.
    qmlRegisterType<qqsfpm::QQmlSortFilterProxyModel>("Daxum", 4, 0, "SortFilterProxyModel");
    qqsfpm::registerDaxumFilterTypes("Daxum", 4, 0);
    qqsfpm::registerDaxumProxyRoleTypes("Daxum", 4, 0);
    qqsfpm::registerDaxumSorterTypes("Daxum", 4, 0);

    // View models: the dynamic table model and its columns.
    qmlRegisterType<QmlPWTableModel>("Daxum", 4, 0, "DynamicTableModel");
    qmlRegisterType<QmlPWTableModelColumn>("Daxum", 4, 0, "DynamicTableModelColumn");

    // The list-sync kit.
    QSyncable::registerMipsoTypes("Daxum", 4, 0);

    // The time tracker's local store of cached records.
    qmlRegisterType<CacheWriter>("Daxum", 4, 0, "CacheWriter");
    qmlRegisterType<IssueStore>("Daxum", 4, 0, "IssueStore");
    qmlRegisterUncreatableType<IssueListModel>("Daxum", 4, 0, "IssueListModel",
        QStringLiteral("The issue list of an IssueStore"));
    qmlRegisterType<FavoriteIssuesModel>("Daxum", 4, 0, "FavoriteIssuesModel");
    qmlRegisterSingletonType<PendingWrites>("Daxum", 4, 0, "PendingWrites",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new PendingWrites; });
    qmlRegisterType<WorklogRows>("Daxum", 4, 0, "WorklogRows");
    qmlRegisterType<WorklogStore>("Daxum", 4, 0, "WorklogStore");

    // Image providers; the engine owns them.
    m_engine->addImageProvider(QStringLiteral("imageasset"), new AssetImageProvider);
    m_engine->addImageProvider(QStringLiteral("pdfpage"), new PdfPageProvider);

    // Physics, last: in the application's own module ("Mipso" 2.0), then in "Daxum" 4.0.
    Box2DPlugin physics;
    physics.registerTypes(uri);
    physics.registerTypes("Daxum", 4, 0);
}
