import QtQuick

// Sign-in to Jira Cloud (authorization code) and Jira Server (basic authentication),
// profile loads, sign-out and the Jira Cloud site switch.
QtObject {
    id: flows

    required property var model
    required property var queries
    required property var cache
    required property var serverClient
    required property var cloudClient
    required property var sync

    // Counts the sign-in attempts. Only the last one can sign in: one that another
    // attempt or going back replaced is answered to nobody (see _replaceAttempt()).
    property int _attempts: 0

    // Restores both clients from the store; whether either counts as signed in.
    function restore() {
        cloudClient.restore(cache)
        serverClient.restore(cache)
        return serverClient.signedIn || cloudClient.signedIn
    }

    // Jira Server sign-in: the values are held, and stored only once the profile
    // could be read with them.
    function login(isCloudLogin, site, email, password) {
        _replaceAttempt(false)
        serverClient.jiraBaseUrl = isCloudLogin ? serverClient.cloudBaseUrlTemplate.arg(site) : site
        serverClient.jiraUser = email
        serverClient.jiraPassword = password
        serverClient.deploymentType = ""
        loadInitialProfile(isCloudLogin, site, email)
    }

    function exchangeCode(authorizationCode) {
        _replaceAttempt(true)
        if (!authorizationCode) {
            _cloudLoginFailed("Error: No authorization code")
            return
        }
        const attempt = _attempts
        cloudClient.tokenRequest({ grant_type: "authorization_code", client_id: cloudClient.clientId,
                                   client_secret: cloudClient.clientSecret, code: authorizationCode,
                                   redirect_uri: cloudClient.redirectUri },
                                 reply => {
                                     if (_replaced(attempt))
                                         return
                                     cloudClient.storeTokenReply(reply)
                                     console.debug("Got new access token, expiring at", cloudClient.expiresAt, "scope", reply.scope)
                                     loadAccessibleResources()
                                 },
                                 status => {
                                     if (_replaced(attempt))
                                         return
                                     console.debug(status ? "Access Token Load Error:" : "Access Token Network Error:", status)
                                     _cloudLoginFailed(status ? "Error: Authorization code refused (status " + status + ")"
                                                              : "Error: Authorization server not reachable")
                                 })
    }

    // The user went back to the start of the sign-in (another tab of the sign-in page):
    // the attempt under way is given up.
    function abandonLogin() {
        if (model._loggedIn)
            return
        console.debug("The sign-in under way is given up")
        _replaceAttempt(true)
    }

    // A new attempt replaces the one under way, if any: no reply to what it asked is
    // taken (its requests end with the clients' sign-in), and what it held goes: a Jira
    // Server's address, user and password (stored once its profile was read) and Jira
    // Cloud tokens. A Jira Cloud attempt keeps the sites and the site chosen (keepSites),
    // so that the next Jira Cloud sign-in stays on that site; the form's does not.
    function _replaceAttempt(keepSites) {
        _attempts += 1
        serverClient.forget(cache)
        if (keepSites)
            cloudClient.forgetTokens(cache)
        else
            cloudClient.forget(cache)
    }

    function _replaced(attempt) {
        if (attempt === _attempts)
            return false
        console.debug("Dropped the reply for a sign-in that another replaced")
        return true
    }

    function loadAccessibleResources() {
        // Sent through the Jira Cloud client itself: no site may be chosen yet.
        cloudClient.request("GET", cloudClient.accessibleResourcesUrl, {}, (status, response, err) => {
            if (status !== 200 || !Array.isArray(response) || response.length === 0) {
                console.debug("Could not load the Jira Cloud sites:", status)
                _cloudLoginFailed(err ? String(err) : "Error: No Jira Cloud site is available")
                return
            }
            cloudClient.jiraSites = response
            cache.setValue("jiraSites", response)
            let index = response.findIndex(site => site.id === cloudClient.currentCloudId)
            if (index < 0)
                index = 0
            cloudClient.currentCloudId = response[index].id
            cache.setValue("currentCloudId", cloudClient.currentCloudId)
            console.debug("Got %1 cloud sites, selected site:".arg(response.length), response[index].name)
            loadInitialProfile(true, "", "")
        })
    }

    // change: the profile is a step of a change of worklogs (a look-up its write needs).
    function loadProfile(callback, change) {
        const client = serverClient.signedIn ? serverClient : cloudClient.signedIn ? cloudClient : null
        if (!client)
            return
        client.request("GET", "/rest/api/2/myself", {}, (status, response, err) => {
            const success = status === 200 && _isProfile(response)
            if (success) {
                model._profile = response
                client.store(cache)
            } else {
                console.debug("Error while loading profile:", status, err)
            }
            callback(success, response, success ? err : model.replyError(status, err))
        }, change)
    }

    function _isProfile(response) {
        return !!response && typeof response === "object" && !!(response.accountId || response.key || response.name)
    }

    function loadInitialProfile(isCloudLogin, site, email) {
        // The token and code requests of Jira Cloud need no signed-in client; the
        // profile load does.
        if (!serverClient.signedIn && !cloudClient.signedIn) {
            _loginFailed("Error: Not signed in", isCloudLogin, site, email)
            return
        }
        loadProfile((success, response, err) => {
            if (!success) {
                _loginFailed(err ? String(err) : "Error: Could not load the profile", isCloudLogin, site, email)
                return
            }
            // A Jira Cloud site reached with an API token searches as Jira Cloud does.
            if (serverClient.signedIn)
                serverClient.learnDeploymentType(cache, () => _signedIn(isCloudLogin, site, email))
            else
                _signedIn(isCloudLogin, site, email)
        })
    }

    function _signedIn(isCloudLogin, site, email) {
        model._loggedIn = true
        model.loadCache()
        _keepTimersOfThisAccount()
        model.scheduleModelRefresh()
        model.userLoggedIn(isCloudLogin, site, email)
        model._startSynchronisation()
    }

    // Timers left by a forced sign-out come back only for the same account.
    function _keepTimersOfThisAccount() {
        const owner = cache.getValue("unsavedWorklogsOwner")
        if (owner !== undefined && owner !== accountIdentity())
            model.forgetStoredTimers()
        cache.clearValue("unsavedWorklogsOwner")
    }

    // A Jira Server account is its address and user name, known also before its
    // profile could be read; a Jira Cloud account is its site and account id.
    function accountIdentity() {
        if (serverClient.signedIn)
            return siteIdentity() + "|" + serverClient.jiraUser.toLowerCase()
        const profile = model._profile || {}
        return siteIdentity() + "|" + (profile.accountId || profile.key || profile.name || "")
    }

    // The site signed in to: a Jira Server's address or the Jira Cloud site's id.
    function siteIdentity() {
        return serverClient.signedIn ? serverClient.jiraBaseUrl : cloudClient.currentCloudId
    }

    // Jira Server refused the stored password (it was changed, or the server is a new
    // one at the same address).
    function storedPasswordRefused(err) {
        return serverClient.signedIn && !!err && err.status === 401
    }

    // Signs out, keeping the running timers for the same account, and hands the
    // address and user name to the sign-in page with the refusal.
    function signInAgain(err) {
        const site = serverClient.jiraBaseUrl
        const user = serverClient.jiraUser
        console.debug("The stored password was refused, signing in again")
        logout(true)
        model.loginFailed(String(err), false, site, user)
    }

    function _loginFailed(error, isCloudLogin, site, email) {
        console.debug("Error during login:", error)
        if (serverClient.signedIn && !model._loggedIn) {
            // A refused Jira Server sign-in leaves nothing behind that later requests
            // could be sent to.
            serverClient.jiraBaseUrl = ""
            serverClient.jiraUser = ""
            serverClient.jiraPassword = ""
        }
        model.loginFailed(error, isCloudLogin, site, email)
    }

    function _cloudLoginFailed(error) {
        _loginFailed(error, true, "", "")
    }

    // The request policy gave up during a Jira Cloud sign-in: report it and keep no token.
    function abandonCloudLogin() {
        cloudClient.forget(cache)
        _cloudLoginFailed("Error: Jira Cloud refused the access")
    }

    // forced: the request policy signs the user out; the running timers are kept in
    // the store for the same account. Everything else of the account ends here: no reply
    // to what it asked is taken after.
    function logout(forced) {
        if (!model._loggedIn)
            return
        if (forced && model.hasUnsavedWorklogs())
            cache.setValue("unsavedWorklogsOwner", accountIdentity())
        cloudClient.forget(cache)
        serverClient.forget(cache)
        _forgetWhatWasAsked()
        model._profile = undefined
        model._loggedIn = false
        model._initialDataLoaded = false
        model.clearCache(forced)
        model.scheduleModelRefresh()
    }

    // What the screens asked of an account or site goes with it, so that neither the next
    // account nor the next site is shown any of it: its search (also one whose rows are
    // still being made), its favourite filters, an issue asked for by key and the
    // synchronisation under way.
    function _forgetWhatWasAsked() {
        sync.endSynchronisation()
        queries.clearSearchResults()
        model._favoriteFilters = []
        model._pendingKey = ""
    }

    // Nothing of the old site stays to act on the new one: its requests are dropped (a
    // change of work among them is reported), and what was asked of it goes with its
    // data, before the screens learn of the switch and ask the new site anew. The new
    // site's favourites are its own.
    function changeCurrentCloudId(siteId) {
        if (!cloudClient.signedIn || siteId === cloudClient.currentCloudId)
            return
        _forgetWhatWasAsked()
        cloudClient.switchSite(siteId)
        cache.setValue("currentCloudId", siteId)
        console.debug("Changing Jira site to:", model.getSiteName())
        model._initialDataLoaded = false
        model.clearCache(false)
        model.loadFavorites()
        model._reportDroppedValues()
        model.scheduleModelRefresh()
        model._loadData()
    }
}
