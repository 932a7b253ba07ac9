import QtQml
import Daxum 4.0
import "multiplayer"

// The user signed in on this device: its identity, session token, request counter,
// authentication methods and locale. Stored as a property map so that the client
// works offline right after a restart.
MultiplayerUser {
    id: localUser

    _localUser: true

    property string deviceId: System.UDID
    property string facebookToken
    property bool facebookTokenValid: false
    property string authenticationToken
    property int timestamp: 1
    property var authenticationMethods
    property int serverAutoId: 0
    property bool allowAutoLocaleDetection: true

    locale: allowAutoLocaleDetection ? getSystemLocale() : ""
    platform: getPlatformString()

    // The keys of the stored map, in their order.
    readonly property var storedKeys: ["deviceId", "facebookId", "facebookToken", "facebookTokenValid", "userId",
        "nickName", "gender", "blocked", "locale", "profileImageUrl", "authenticationToken", "timestamp",
        "customData", "authenticationMethods", "ranking", "allowAutoLocaleDetection"]

    function getSystemLocale() {
        return Qt.locale().name
    }

    function getPlatformString() {
        const names = [[System.IOS, "iOS"], [System.Android, "Android"], [System.Mac, "Mac"],
                       [System.Windows, "Windows"], [System.Symbian, "Symbian"], [System.Meego, "Meego"],
                       [System.Linux, "Linux"], [System.BlackBerry, "BlackBerry"], [System.QNX, "QNX"],
                       [System.Wasm, "Wasm"]]
        const found = names.find(entry => System.isPlatform(entry[0]))
        return found ? found[1] : "Unknown Platform"
    }

    function updateLocale(newLocale) {
        console.debug("LocalUser: updateLocale", newLocale)
        if (newLocale === locale)
            return
        allowAutoLocaleDetection = false
        locale = newLocale
    }

    function enableAutoLocaleDetectionAndUpdateLocaleBinding() {
        allowAutoLocaleDetection = true
        locale = Qt.binding(() => allowAutoLocaleDetection ? getSystemLocale() : "")
    }

    function setAuthenticationMethod(method, value) {
        if (!authenticationMethods)
            authenticationMethods = {}
        authenticationMethods[method] = value
        authenticationMethodsChanged()
    }

    function getAuthenticationMethod(method) {
        return authenticationMethods && authenticationMethods[method] ? authenticationMethods[method] : false
    }

    function getUserPropertyMap() {
        const map = {}
        for (const key of storedKeys)
            map[key] = localUser[key]
        return map
    }

    function setUserPropertiesFromMap(map) {
        if (map.allowAutoLocaleDetection !== undefined)
            allowAutoLocaleDetection = map.allowAutoLocaleDetection
        for (const key in map) {
            if (key === "allowAutoLocaleDetection")
                continue
            if (key === "deviceId") {
                if (map.deviceId && map.deviceId !== deviceId) {
                    // The stored id keeps the user's data after the system changed the device id.
                    console.debug("LocalUser: WARNING: the stored device id differs from the current one, using the stored one")
                    deviceId = map.deviceId
                }
            } else if (key === "locale") {
                if (!allowAutoLocaleDetection)
                    locale = map.locale
            } else if (!(key in localUser)) {
                console.debug("Warning, can't set unknown property", key)
            } else {
                localUser[key] = map[key]
            }
        }
    }
}
