import QtQuick
import Daxum

// Jira Cloud: OAuth 2.0 bearer tokens through the API gateway, with the request
// policy: failed replies in a row sign the user out, an expired token is refreshed
// (one refresh at a time) and the request sent once more, rate limits are waited out.
JiraClient {
    id: client
    logName: "OAUTH REQUEST"

    property string apiHost
    property string authHost
    property string clientId
    property string clientSecret
    property string redirectUri
    // The data model's store; a refreshed token is stored at once, since the refresh
    // token it replaces stops working.
    property var cache: null

    property string accessToken
    property date expiresAt: new Date()
    property string refreshToken
    property int refreshCounter: 0
    property int errorCounter: 0
    property var jiraSites: []
    property string currentCloudId

    readonly property string jiraBaseUrl: siteBaseUrl(currentCloudId)
    readonly property string accessTokenUrl: "https://" + authHost + "/oauth/token"
    readonly property string accessibleResourcesUrl: "https://" + apiHost + "/oauth/token/accessible-resources"
    readonly property string scope: "offline_access%20read%3Ajira-user%20read%3Ajira-work%20write%3Ajira-work"
    readonly property bool signedIn: accessToken !== "" && currentCloudId !== ""
    readonly property string searchEndpoint: "/rest/api/3/search/jql"

    // Asks the data model to sign the user out (the policy's forced sign-out).
    signal signOutRequested()

    property bool _refreshing: false
    // The requests that wait for the refresh under way: {call, then(success)}.
    property var _refreshWaiters: []
    // Counts the site switches. A request belongs to the site it was made for: one made
    // before a switch is not sent to the new site (it waited out a rate limit, or for a
    // token refresh), and its reply, the old site's data, is answered to nobody; a change
    // of work among them is reported (changeNotSaved).
    property int _siteSwitches: 0
    // The waits of the sites left ({until, kept} by site id, see swapWait()), until a
    // switch back or a sign-out.
    property var _otherSitesWaits: new Map()

    function authorizationUrl(state) {
        return "https://" + authHost + "/authorize?audience=" + apiHost + "&client_id=" + clientId
                + "&scope=" + scope + "&redirect_uri=" + encodeURIComponent(redirectUri)
                + "&state=" + state + "&response_type=code&prompt=consent"
    }

    // change: the request is a step of a change of work (a worklog written or deleted, or
    // a look-up its write needs).
    function request(method, endpoint, body, callback, change) {
        const call = Object.assign(_newCall(method, endpoint, body, callback, change, siteName(currentCloudId)),
                                   { refreshed: false, site: _siteSwitches, cloudId: currentCloudId })
        whenNotWaiting(call, () => _perform(call))
    }

    // What waits to be sent is not sent, and what is on its way no longer counts as in
    // flight: it belongs to the site before. So does the wait Jira asked for: the new
    // site's requests go out at once, unless that site's own wait, kept since it was left,
    // is not over yet.
    function switchSite(siteId) {
        _siteSwitches += 1
        _stopCountingSent()
        _leaveWaitingUnsent(false)
        const wait = _otherSitesWaits.get(siteId)
        _otherSitesWaits.delete(siteId)
        _otherSitesWaits.set(currentCloudId, swapWait(wait))
        currentCloudId = siteId
    }

    // What waits to be sent, out a rate limit or for a token refresh, is dropped; a change
    // of work among it is reported. A refresh under way goes on.
    function _leaveWaitingUnsent(signedOut) {
        const waiting = dropWaitingRequests().concat(_refreshWaiters.map(waiter => waiter.call))
        _refreshWaiters = []
        for (const call of waiting)
            _notSaved(call, signedOut)
    }

    // The API base of a site.
    function siteBaseUrl(cloudId) {
        return "https://" + apiHost + "/ex/jira/" + cloudId
    }

    function siteName(cloudId) {
        const site = jiraSites.find(entry => entry.id === cloudId)
        return site ? site.name : ""
    }

    function _ofOtherSite(call) {
        return call.site !== _siteSwitches
    }

    // Whether a change of work waits to be sent (out a rate limit, or for a token
    // refresh): a switch or a sign-out now would leave it unsent.
    function hasWaitingChanges() {
        return _waiting.concat(_refreshWaiters).some(entry => entry.call.change)
    }

    function _perform(call) {
        if (_ofOtherSite(call)) {
            _notSaved(call, false)
            return
        }
        if (errorCounter > 3) {
            console.debug("Error counter is", errorCounter, "logging out user now")
            _signOutInstead(call)
            return
        }
        // The address of the site the request was made for (not a binding, which a screen
        // that asks at a switch could read before it follows).
        const url = call.endpoint.startsWith("http") ? call.endpoint : siteBaseUrl(call.cloudId) + call.endpoint
        call.token = accessToken
        send(call.method, url, call.endpoint, call.body, "Bearer " + accessToken, (res, err) => _handle(call, res, err))
    }

    // A request sent again later is dropped when the user signed out meanwhile.
    function _performWhileSignedIn(call) {
        if (signedIn)
            _perform(call)
    }

    // The policy signs the user out instead of answering the request: a change of work
    // it was a step of is reported as not saved.
    function _signOutInstead(call) {
        if (call.change)
            _notSaved(call, true)
        signOutRequested()
    }

    function _handle(call, res, err) {
        const status = res.status
        // Jira's answer is the site before's, or that of a sign-in that ended.
        if (_ofOtherSite(call) || _ofEndedSignIn(call)) {
            _answeredToNobody(call, status, err, !_ofOtherSite(call))
            return
        }
        if (status === 200 || status === 201 || status === 204) {
            errorCounter = 0
        } else {
            console.debug("[OAUTH RESPONSE] body:", JSON.stringify(res.body))
            // A rate limit is waited out without counting as a failed reply.
            if (retryWhenLimited(call, res, () => _performWhileSignedIn(call)))
                return
            if (status !== 0 && status !== 400 && status !== 404 && status !== 429 && status !== 503) {
                errorCounter += 1
            }
        }
        if (status === 401) {
            if (call.refreshed) {
                // The new token was refused as well: no second refresh for this request.
                console.debug("Could not refresh access token, logging out")
                _signOutInstead(call)
                return
            }
            if (call.token !== accessToken) {
                // Sent before a refresh that has finished since: the new token is tried.
                call.refreshed = true
                _perform(call)
                return
            }
            _whenRefreshed(call, success => {
                if (success) {
                    console.debug("Redo request for endpoint:", call.endpoint)
                    call.refreshed = true
                    _perform(call)
                } else {
                    console.debug("Could not refresh access token, logging out")
                    _signOutInstead(call)
                }
            })
            return
        }
        if (status === 403) {
            console.debug("Error: Access token forbidden, logging out")
            _signOutInstead(call)
            return
        }
        call.callback(status, res.body, err)
    }

    // One refresh at a time: requests that meet an expired token while a refresh is
    // under way wait for its outcome.
    function _whenRefreshed(call, then) {
        _refreshWaiters.push({ call: call, then: then })
        if (_refreshing)
            return
        _refreshing = true
        refreshAccessToken(success => {
            _refreshing = false
            const waiters = _refreshWaiters
            _refreshWaiters = []
            for (const waiter of waiters)
                waiter.then(success)
        })
    }

    function refreshAccessToken(callback) {
        if (refreshToken === "" || refreshCounter > 3) {
            callback(false)
            return
        }
        refreshCounter += 1
        console.debug("Refresh access token attempt", refreshCounter)
        // A refresh answered after a sign-out is the account's before: it is not taken,
        // and nobody waits for it any more.
        const signIn = _signOuts
        tokenRequest({ grant_type: "refresh_token", client_id: clientId, client_secret: clientSecret,
                       refresh_token: refreshToken, redirect_uri: redirectUri },
                     reply => {
                         if (signIn !== _signOuts)
                             return
                         storeTokenReply(reply)
                         if (cache)
                             store(cache)
                         console.debug("Got refreshed access token, expiring at", expiresAt)
                         callback(true)
                         refreshCounter = 0
                         errorCounter = 0
                     },
                     (status, body) => {
                         if (signIn !== _signOuts)
                             return
                         console.debug(status ? "Refresh Access Token Load Error:" : "Refresh Acccess Token Network Error:", status)
                         callback(false)
                     })
    }

    // POSTs to the token endpoint. onToken(reply) for a bearer token reply, else
    // onFailure(status, body). Neither the body sent nor the reply is logged.
    function tokenRequest(body, onToken, onFailure) {
        HttpRequest.post(accessTokenUrl)
            .set("Content-Type", "application/json")
            .timeout(requestTimeout)
            .deadline(tokenRequestTimeLimit)
            .send(body)
            .then(res => {
                const reply = res.body
                if (res.status === 200 && reply && reply.token_type === "Bearer" && reply.access_token)
                    onToken(reply)
                else
                    onFailure(res.status, reply)
            })
            .catch(err => {
                const res = err && err.response
                onFailure(res ? res.status : 0, res ? res.body : undefined)
            })
    }

    function storeTokenReply(reply) {
        accessToken = reply.access_token
        expiresAt = new Date(Date.now() + Number(reply.expires_in) * 1000)
        if (reply.refresh_token)
            refreshToken = reply.refresh_token
    }

    // Tokens go to the secret store; the expiry and the sites to the cache.
    function store(cache) {
        NativeUtils.setKeychainValue("accessToken", accessToken)
        NativeUtils.setKeychainValue("refreshToken", refreshToken)
        cache.setValue("expiresAt", expiresAt)
    }

    function restore(cache) {
        accessToken = NativeUtils.getKeychainValue("accessToken") || ""
        refreshToken = NativeUtils.getKeychainValue("refreshToken") || ""
        currentCloudId = cache.getValue("currentCloudId") || ""
        const expiry = cache.getValue("expiresAt")
        expiresAt = expiry ? new Date(expiry) : new Date()
        jiraSites = cache.getValue("jiraSites") || []
        if (currentCloudId === "" && jiraSites.length > 0)
            currentCloudId = jiraSites[0].id
        if (signedIn)
            console.debug("Loaded oauth login, expiring at", expiresAt, currentCloudId)
    }

    // The sign-in ends: what waits to be sent is not sent, a change of work among it is
    // reported, and no reply to it is taken, a refresh under way included.
    function forget(cache) {
        forgetTokens(cache)
        _otherSitesWaits.clear()
        jiraSites = []
        cache.clearValue("jiraSites")
        currentCloudId = ""
        cache.clearValue("currentCloudId")
    }

    // The sign-in ends as forget() ends it, but the sites and the site chosen stay: a
    // sign-in that another attempt replaced leaves them for the next one.
    function forgetTokens(cache) {
        _leaveWaitingUnsent(true)
        _refreshing = false
        endSignIn()
        errorCounter = 0
        refreshCounter = 0
        accessToken = ""
        NativeUtils.clearKeychainValue("accessToken")
        refreshToken = ""
        NativeUtils.clearKeychainValue("refreshToken")
        expiresAt = new Date()
        cache.clearValue("expiresAt")
    }
}
