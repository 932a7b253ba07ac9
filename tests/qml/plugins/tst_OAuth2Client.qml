import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest 1.0

// The client's flow runs where the helper is ready: the seams report the platform
// supported and stand in for the browser; the token endpoint is a local server.
TestCase {
    id: testCase
    name: "OAuth2Client"

    readonly property string callback: "myapp://cb"
    readonly property string authorizationCode: "authorization-code-1"
    readonly property string signedIdToken: "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiI0MiJ9."
                                            + "79CVgMIG_JB921dVUeJDWNJubJojFodH3-XtC_1C408"

    TestHttpServer { id: server }
    OAuth2Item { id: helpers }

    Component {
        id: clientComponent
        OAuth2Client {
            authUrl: server.url("/authorize")
            tokenUrl: server.url("/token")
            callbackUrl: testCase.callback
            clientId: "cid"
            pkceType: OAuth2Client.PkceType.SHA256
            promptType: OAuth2Client.PromptType.Consent
            scopes: ["read", "write"]
        }
    }

    SignalSpy { id: errors; signalName: "authenticationError" }

    // Every settings file of the application, as text.
    function settingsText() {
        const folder = FileUtils.storageLocation(FileUtils.GenericConfigLocation) + Qt.application.organization
        return FileUtils.listFiles("file://" + folder, ["*.conf"])
                .map(name => FileUtils.readFile(folder + "/" + name)).join("\n")
    }

    function initTestCase() {
        // Settings need to know whose they are; the test runner has no configuration.
        Qt.application.organization = "DaxumTest"
    }

    function init() {
        PluginSeams.platformSupported = true
    }

    function started(properties) {
        const client = createTemporaryObject(clientComponent, testCase, properties || {})
        // The platform part is loaded at the end of the start.
        const platformLoader = client.children[1]
        tryVerify(() => platformLoader.item !== null)
        errors.clear()
        errors.target = client
        return client
    }

    function queryOf(url) {
        const params = {}
        const query = url.indexOf("?") < 0 ? "" : url.split("?")[1]
        for (const pair of query.split("&")) {
            const at = pair.indexOf("=")
            params[pair.substring(0, at)] = pair.substring(at + 1)
        }
        return params
    }

    function formOf(body) {
        const fields = {}
        for (const pair of body.split("&")) {
            const at = pair.indexOf("=")
            fields[decodeURIComponent(pair.substring(0, at))] = decodeURIComponent(pair.substring(at + 1))
        }
        return fields
    }

    // Starts an authorization and returns the state that the browser received.
    function authorize(client) {
        const before = PluginSeams.authorizationUrl
        client.authenticate()
        tryVerify(() => PluginSeams.authorizationUrl !== before)
        return queryOf(PluginSeams.authorizationUrl).state
    }

    function answerCallback(query) {
        PluginSeams.platformPart.authCallback(callback + "?" + query)
    }

    function tokenRequest(count) {
        tryCompare(server, "requestCount", count)
        const request = server.lastRequest()
        return request.headers["content-type"].startsWith("application/json") ? JSON.parse(request.body)
                                                                              : formOf(request.body)
    }

    // Signs in with the code authorizationCode; the server's answer is given.
    function grant(client, answer) {
        server.respond("/token", 200, JSON.stringify(answer), "application/json")
        const count = server.requestCount
        answerCallback("code=" + authorizationCode + "&state=" + authorize(client))
        tryCompare(server, "requestCount", count + 1)
        tryVerify(() => client.authStatus !== OAuth2Client.AuthStatus.NotAuthenticated || errors.count > 0)
    }

    function test_authorizationUrl() {
        const client = started()
        compare(client.clientIdentifier, helpers.computeSha256Base64(server.url("/authorize") + "_cid"))
        const state = authorize(client)
        const url = PluginSeams.authorizationUrl
        verify(url.startsWith(server.url("/authorize") + "?"), url)
        const params = queryOf(url)
        compare(Object.keys(params), ["client_id", "code_challenge", "code_challenge_method", "prompt",
                                      "redirect_uri", "response_type", "scope", "state"])
        compare(params.client_id, "cid")
        compare(params.code_challenge_method, "S256")
        compare(params.prompt, "consent")
        compare(params.redirect_uri, "myapp%3A%2F%2Fcb")
        compare(params.response_type, "code")
        compare(params.scope, "read%2Cwrite")
        compare(state.length, 64)
        verify(/^[a-zA-Z0-9._~-]+$/.test(state), state)

        server.respond("/token", 200, '{"access_token":"at1"}', "application/json")
        answerCallback("code=" + authorizationCode + "&state=" + state)
        const body = tokenRequest(1)
        compare(helpers.computeSha256Base64(body.code_verifier), params.code_challenge)
        compare(body.code_verifier.length, 64)
    }

    function test_stateIsCheckedOnce() {
        const client = started({ clientIdentifier: "state-once" })
        const count = server.requestCount
        const state = authorize(client)
        answerCallback("code=" + authorizationCode + "&state=X")
        compare(errors.signalArguments[0][0], "Auth state didn't match")
        answerCallback("code=" + authorizationCode + "&state=" + state)
        compare(errors.signalArguments[1][0], "Auth state didn't match")
        wait(20)
        compare(server.requestCount, count)
    }

    function test_codeExchange_data() {
        return [
            { tag: "json", contentType: "application/json" },
            { tag: "form", contentType: "application/x-www-form-urlencoded" }
        ]
    }

    function test_codeExchange(data) {
        const client = started({ clientIdentifier: "exchange-" + data.tag, httpContentType: data.contentType,
                                 clientSecret: "s3", httpAuthenticationHeader: "Basic abc" })
        const count = server.requestCount
        const before = Date.now()
        grant(client, { access_token: "at1", refresh_token: "rt1", expires_in: 3600, scope: "read,write" })
        const request = server.lastRequest()
        verify(request.headers["content-type"].startsWith(data.contentType), request.headers["content-type"])
        compare(request.headers["authorization"], "Basic abc")
        compare(request.headers["accept"], "application/json")
        const body = tokenRequest(count + 1)
        compare(body.grant_type, "authorization_code")
        compare(body.code, authorizationCode)
        compare(body.client_id, "cid")
        compare(body.client_secret, "s3")
        compare(body.redirect_uri, callback)
        compare(body.code_verifier.length, 64)

        tryVerify(() => client.isAuthenticated)
        compare(client.accessToken, "at1")
        compare(client.refreshToken, "rt1")
        compare(client.grantedScopes, ["read", "write"])
        const expiry = client.accessTokenExpirationDate.getTime()
        verify(expiry >= before + 3600000 && expiry <= Date.now() + 3600000, expiry)
        compare(errors.count, 0)
    }

    // More than the script engine's own JSON.parse takes without ending the process.
    function test_largeTokenReply() {
        const client = started({ clientIdentifier: "large" })
        grant(client, { access_token: "at1", padding: new Array(600000).fill(0) })
        tryVerify(() => client.isAuthenticated)
        compare(client.accessToken, "at1")
        compare(errors.count, 0)
    }

    function test_refreshKeepsRefreshTokenAndSendsNoVerifier() {
        const client = started({ clientIdentifier: "refresh" })
        grant(client, { access_token: "at1", refresh_token: "rt1", expires_in: 60 })
        tryVerify(() => client.isAuthenticated)

        server.respond("/token", 200, '{"access_token":"at2"}', "application/json")
        const count = server.requestCount
        client.requestRefreshedTokens()
        compare(client.authStatus, OAuth2Client.AuthStatus.RefreshingTokens)
        const body = tokenRequest(count + 1)
        compare(body.grant_type, "refresh_token")
        compare(body.refresh_token, "rt1")
        verify(!("code_verifier" in body))
        verify(!("code" in body))
        tryCompare(client, "accessToken", "at2")
        compare(client.refreshToken, "rt1")
        compare(client.authStatus, OAuth2Client.AuthStatus.Granted)
        // No expires_in: no known expiry.
        compare(client.accessTokenExpirationDate.getTime(), 0)
    }

    function test_failedRequestClearsOnlyAccessToken() {
        const client = started({ clientIdentifier: "failed" })
        grant(client, { access_token: "at1", refresh_token: "rt1", expires_in: 60 })
        tryVerify(() => client.isAuthenticated)

        server.respond("/token", 400, '{"error":"invalid_grant"}', "application/json")
        ignoreWarning(/^OAuth2Client: Token retrieval failed:/)
        client.requestRefreshedTokens()
        tryCompare(errors, "count", 1)
        const message = errors.signalArguments[0][0]
        verify(message.startsWith("Token retrieval failed (400/"), message)
        compare(client.accessToken, "")
        compare(client.refreshToken, "rt1")
        compare(client.authStatus, OAuth2Client.AuthStatus.NotAuthenticated)
        verify(!client.isAuthenticated)
    }

    function test_replyWithoutToken_data() {
        return [
            { tag: "error member", answer: '{"error":"invalid_grant","error_description":"Bad code"}',
              message: "Bad code" },
            { tag: "error without description", answer: '{"error":"invalid_grant"}', message: "invalid_grant" },
            { tag: "empty object", answer: '{}', message: "Unknown server response" },
            { tag: "not json", answer: 'oops', message: "Unknown server response" },
            { tag: "json but no object", answer: '42', message: "Unknown server response" }
        ]
    }

    function test_replyWithoutToken(data) {
        const client = started({ clientIdentifier: "reply-" + data.tag })
        server.respond("/token", 200, data.answer, "application/json")
        answerCallback("code=" + authorizationCode + "&state=" + authorize(client))
        tryCompare(errors, "count", 1)
        compare(errors.signalArguments[0][0], data.message)
        compare(client.authStatus, OAuth2Client.AuthStatus.NotAuthenticated)
        compare(client.accessToken, "")
    }

    // What the client logs and reports never shows the client secret, the code or the
    // state it expects, whatever the server sends back.
    function test_secretsStayOutOfMessages_data() {
        const echo = JSON.stringify({ client_secret: "s3cret-value", code: authorizationCode })
        return [
            { tag: "failed request echoing the request", status: 400, answer: echo },
            { tag: "reply without a token echoing the request", status: 200, answer: echo },
            { tag: "callback with another state", status: 200, answer: "{}", state: "forged" }
        ]
    }

    function test_secretsStayOutOfMessages(data) {
        const client = started({ clientIdentifier: "secrets-" + data.tag, clientSecret: "s3cret-value" })
        server.respond("/token", data.status, data.answer, "application/json")
        if (data.status !== 200)
            ignoreWarning(/^OAuth2Client: Token retrieval failed:/)
        LogMessages.clear()
        const state = authorize(client)
        answerCallback("code=" + authorizationCode + "&state=" + (data.state || state))
        tryCompare(errors, "count", 1)
        const told = LogMessages.texts.concat([errors.signalArguments[0][0]]).join("\n")
        for (const secret of ["s3cret-value", authorizationCode, state])
            verify(told.indexOf(secret) < 0, told)
    }

    // A token endpoint that never answers fails the request once its limit passes.
    function test_silentTokenEndpointTimesOut() {
        const client = started({ clientIdentifier: "silent", tokenRequestTimeLimit: 200 })
        server.respond("/token", 200, '{"access_token":"late"}', "application/json", 60000)
        ignoreWarning(/^OAuth2Client: Token retrieval failed:/)
        answerCallback("code=" + authorizationCode + "&state=" + authorize(client))
        tryCompare(errors, "count", 1, 10000)
        verify(errors.signalArguments[0][0].startsWith("Token retrieval failed (0/4): Connection timed out"),
               errors.signalArguments[0][0])
        compare(client.accessToken, "")
    }

    function test_callbackError_data() {
        return [
            { tag: "decoded once more", query: "error=access_denied&error_description=User%2520said%2520no",
              message: "User said no" },
            { tag: "broken escape kept", query: "error=x&error_description=50%25", message: "50%" },
            { tag: "no description", query: "error=access_denied", message: "access_denied" }
        ]
    }

    function test_callbackError(data) {
        const client = started({ clientIdentifier: "callback-error" })
        const count = server.requestCount
        answerCallback(data.query + "&state=" + authorize(client))
        compare(errors.count, 1)
        compare(errors.signalArguments[0][0], data.message)
        compare(server.requestCount, count)
    }

    function test_idToken_data() {
        return [
            { tag: "signed with the secret", secret: "secret", data: { sub: "42" } },
            { tag: "signed with another secret", secret: "other", data: {} }
        ]
    }

    function test_idToken(data) {
        const client = started({ clientIdentifier: "id-" + data.tag, clientSecret: data.secret })
        grant(client, { access_token: "at1", id_token: signedIdToken })
        tryCompare(client, "idToken", signedIdToken)
        compare(client.idTokenData, data.data)
    }

    function test_logoutForgetsEverything() {
        const client = started({ clientIdentifier: "logout", clientSecret: "secret" })
        grant(client, { access_token: "at1", refresh_token: "rt1", expires_in: 60, id_token: signedIdToken,
                        scope: "read" })
        tryVerify(() => client.isAuthenticated)
        compare(client.idTokenData, { sub: "42" })
        client.logout()
        compare(client.authStatus, OAuth2Client.AuthStatus.NotAuthenticated)
        compare([client.accessToken, client.refreshToken, client.idToken], ["", "", ""])
        compare(client.idTokenData, {})
        compare(client.grantedScopes, [])
        compare(client.refreshTokenExpirationDate.getTime(), 0)
        for (const suffix of ["_accessToken", "_refreshToken", "_idToken"])
            compare(NativeUtils.getKeychainValue("logout" + suffix), "")
    }

    // Restarts (on the desktop, where the helper is never ready): a granted state
    // comes back; a token without expiry that cannot be refreshed does not.
    function test_restart_data() {
        return [
            { tag: "valid token", answer: { access_token: "access-token-1", refresh_token: "refresh-token-1",
                                            expires_in: 3600 },
              accessToken: "access-token-1", status: OAuth2Client.AuthStatus.Granted },
            { tag: "expired token", answer: { access_token: "access-token-1", refresh_token: "refresh-token-1" },
              accessToken: "", status: OAuth2Client.AuthStatus.NotAuthenticated }
        ]
    }

    function test_restart(data) {
        const identifier = "restart-" + data.tag.replace(" ", "-")
        const first = started({ clientIdentifier: identifier })
        grant(first, data.answer)
        tryVerify(() => first.isAuthenticated)
        first.destroy()
        wait(0)

        PluginSeams.platformSupported = false
        ignoreWarning('Warning: Plugin "oauth2" disabled: Plugin not supported on this platform')
        const second = started({ clientIdentifier: identifier })
        tryCompare(second, "authStatus", data.status)
        compare(second.accessToken, data.accessToken)
        compare(second.isAuthenticated, data.status === OAuth2Client.AuthStatus.Granted)

        second.destroy()
        wait(0)
        const stored = settingsText()
        verify(stored.indexOf(identifier) >= 0, "the settings were written")
        // Long enough not to turn up by chance in the hashed section names.
        for (const secret of ["access-token-1", "refresh-token-1", authorizationCode])
            verify(stored.indexOf(secret) < 0, "no " + secret + " in " + stored)
    }

    function test_desktopAuthenticateIsSilent() {
        PluginSeams.platformSupported = false
        ignoreWarning('Warning: Plugin "oauth2" disabled: Plugin not supported on this platform')
        const client = started({ clientIdentifier: "desktop" })
        failOnWarning(/./)
        const before = PluginSeams.authorizationUrl
        const count = server.requestCount
        client.authenticate()
        client.requestRefreshedTokens()
        client.logout()
        wait(20)
        compare(PluginSeams.authorizationUrl, before)
        compare(server.requestCount, count)
        compare(errors.count, 0)
    }
}
