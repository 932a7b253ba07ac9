import QtQuick

// Platforms without a browser hand-off of their own: an authorization cannot start.
Item {
    property var helper
    property url callbackUrl

    signal authCallback(url url)
    signal authError(string message)

    function authenticate(url) {
        console.warn("OAuth2Client: Platform not supported:", Qt.platform.os)
    }
}
