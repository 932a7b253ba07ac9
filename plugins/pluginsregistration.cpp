/*
 * Makes the plug-in items, the in-app store and its items, and downloadable content packages
 * usable from QML under the module "Daxum" 4.0. The Bluetooth LE types go under both "Daxum" and
 * the caller's `uri`. Each call binds one C++ class to the name QML documents write, which often
 * differs from the class name (GcmItem is GoogleCloudMessaging). Registration has to happen before
 * any QML document importing these modules is loaded, or the types are unknown there.
 */
#include "plugins/pluginsregistration.h"

#include "plugins/admobbanneritem.h"
#include "plugins/admobinterstitialitem.h"
#include "plugins/admobnativehelper.h"
#include "plugins/admobrewardedvideoitem.h"
#include "plugins/amplitudeitem.h"
#include "plugins/anylineitem.h"
#include "plugins/applesigninitem.h"
#include "plugins/bluetooth/bluetoothtypes.h"
#include "plugins/branchitem.h"
#include "plugins/chartboostitem.h"
#include "plugins/crashlyticsitem.h"
#include "plugins/facebookitem.h"
#include "plugins/firebaseanalyticsitem.h"
#include "plugins/firebaseauthitem.h"
#include "plugins/firebaseconfigitem.h"
#include "plugins/firebasedatabaseitem.h"
#include "plugins/firebasestorageitem.h"
#include "plugins/firebasestorageuploadtask.h"
#include "plugins/gamecenteritem.h"
#include "plugins/gcmitem.h"
#include "plugins/gigyaitem.h"
#include "plugins/googleanalyticsitem.h"
#include "plugins/hockeyitem.h"
#include "plugins/notificationitem.h"
#include "plugins/notificationmanageritem.h"
#include "plugins/oauth2item.h"
#include "plugins/onesignalitem.h"
#include "plugins/packages/downloadableresourceitem.h"
#include "plugins/parseitem.h"
#include "plugins/storeitem.h"
#include "plugins/tagmanageritem.h"
#include "plugins/wikitudeitem.h"

#include <QQmlEngine>

// `uri` is used only for the Bluetooth types; everything else goes to "Daxum" whatever `uri`
// holds.
void registerPluginTypes(const char* uri)
{
    // Service plug-in items.
    qmlRegisterType<AmplitudeItem>("Daxum", 4, 0, "Amplitude");
    qmlRegisterType<BranchItem>("Daxum", 4, 0, "Branch");
    qmlRegisterType<FirebaseAnalyticsItem>("Daxum", 4, 0, "FirebaseAnalytics");
    qmlRegisterType<GoogleAnalyticsItem>("Daxum", 4, 0, "GoogleAnalytics");
    qmlRegisterType<FirebaseConfigItem>("Daxum", 4, 0, "FirebaseConfig");
    qmlRegisterType<FirebaseAuthItem>("Daxum", 4, 0, "FirebaseAuth");
    qmlRegisterType<FirebaseDatabaseItem>("Daxum", 4, 0, "FirebaseDatabase");
    qmlRegisterType<FirebaseStorageItem>("Daxum", 4, 0, "FirebaseStorage");
    // Uncreatable types are known to QML as property and return types, but declaring one as an
    // object in a QML document fails with the given message; upload tasks reach QML only as
    // objects handed over from C++.
    qmlRegisterUncreatableType<FirebaseStorageUploadTask>("Daxum", 4, 0, "FirebaseStorageUploadTask",
        QStringLiteral("FirebaseStorageUploadTask can only be returned by FirebaseStoreage.uploadFile()"));
    qmlRegisterType<AdMobBannerItem>("Daxum", 4, 0, "AdMobBanner");
    qmlRegisterType<AdMobInterstitialItem>("Daxum", 4, 0, "AdMobInterstitial");
    qmlRegisterType<AdMobRewardedVideoItem>("Daxum", 4, 0, "AdMobRewardedVideo");
    qmlRegisterType<AdMobNativeHelper>("Daxum", 4, 0, "AdMobNativeHelper");
    qmlRegisterType<FacebookItem>("Daxum", 4, 0, "Facebook");
    // The Facebook profile type is exposed as plain "Profile", so a QML document names it without
    // any Facebook prefix.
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
    // The shared store bases are uncreatable so that QML can type properties and lists with them
    // while only the concrete kinds are instantiated.
    qmlRegisterUncreatableType<BaseItem>("Daxum", 4, 0, "BaseItem", QStringLiteral("Base type for all store items."));
    qmlRegisterType<CurrencyItem>("Daxum", 4, 0, "Currency");
    qmlRegisterType<CurrencyPackItem>("Daxum", 4, 0, "CurrencyPack");
    qmlRegisterUncreatableType<GoodItem>("Daxum", 4, 0, "GoodItem", QStringLiteral("Base type for all good items."));
    qmlRegisterType<LifetimeGoodItem>("Daxum", 4, 0, "LifetimeGood");
    qmlRegisterType<SingleUseGoodItem>("Daxum", 4, 0, "SingleUseGood");
    qmlRegisterType<SingleUsePackGoodItem>("Daxum", 4, 0, "SingleUsePackGood");
    qmlRegisterUncreatableType<PurchaseTypeItem>("Daxum", 4, 0, "PurchaseTypeItem",
        QStringLiteral("Base type for all purchase type items."));
    // Market and item purchases appear in QML as StorePurchase and VirtualPurchase; renaming a QML
    // name here breaks every document that uses the old one.
    qmlRegisterType<MarketPurchaseItem>("Daxum", 4, 0, "StorePurchase");
    qmlRegisterType<ItemPurchaseItem>("Daxum", 4, 0, "VirtualPurchase");

    // Downloadable content packages.
    qmlRegisterType<DownloadableResourceItem>("Daxum", 4, 0, "DownloadableResource");

    // Bluetooth LE devices, services and characteristics, also in `uri` 4.0.
    BluetoothTypes::registerTypes("Daxum");
    // Registering a second time puts the same Bluetooth types under a second module name, so
    // documents importing either one find them.
    BluetoothTypes::registerTypes(uri);
}
