import QtQuick
import Daxum 4.0

// An AdMob banner drawn by a native view, so that QML items can be drawn over it.
// Where the platform has no binding the view stays empty.
NativeView {
    id: bannerView

    enum BannerType { None, Standard, Medium, Large, LeaderBoard, Smart }

    property string adUnitId
    property int banner: AdMobBannerNative.BannerType.Smart
    property var testDeviceIds: []
    property bool designedForFamilies: false
    property bool childDirectedTreatment: false
    property bool requestAdTrackingAuthorization: false

    signal adReceived()
    signal adFailedToReceive(string message)
    signal adOpened()
    signal adClosed()
    signal adClicked()
    signal adImpression()

    width: parent ? parent.width : 0
    height: Theme.dp(48)

    // Keeps the native helper classes loaded on iOS.
    AdMobNativeHelper { id: nativeHelper }

    androidBinding: NativeViewBinding {
        readonly property var sizeNames: ({ 1: "BANNER", 2: "MEDIUM_RECTANGLE", 3: "FULL_BANNER", 4: "LEADERBOARD" })

        function adSize() {
            return NativeObjectUtils.getClass("com/google/android/gms/ads/AdSize")
                    .getStaticProperty(sizeNames[bannerView.banner] || "SMART_BANNER")
        }

        onCreateView: createAdView()

        function createAdView() {
            const activity = NativeObjectUtils.getActivity()
            NativeObjectUtils.getClass("com/google/android/gms/ads/MobileAds").callStaticMethod("initialize", [
                activity, NativeObjectUtils.wrap({ onInitializationComplete: () => console.log("Mobile ads initialized.") })
            ])
            const adView = NativeObjectUtils.getClass("com/google/android/gms/ads/AdView").newInstance([activity])
            const listener = NativeObjectUtils.getClass("com/daxum/plugins/admob/AdListenerWrapper").newInstance([
                NativeObjectUtils.wrap({
                    onAdLoaded: () => bannerView.adReceived(),
                    onAdClosed: () => bannerView.adClosed(),
                    onAdFailedToLoad: error => bannerView.adFailedToReceive(String(error)),
                    onAdOpened: () => bannerView.adOpened(),
                    onAdClicked: () => bannerView.adClicked(),
                    onAdImpression: () => bannerView.adImpression()
                })
            ])
            adView.callMethod("setAdListener", [listener], NativeObject.UiThread)
            adView.callMethod("setAdUnitId", [bannerView.adUnitId])
            adView.callMethod("setAdSize", [adSize()])
            return adView
        }

        onViewCreated: {
            const configurationClass = NativeObjectUtils.getClass("com/google/android/gms/ads/RequestConfiguration")
            const tag = configurationClass.getStaticProperty("TAG_FOR_CHILD_DIRECTED_TREATMENT_"
                                                             + (bannerView.childDirectedTreatment ? "TRUE" : "FALSE"))
            const configuration = NativeObjectUtils.getClass("com/google/android/gms/ads/RequestConfiguration$Builder")
                    .newInstance().callMethod("setTestDeviceIds", [bannerView.testDeviceIds])
                    .callMethod("setTagForChildDirectedTreatment", [tag]).callMethod("build")
            NativeObjectUtils.getClass("com/google/android/gms/ads/MobileAds")
                    .callStaticMethod("setRequestConfiguration", [configuration])
            const request = NativeObjectUtils.getClass("com/google/android/gms/ads/AdRequest$Builder").newInstance()
                    .callMethod("setIsDesignedForFamilies", [bannerView.designedForFamilies]).callMethod("build")
            console.log("Calling loadAd with request:", request.callMethod("toString"))
            view.callMethod("loadAd", [request], NativeObject.UiThread)
        }
    }

    iosBinding: NativeViewBinding {
        id: iosBinding

        onCreateView: createAdView()

        function createAdView() {
            const adView = NativeObjectUtils.getClass("AdMobNativeIosHelper")
                    .callStaticMethod("createBannerViewWithAdSize:", [bannerView.banner])
            adView.setProperty("adUnitID", bannerView.adUnitId)
            adView.setProperty("delegate", NativeObjectUtils.wrap({
                "bannerViewDidReceiveAd:": () => bannerView.adReceived(),
                "bannerView:didFailToReceiveAdWithError:": (view, error) =>
                        bannerView.adFailedToReceive(error.getProperty("description")),
                "bannerViewDidRecordImpression:": () => bannerView.adImpression(),
                "bannerViewDidRecordClick:": () => bannerView.adClicked(),
                "bannerViewWillPresentScreen:": () => bannerView.adOpened(),
                "bannerViewWillDismissScreen:": () => {},
                "bannerViewDidDismissScreen:": () => bannerView.adClosed()
            }))
            return adView
        }

        onViewCreated: {
            if (!bannerView.requestAdTrackingAuthorization) {
                showTimer.start()
                return
            }
            nativeHelper.requestAppTrackingAuthorization(granted => {
                if (!granted)
                    console.warn("AdMobBannerNative: user denied ATT authorization.")
                showTimer.start()
            })
        }

        // The banner loads once its containing view is on screen.
        Timer {
            id: showTimer
            interval: 100
            onTriggered: {
                const application = NativeObjectUtils.getClass("UIApplication").getStaticProperty("sharedApplication")
                iosBinding.view.setProperty("rootViewController",
                                            application.getProperty("keyWindow").getProperty("rootViewController"))
                const ads = NativeObjectUtils.getClass("GADMobileAds").getStaticProperty("sharedInstance")
                const configuration = ads.getProperty("requestConfiguration")
                configuration.setProperty("testDeviceIdentifiers", ["Simulator"].concat(bannerView.testDeviceIds))
                if (bannerView.childDirectedTreatment)
                    configuration.callMethod("tagForChildDirectedTreatment:", [true])
                iosBinding.view.callMethod("loadRequest:", [NativeObjectUtils.getClass("GADRequest")
                                                             .callStaticMethod("request")])
            }
        }
    }
}
