import QtQuick
import DaxumTest 1.0

// The OAuth 2.0 client's platform part in tests: it records the authorization
// address instead of opening a browser; the test answers through authCallback.
Item {
    property var helper
    property url callbackUrl

    signal authCallback(url url)
    signal authError(string message)

    function authenticate(url) {
        PluginSeams.recordAuthorization(url, this)
    }
}
