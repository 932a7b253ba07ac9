import QtQuick
import Daxum 4.0

// Android: the authorization page opens in a browser custom tab; the callback
// comes back as an intent to the activity, either while the application runs or
// as the intent that started it.
Item {
    id: platform

    property var helper
    property url callbackUrl
    property var nativeHelper: null

    signal authCallback(url url)
    signal authError(string message)

    function authenticate(url) {
        const builder = NativeObjectUtils.getClass("androidx/browser/customtabs/CustomTabsIntent$Builder").newInstance()
        const uri = NativeObjectUtils.getClass("android/net/Uri").callStaticMethod("parse", [url])
        builder.callMethod("build").callMethod("launchUrl", [NativeObjectUtils.getActivity(), uri])
    }

    // The callback carries the authorization code: only its address is logged.
    function checkIntent(intent) {
        const data = intent ? intent.callMethod("getDataString") : null
        if (!data)
            return
        console.log("check intent:", data.split("?")[0])
        if (data.startsWith(callbackUrl.toString()))
            authCallback(data)
    }

    Component.onCompleted: {
        const helperClass = NativeObjectUtils.getClass("com/daxum/plugins/oauth2/OAuth2Helper")
        nativeHelper = helperClass ? helperClass.callStaticMethod("getInstance") : null
        if (!nativeHelper) {
            console.warn("OAuth2Client: Android implementation not found.")
            return
        }
        nativeHelper.callMethod("setIntentObserver", [NativeObjectUtils.wrap({
            onNewIntent: intent => platform.checkIntent(intent)
        })])
        Qt.callLater(() => checkIntent(NativeObjectUtils.getActivity().callMethod("getIntent")))
    }
}
