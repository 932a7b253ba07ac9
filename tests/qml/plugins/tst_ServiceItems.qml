import QtQuick
import QtTest
import Daxum 4.0

// Every vendor item from QML on this platform: created under its name, started
// with one warning, and answering as the desktop does.
TestCase {
    id: testCase
    name: "ServiceItems"

    function disabled(shortName) {
        return 'Warning: Plugin "' + shortName + '" disabled: Plugin not supported on this platform'
    }

    function create(text) {
        return Qt.createQmlObject("import Daxum 4.0\n" + text, testCase)
    }

    // The item after its start, which warns exactly once.
    function started(type, shortName, body) {
        ignoreWarning(disabled(shortName))
        failOnWarning(/./)
        const item = create(type + " { property int loadedCount: 0; onPluginLoaded: loadedCount++; "
                            + (body || "") + " }")
        tryCompare(item, "loadedCount", 1)
        wait(0)
        compare(item.loadedCount, 1)
        verify(!item.pluginIsReady())
        compare(item.debugOutputEnabled, false)
        return item
    }

    function test_pluginItemsStartWithOneWarning_data() {
        return [
            { tag: "AdMobBanner", shortName: "admob" },
            { tag: "AdMobInterstitial", shortName: "admob" },
            { tag: "AdMobRewardedVideo", shortName: "admob" },
            { tag: "AnylineScanView", shortName: "anyline" },
            { tag: "AppleSignInItem", shortName: "applesignin" },
            { tag: "Chartboost", shortName: "chartboost" },
            { tag: "Crashlytics", shortName: "crashlytics" },
            { tag: "Facebook", shortName: "facebook" },
            { tag: "GameCenter", shortName: "gamecenter" },
            { tag: "GigyaView", shortName: "gigya" },
            { tag: "GoogleCloudMessaging", shortName: "gcm" },
            { tag: "HockeyApp", shortName: "hockeyapp" },
            { tag: "NotificationManager", shortName: "notification" },
            { tag: "OAuth2Item", shortName: "oauth2" },
            { tag: "OneSignal", shortName: "onesignal" },
            { tag: "Parse", shortName: "parse" },
            { tag: "Store", shortName: "soomla" },
            { tag: "TagManager", shortName: "tagmanager" },
            { tag: "WikitudeArView", shortName: "wikitude" }
        ]
    }

    function test_pluginItemsStartWithOneWarning(data) {
        const item = started(data.tag, data.shortName)
        compare(item.platformSupported, false)
        compare(item.platformLoaded, data.tag === "OAuth2Item")
        item.destroy()
    }

    function test_plainTypesAreCreatable_data() {
        return ["AdMobNativeHelper", "Profile", "Notification", "Currency", "CurrencyPack", "LifetimeGood",
                "SingleUseGood", "SingleUsePackGood", "StorePurchase", "VirtualPurchase"].map(type => ({ tag: type }))
    }

    function test_plainTypesAreCreatable(data) {
        failOnWarning(/./)
        const object = create(data.tag + " {}")
        verify(object !== null)
        object.destroy()
    }

    function test_abstractStoreTypes_data() {
        return [
            { tag: "BaseItem", message: "Base type for all store items." },
            { tag: "GoodItem", message: "Base type for all good items." },
            { tag: "PurchaseTypeItem", message: "Base type for all purchase type items." }
        ]
    }

    function test_abstractStoreTypes(data) {
        let error = ""
        try {
            create(data.tag + " {}")
        } catch (e) {
            error = e.qmlErrors ? e.qmlErrors[0].message : String(e)
        }
        compare(error, data.message)
    }

    function test_documentTypes() {
        const bannerHeight = Theme.dp(48)
        ignoreWarning("NativeView: no binding for this platform available.")
        failOnWarning(/./)
        const banner = create("AdMobBannerNative {}")
        compare(banner.height, bannerHeight)
        compare(banner.banner, AdMobBannerNative.BannerType.Smart)
        compare(banner.banner, 5)
        banner.destroy()
    }

    function test_bannerDefaults() {
        const banner = started("AdMobBanner", "admob")
        compare(banner.banner, AdMobBanner.Smart)
        compare(banner.banner, 5)
        banner.banner = AdMobBanner.Large
        compare(banner.banner, AdMobBanner.Large)
    }

    function test_adsNeverArrive() {
        const interstitial = started("AdMobInterstitial", "admob",
                                     "property int signals: 0; onInterstitialReceived: signals++; "
                                     + "onInterstitialOpened: signals++")
        interstitial.loadInterstitial()
        interstitial.showInterstitialIfLoaded()
        wait(10)
        compare(interstitial.signals, 0)
    }

    function test_chartboost() {
        const chartboost = started("Chartboost", "chartboost")
        chartboost.shouldPrefetchVideoContent = false
        compare(chartboost.shouldPrefetchVideoContent, true)
        chartboost.shouldRequestInterstitial = false
        compare(chartboost.shouldRequestInterstitial, false)
        compare(chartboost.hasRewardedVideo(Chartboost.QuitLocation), false)
        compare(chartboost.hasInterstitial(), false)
        compare(chartboost.hasMoreApps("Home Screen"), false)
        chartboost.showInterstitial()
        chartboost.showInterstitial(Chartboost.GItemStoreLocation)
    }

    function test_gameCenterReportsFailures() {
        const gameCenter = started("GameCenter", "gamecenter",
                                   "property var reports: []; property int authenticatedSignals: 0; "
                                   + "onScoreReported: success => reports.push(success); "
                                   + "onAuthenticatedChanged: authenticatedSignals++")
        gameCenter.reportScore(10)
        compare(gameCenter.reports, [false])
        gameCenter.authenticateLocalPlayer()
        compare(gameCenter.authenticatedSignals, 1)
        compare(gameCenter.authenticated, false)
    }

    function test_gigyaUserDataAndToken() {
        const gigya = started("GigyaView", "gigya",
                              "property int userDataSignals: 0; property int tokenSignals: 0; "
                              + "onUserDataChanged: userDataSignals++; onIdTokenChanged: tokenSignals++")
        gigya.setUserData({ name: "Ann" })
        gigya.setUserData({ name: "Ann" })
        compare(gigya.userDataSignals, 2)
        compare(gigya.userData.name, "Ann")
        gigya.setIdToken("t1")
        gigya.setIdToken("t1")
        compare(gigya.tokenSignals, 1)
        compare(gigya.isLoggedIn, false)
    }

    function test_messagingItems_data() {
        return [
            { tag: "GoogleCloudMessaging", shortName: "gcm",
              warning: "GoogleCloudMessaging: Can't set stack size below 0, using 0" },
            { tag: "Parse", shortName: "parse", warning: "Can't set stack size below 0, using 0" }
        ]
    }

    function test_messagingItems(data) {
        const item = started(data.tag, data.shortName,
                             "property int channelSignals: 0; property int stackSignals: 0; "
                             + "onChannelsChanged: channelSignals++; onBackgroundFetchStackSizeChanged: stackSignals++")
        compare(item.backgroundFetchStackSize, 1)
        compare(item.processForegroundNotifications, true)
        item.channels = ["news", "sport"]
        compare(item.channelSignals, 1)
        if (data.tag === "GoogleCloudMessaging") {
            item.topics = ["weather"]
            compare(item.channels, ["weather"])
            compare(item.channelSignals, 2)
        }
        ignoreWarning(data.warning)
        item.backgroundFetchStackSize = -5
        compare(item.backgroundFetchStackSize, 0)
        compare(item.stackSignals, 1)
        item.backgroundFetchStackSize = 0
        compare(item.stackSignals, 1)
    }

    function test_wikitudeDefaults() {
        const view = started("WikitudeArView", "wikitude", "property int latitudeSignals: 0; "
                             + "onLatitudeChanged: latitudeSignals++")
        compare(view.running, true)
        compare(view.overrideLocation, true)
        compare(view.altitude, -32768)
        compare(view.locationAccuracy, 1)
        compare(view.cameraPosition, WikitudeArView.BackCamera)
        compare(view.cameraResolution, WikitudeArView.AutoResolution)
        compare(view.cameraFocusMode, WikitudeArView.AutoFocusContinuous)
        view.latitude = 48.2
        view.latitude = 48.2 * (1 + 1e-14)
        compare(view.latitudeSignals, 1)
    }

    function test_notifications() {
        const manager = started("NotificationManager", "notification")
        compare(manager.schedule({ message: "Hi", timeInterval: 60 }), "")
        const notification = create("Notification { message: \"Hi\" }")
        compare(notification.notificationId.length, 38)
        compare(notification.timestamp, -1)
        compare(notification.timeInterval, -1)
        compare(manager.scheduleNotification(notification), "")
    }

    function test_storeOnTheDesktop() {
        const store = started("Store", "soomla", "currencies: [Currency { itemId: \"gold\" }]")
        compare(store.currencies.length, 1)
        compare(store.getItemBalance("gold"), -1)
        compare(store.giveItem("gold", 5), false)
        compare(store.takeItem("gold"), false)
        compare(store.supported, false)
    }
}
