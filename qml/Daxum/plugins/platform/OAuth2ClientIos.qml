import QtQuick
import Daxum 4.0

// iOS: the system's web-authentication session shows the authorization page and
// hands back the callback address or the error.
Item {
    id: platform

    property var helper
    property url callbackUrl

    signal authCallback(url url)
    signal authError(string message)

    function authenticate(url) {
        const completion = helper.getAuthenticationCallback((callbackAddress, error) => {
            if (error)
                platform.authError(String(error))
            else
                platform.authCallback(callbackAddress)
        })
        const session = NativeObjectUtils.getClass("ASWebAuthenticationSession").newInstance(
                    [url, helper.getScheme(callbackUrl), completion],
                    "initWithURL:callbackURLScheme:completionHandler:")
        session.setProperty("presentationContextProvider", NativeObjectUtils.wrap({
            presentationAnchorForWebAuthenticationSession: () => NativeObjectUtils.getClass("UIApplication")
                    .getStaticProperty("sharedApplication").getProperty("keyWindow")
        }))
        session.callMethod("start")
    }
}
