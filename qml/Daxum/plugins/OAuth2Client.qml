import QtQuick
import Qt.labs.settings
import Daxum 4.0

// Signs the user in at an OAuth 2.0 provider with the authorization-code grant
// (optionally with PKCE) in the system browser, exchanges the code for tokens,
// keeps them across runs and refreshes them. Tokens and the values of a running
// authorization live in the OS secret store; the settings hold only expiries,
// the status and the granted scopes.
Item {
    id: client

    enum PkceType { None, Plain, SHA256 }
    enum PromptType { NotSet, None, Consent, Login, SelectAccount, Create }
    enum AuthStatus { NotAuthenticated, Granted, RefreshingTokens }

    required property url authUrl
    required property url tokenUrl
    required property url callbackUrl
    required property string clientId
    property string clientSecret

    readonly property int authStatus: settings.authStatus
    readonly property bool isAuthenticated: settings.authStatus === OAuth2Client.AuthStatus.Granted
                                            && _.pluginLoaded
    readonly property string accessToken: _.accessToken
    readonly property date accessTokenExpirationDate: settings.accessTokenExpirationDate
    readonly property string refreshToken: _.refreshToken
    readonly property date refreshTokenExpirationDate: settings.refreshTokenExpirationDate
    readonly property string idToken: _.idToken
    readonly property var idTokenData: _.idTokenData

    property int pkceType: OAuth2Client.PkceType.None
    property int pkceLength: 64
    property int promptType: OAuth2Client.PromptType.NotSet
    property var scopes: []
    readonly property var grantedScopes: settings.grantedScopes
    property string scopeDelimiter: ","
    property string httpAuthenticationHeader
    property string httpContentType: "application/json"
    property bool refreshTokensAutomatically: true
    property string clientIdentifier
    // Longest time for a token request (milliseconds); one past it fails as a timeout.
    property int tokenRequestTimeLimit: 60000

    signal authenticationError(string message)

    function authenticate() {
        if (!oauthInternal.pluginIsReady())
            return
        _.authState = oauthInternal.generateRandomString(_.codeChars, 64)
        _.storeSecret("_authState", _.authState)
        if (pkceType !== OAuth2Client.PkceType.None) {
            _.codeVerifier = oauthInternal.generateRandomString(_.codeChars, pkceLength)
            _.storeSecret("_pkceVerifier", _.codeVerifier)
        }
        if (platformLoader.item)
            platformLoader.item.authenticate(_.authorizationUrl().toString())
    }

    function requestRefreshedTokens() {
        if (!oauthInternal.pluginIsReady() || _.refreshToken === "")
            return
        settings.authStatus = OAuth2Client.AuthStatus.RefreshingTokens
        _.requestTokens({ grant_type: "refresh_token", refresh_token: _.refreshToken })
    }

    function logout() {
        if (!oauthInternal.pluginIsReady())
            return
        settings.accessTokenExpirationDate = new Date(0)
        settings.refreshTokenExpirationDate = new Date(0)
        settings.grantedScopes = []
        _.setAccessToken("")
        _.setRefreshToken("")
        _.setIdToken("")
        // The signed-out user's claims go with the token.
        _.idTokenData = {}
    }

    OAuth2Item {
        id: oauthInternal
        onPluginLoaded: _.start()
    }

    Settings {
        id: settings
        category: client.clientIdentifier
        property date accessTokenExpirationDate
        property date refreshTokenExpirationDate
        property int authStatus: OAuth2Client.AuthStatus.NotAuthenticated
        property var grantedScopes: []
    }

    Loader {
        id: platformLoader
        active: _.pluginLoaded
        source: Qt.resolvedUrl("platform/" + _.platformDocument())
        onLoaded: {
            item.helper = oauthInternal
            item.callbackUrl = Qt.binding(() => client.callbackUrl)
        }
    }

    Connections {
        target: platformLoader.item
        function onAuthCallback(url) { _.handleCallbackUrl(url) }
        function onAuthError(message) { client.authenticationError(message) }
    }

    QtObject {
        id: _

        property bool pluginLoaded: false
        readonly property string codeChars: "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890.-_~"
        property string authState
        property string codeVerifier
        property string accessToken
        property string refreshToken
        property string idToken
        property var idTokenData: ({})
        readonly property var codeChallengeMethods: ({ 1: "plain", 2: "S256" })
        readonly property var promptTypeValues: ({ 1: "none", 2: "consent", 3: "login", 4: "select_account",
                                                   5: "create" })

        function platformDocument() {
            if (Qt.platform.os === "android")
                return "OAuth2ClientAndroid.qml"
            if (Qt.platform.os === "ios")
                return "OAuth2ClientIos.qml"
            return "OAuth2ClientGeneric.qml"
        }

        function readSecret(suffix) {
            return NativeUtils.getKeychainValue(client.clientIdentifier + suffix)
        }

        // An empty value removes the entry instead of keeping an empty secret.
        function storeSecret(suffix, value) {
            if (value === "")
                NativeUtils.clearKeychainValue(client.clientIdentifier + suffix)
            else
                NativeUtils.setKeychainValue(client.clientIdentifier + suffix, value)
        }

        function start() {
            if (!oauthInternal.platformLoaded)
                return
            if (client.clientIdentifier === "")
                client.clientIdentifier = oauthInternal.computeSha256Base64(client.authUrl.toString() + "_"
                                                                            + client.clientId)
            authState = readSecret("_authState")
            codeVerifier = readSecret("_pkceVerifier")
            if (settings.authStatus === OAuth2Client.AuthStatus.Granted) {
                accessToken = readSecret("_accessToken")
                refreshToken = readSecret("_refreshToken")
                idToken = readSecret("_idToken")
                decodeIdToken()
            }
            const now = Date.now()
            const refreshExpiry = settings.refreshTokenExpirationDate.getTime()
            if (refreshToken !== "" && refreshExpiry > 0 && now >= refreshExpiry) {
                setRefreshToken("")
                settings.refreshTokenExpirationDate = new Date(0)
            }
            // An unknown expiry (the epoch) counts as reached. A token that cannot
            // be refreshed here is dropped, so that it never counts as granted.
            if (accessToken !== "" && !(settings.accessTokenExpirationDate.getTime() > now)) {
                if (client.refreshTokensAutomatically && refreshToken !== "" && oauthInternal.pluginIsReady())
                    client.requestRefreshedTokens()
                else
                    setAccessToken("")
            }
            pluginLoaded = true
        }

        function authorizationUrl() {
            const params = {
                client_id: client.clientId,
                redirect_uri: client.callbackUrl.toString(),
                state: authState,
                response_type: "code"
            }
            if (client.promptType !== OAuth2Client.PromptType.NotSet)
                params.prompt = promptTypeValues[client.promptType]
            const scope = client.scopes.join(client.scopeDelimiter)
            if (scope !== "")
                params.scope = scope
            if (client.pkceType === OAuth2Client.PkceType.Plain || client.pkceType === OAuth2Client.PkceType.SHA256) {
                params.code_challenge = client.pkceType === OAuth2Client.PkceType.SHA256
                        ? oauthInternal.computeSha256Base64(codeVerifier) : codeVerifier
                params.code_challenge_method = codeChallengeMethods[client.pkceType]
            }
            return oauthInternal.addQueryParams(client.authUrl, params)
        }

        // The state is good for one callback: it is dropped before anything else,
        // so a replayed callback finds none to match.
        function handleCallbackUrl(url) {
            const params = oauthInternal.getQueryParams(url)
            const expected = authState
            authState = ""
            storeSecret("_authState", "")
            const received = params.state === undefined ? "" : params.state
            if (expected === "" || received !== expected) {
                // Neither state is told: the expected one would let a forged callback pass.
                client.authenticationError("Auth state didn't match")
                return
            }
            if (params.error) {
                client.authenticationError(decodedOnce(params.error_description === undefined
                                                       ? params.error : params.error_description))
                return
            }
            requestTokens({ code: params.code, grant_type: "authorization_code" })
        }

        // A text that is not valid percent-encoding is reported as it came.
        function decodedOnce(text) {
            try {
                return decodeURIComponent(text)
            } catch (error) {
                return text
            }
        }

        function requestTokens(params) {
            params.client_id = client.clientId
            if (client.clientSecret !== "")
                params.client_secret = client.clientSecret
            params.redirect_uri = client.callbackUrl.toString()
            if (client.pkceType !== OAuth2Client.PkceType.None && params.grant_type === "authorization_code")
                params.code_verifier = codeVerifier
            let request = HttpRequest.post(client.tokenUrl.toString())
            if (client.httpAuthenticationHeader !== "")
                request = request.set("Authorization", client.httpAuthenticationHeader)
            request = request.set("Content-Type", client.httpContentType).set("Accept", "application/json")
                             .deadline(client.tokenRequestTimeLimit)
            request.send(params).then(response => {
                const text = response.text
                Qt.callLater(() => handleTokenResponse(text))
            }, error => tokenRequestFailed(error))
            if (params.grant_type === "authorization_code") {
                codeVerifier = ""
                storeSecret("_pkceVerifier", "")
            }
        }

        // The reply's body is never told: a server that echoes the request would show
        // the client secret and the code.
        function tokenRequestFailed(error) {
            console.warn("OAuth2Client: Token retrieval failed:", error.code, error.status, error.message)
            client.authenticationError("Token retrieval failed (%1/%2): %3".arg(error.status).arg(error.code)
                                       .arg(error.message))
            setAccessToken("")
        }

        function parsedObject(text) {
            try {
                const data = System.parseJson(text)
                return data !== null && typeof data === "object" ? data : null
            } catch (error) {
                return null
            }
        }

        function handleTokenResponse(text) {
            const data = parsedObject(text)
            if (data && data.access_token) {
                const now = Date.now()
                setAccessToken(String(data.access_token))
                settings.accessTokenExpirationDate = new Date(data.expires_in ? now + data.expires_in * 1000 : 0)
                if (data.refresh_token) {
                    setRefreshToken(String(data.refresh_token))
                    settings.refreshTokenExpirationDate = new Date(data.refresh_token_expires_in
                                                                   ? now + data.refresh_token_expires_in * 1000 : 0)
                }
                if (data.id_token)
                    setIdToken(String(data.id_token))
                if (data.scope)
                    settings.grantedScopes = String(data.scope).split(client.scopeDelimiter)
                settings.authStatus = OAuth2Client.AuthStatus.Granted
            } else if (data && data.error) {
                client.authenticationError(data.error_description === undefined ? data.error : data.error_description)
                settings.authStatus = OAuth2Client.AuthStatus.NotAuthenticated
            } else {
                client.authenticationError("Unknown server response")
                settings.authStatus = OAuth2Client.AuthStatus.NotAuthenticated
            }
        }

        function setAccessToken(token) {
            accessToken = token
            storeSecret("_accessToken", token)
            if (token === "") {
                settings.accessTokenExpirationDate = new Date(0)
                settings.authStatus = OAuth2Client.AuthStatus.NotAuthenticated
            }
        }

        function setRefreshToken(token) {
            refreshToken = token
            storeSecret("_refreshToken", token)
        }

        function setIdToken(token) {
            idToken = token
            storeSecret("_idToken", token)
            decodeIdToken()
        }

        function decodeIdToken() {
            if (idToken === "")
                return
            const payload = oauthInternal.decodeAndValidateIdToken(idToken, client.clientSecret)
            idTokenData = payload === "" ? {} : (parsedObject(payload) || {})
        }
    }
}
