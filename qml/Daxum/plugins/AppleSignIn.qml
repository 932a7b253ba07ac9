import QtQuick
import Qt.labs.settings
import Daxum 4.0

// Sign in with Apple with the signed-in user kept between starts. At each start a
// stored user is checked again; one that is no longer authorised is forgotten.
// The identity token and the authorization code live in the OS secret store.
Item {
    id: appleSignIn

    readonly property bool isAvailable: nativeItem.nativePlatformSupported() && nativeItem.nativeFrameworksAvailable()
    readonly property string userId: settings.userId
    readonly property string userName: settings.userName
    readonly property string email: settings.email
    readonly property string identityToken: _.identityToken
    readonly property string authorizationCode: _.authorizationCode
    readonly property var authorizedScopes: settings.authorizedScopes
    property bool isSignedIn: false

    signal signInCompleted()
    signal signInFailed(string message)

    function signIn() {
        nativeItem.signInWithApple()
    }

    function getCredentialState(userId, callback) {
        nativeItem.getCredentialState(userId, callback)
    }

    AppleSignInItem {
        id: nativeItem

        onAppleSignInCompleted: (userId, userName, email, identityToken, authorizationCode, authorizedScopes) => {
            console.log("sign in completed, scopes:", authorizedScopes)
            appleSignIn.isSignedIn = true
            _.store(userId, userName, email, identityToken, authorizationCode, authorizedScopes)
            appleSignIn.signInCompleted()
        }
        onAppleSignInFailed: message => appleSignIn.signInFailed(message)
        onPluginLoaded: _.checkStoredUser()
    }

    Settings {
        id: settings
        category: "AppleSignIn"
        property string userId
        property string userName
        property string email
        property var authorizedScopes: []
    }

    QtObject {
        id: _

        property string identityToken: NativeUtils.getKeychainValue("AppleSignIn_identityToken")
        property string authorizationCode: NativeUtils.getKeychainValue("AppleSignIn_authorizationCode")

        function storeSecret(key, value) {
            if (value === "")
                NativeUtils.clearKeychainValue("AppleSignIn_" + key)
            else
                NativeUtils.setKeychainValue("AppleSignIn_" + key, value)
        }

        function store(userId, userName, email, identityToken, authorizationCode, authorizedScopes) {
            settings.userId = userId
            settings.userName = userName
            settings.email = email
            settings.authorizedScopes = authorizedScopes
            _.identityToken = identityToken
            _.authorizationCode = authorizationCode
            storeSecret("identityToken", identityToken)
            storeSecret("authorizationCode", authorizationCode)
        }

        function checkStoredUser() {
            if (settings.userId === "")
                return
            nativeItem.getCredentialState(settings.userId, (state, message) => {
                if (state === AppleSignInItem.CredentialAuthorized) {
                    appleSignIn.isSignedIn = true
                    return
                }
                console.log("AppleSignIn: Apple user no longer authorized. Message:", message)
                store("", "", "", "", "", [])
            })
        }
    }
}
