// The game network client's social-network connection: it drives the client's
// `facebookItem` (session, account id, publishing permission) and signs the device in
// again with the account id and access token. Every function takes the client, whose
// properties, functions and signals it reads and sets; the client forwards the item's
// signals to the handle* functions. The requests go through the client's functions;
// whether the platform is a desktop is the client's `_desktopPlatform`.
.import Daxum 4.0 as Vendor

const readPermission = "user_friends"
const writePermission = "publish_actions"

function connectionState(facebookId, readPermissionGranted, writePermissionGranted, tokenValid) {
    if (!facebookId)
        return "facebookNotConnected"
    if (!readPermissionGranted)
        return "facebookNoReadPermissions"
    return writePermissionGranted && tokenValid ? "facebookConnected" : "facebookNoWritePermissions"
}

function connectFacebookUser(client) {
    const item = client.facebookItem
    if (!item || client._desktopPlatform) {
        console.log("ERROR: ZMGN: connectFacebookuserByLoggingIn() called, but no facebookItem exists")
        return
    }
    if (item.sessionState === Vendor.Facebook.SessionOpened) {
        item.getGraphRequest("me")
        return
    }
    if (item.sessionState === Vendor.Facebook.SessionFailed)
        item.closeSession()
    item.openSession()
}

// At start: a stored account gets a fresh session, so that an expired token is replaced.
function openStoredSession(client) {
    if (client.facebookItem && client.facebookId && client.facebookToken)
        client.facebookItem.openSession()
}

function handleSessionStateChanged(client) {
    const item = client.facebookItem
    copyPermissions(client)
    if (item.sessionState !== Vendor.Facebook.SessionOpened) {
        client.grantedFacebookWritePermissions = false
        if (item.sessionState === Vendor.Facebook.SessionFailed)
            raiseError(client, "sessionFailed", { sessionState: item.sessionState })
        return
    }
    if (!item.accessToken) {
        raiseError(client, "noAccessTokenAfterOpenSession", { sessionState: item.sessionState })
        return
    }
    if (!client.facebookId) {
        item.getGraphRequest("me")
        return
    }
    // With the dialog asked for, the sign-in follows its answer.
    if (!askedForWritePermissionAtConnect(client))
        loginWithFacebookCredentials(client, client.facebookId, item.accessToken)
}

function handleGraphRequestFinished(client, graphPath, resultState, result) {
    const item = client.facebookItem
    copyPermissions(client)
    if (graphPath !== "me")
        return
    const accountId = resultState === Vendor.Facebook.ResultOk ? idOfGraphResult(result) : ""
    if (!accountId) {
        console.warn("ZMGN: querying the social-network account id failed, result state", resultState)
        if (!client.facebookId)
            raiseError(client, "facebookIdFetchFailed", { resultState: resultState })
        return
    }
    if (!item.accessToken)
        return
    if (!askedForWritePermissionAtConnect(client) && client.autoLoginFacebook)
        loginWithFacebookCredentials(client, accountId, item.accessToken)
}

function handlePostGraphRequestFinished(client, graphPath, resultState, result) {
    const item = client.facebookItem
    if (graphPath !== "")
        return
    if (!item.accessToken) {
        // Nothing to sign in with.
        raiseError(client, "postGraphRequestFinishedButTokenNotSet", { resultState: resultState })
        return
    }
    copyPermissions(client)
    if (!client.grantedFacebookWritePermissions) {
        raiseError(client, "writePermissionsNotGranted", { resultState: resultState })
        // The read permission may have been given all the same.
        loginWithFacebookCredentials(client, client.facebookId, item.accessToken)
    } else if (client.autoLoginFacebook) {
        loginWithFacebookCredentials(client, client.facebookId, item.accessToken)
    }
}

function loginWithFacebookCredentials(client, facebookId, facebookToken) {
    const changed = facebookId !== client.facebookId || facebookToken !== client.facebookToken
    client.facebookId = facebookId
    client.facebookToken = facebookToken
    if (changed)
        client.authenticateLocalPlayer(true)
}

// True when a permission dialog or a new connection was started.
function showWritePermissionDialogIfNotGrantedYet(client, forceShow) {
    const item = client.facebookItem
    if (client.writePermissionDialogShownBefore && client.askForWritePermissionsOnlyOnce && !forceShow)
        return false
    if (!item || client._desktopPlatform || !client.facebookId)
        return false
    if (Array.prototype.indexOf.call(item.publishPermissions || [], writePermission) < 0)
        return false
    if (item.sessionState !== Vendor.Facebook.SessionOpened) {
        console.warn("WARNING: ZMGN: showWritePermissionDialogIfNotGrantedYet() called, but session was not opened yet!")
        connectFacebookUser(client)
        return true
    }
    if (!client.grantedFacebookWritePermissions) {
        // An empty post: its only effect is the permission dialog.
        item.postGraphRequest("")
        client.setWritePermissionDialogShownBefore(true)
        return true
    }
    if (!client.facebookTokenValid)
        console.log("ERROR: ZMGN: the writePermission is granted, but not valid yet - re-login here?")
    return false
}

// The social-network part of a user update from server data.
// A reply without the token field (such as an "update_user" reply) keeps the token.
function applyServerData(client, userData) {
    const item = client.facebookItem
    if (userData.oauth_token !== undefined) {
        const token = userData.oauth_token ? String(userData.oauth_token) : ""
        if (item && item.accessToken !== token)
            console.log("ZMGN: the server's social-network token differs from the item's")
        client.facebookToken = token
    }
    if (userData.oauth_token_valid === undefined)
        return
    client.facebookTokenValid = userData.oauth_token_valid === true
    if (client.facebookTokenValid || !client.facebookId)
        return
    console.log("ZMGN: the server does not accept the social-network token for publishing")
    if (!item || !client.facebookSupportedOnPlatform)
        return
    if (item.sessionState !== Vendor.Facebook.SessionOpened) {
        client.facebookId = ""
        client.facebookToken = ""
    }
    if (!client.facebookToken || client.grantedFacebookWritePermissions)
        showWritePermissionDialogIfNotGrantedYet(client, false)
}

// The end of a user update from server data: announces a connection or disconnection
// when the account id changed since the last update.
function finishUserUpdate(client, updateSource) {
    if (client.facebookIdGotChanged && updateSource === "login")
        client.facebookSuccessfullyConnected()
    else if (client.facebookIdGotChanged && updateSource === "disconnect")
        client.facebookSuccessfullyDisconnected()
    client.facebookIdGotChanged = false
}

function disconnectFacebookUser(client, clearLocalData, clearServerDataOfFacebookUser) {
    if (!client.facebookId || !client.facebookToken)
        console.log("ERROR: ZMGN: disconnectFacebookUser() is called, but facebookId or facebookToken are not set!?")
    client.__clearUserData()
    client.userIdChangedOrAboutToChange()
    if (clearServerDataOfFacebookUser === true)
        client.deleteFacebookData()
    // Closes the session, clears the account id and token and sends "disconnect_device";
    // the next user must not inherit the cloud stores' data unless the caller says so.
    client.__disconnectDevice(clearLocalData === undefined || clearLocalData === true)
}

function copyPermissions(client) {
    const granted = Array.prototype.slice.call(client.facebookItem.grantedPermissions || [])
    client.grantedFacebookPermissions = granted
    client.grantedFacebookReadPermissions = granted.indexOf(readPermission) >= 0
    client.grantedFacebookWritePermissions = granted.indexOf(writePermission) >= 0
}

function askedForWritePermissionAtConnect(client) {
    return client.askForWritePermissionsAtFacebookConnect && showWritePermissionDialogIfNotGrantedYet(client, false)
}

function idOfGraphResult(result) {
    try {
        const parsed = Vendor.System.parseJson(result)
        return parsed && parsed.id !== undefined && parsed.id !== null ? String(parsed.id) : ""
    } catch (parseError) {
        return ""
    }
}

const errorDescriptions = {
    "noAccessTokenAfterOpenSession": ["sessionStateChanged",
        "no valid facebook token, although session state is open - this must never happen"],
    "sessionFailed": ["sessionStateChanged",
        "Changed to sessionState Failed. Reason is that user did not accept fb app permissions. Ask user to connect with facebook again."],
    "facebookIdFetchFailed": ["getGraphRequest", "Querying the fbId failed, so no fb connection possible"],
    "postGraphRequestFinishedButTokenNotSet": ["postGraphRequest", "Received a post graph request but no fb token is set"],
    "writePermissionsNotGranted": ["postGraphRequest", "User did not accept the write permissions"]
}

// state: { sessionState } or { resultState }, the item's value of the failed event.
function raiseError(client, errorId, state) {
    const error = Object.assign({ errorId: errorId, source: errorDescriptions[errorId][0],
                                  description: errorDescriptions[errorId][1] }, state)
    client.facebookConnectionError(error)
}
