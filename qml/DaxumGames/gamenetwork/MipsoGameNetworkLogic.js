.pragma library
.import Daxum 4.0 as Daxum
.import "OfflineHandler.js" as OfflineHandler

// The game network client's reply handling, error table, user updates and name rules.
// The functions take the client (gn).

// Codes after which the failed request is kept and the device signs in anew.
var reloginCodes = [12, 14, 15, 100, 101]
var deviceTakenCodes = [111, 112]
var authenticateFailureSignals = {155: "authenticateFailed", 156: "authenticateFailedUserAlreadyExists",
                                  157: "authenticateFailedUserNotFound"}
var loginInformationCodes = [151, 154, 155, 156, 157, 158]

// Actions whose replies are handled by the caller's callback or by a part registered
// in the client's responseHandlers; no warning for them.
var knownActions = ["get_friends", "search_user", "inbox", "get_messages", "submit_score", "add_score",
    "get_user_scores", "get_scores", "get_scoreboards", "create_challenge", "accept_challenge",
    "get_user_challenges", "get_challenges", "get_achievement_progress", "add_achievement_progress",
    "save_achievement", "save_level", "get_levels", "get_user_levels", "get_user_best_levels", "get_level",
    "play_level", "download_level", "rate_level", "delete_level", "get_data", "get_user_data", "set_data",
    "set_user_data", "save_picture", "get_users", "update_user_identifier", "update_credentials",
    "send_message", "mark_messages_read", "invalidate_token"]

var offensiveWords = ["fuck", "sex", "porn", "p0rn", "gay", "fick", "dick", "schwanz", "penis", "muschi", "wix",
                      "ass", "arsch", "idiot"]

function handleServerResponse(gn, request, response) {
    if (response.status !== "success") {
        handleErrorResponse(gn, request, response)
        return
    }
    var action = request.action
    var data = response.data
    if (action === "authenticate") {
        gn.user.setAuthenticationMethod(request.method, true)
        updateUserData(gn, data.user, "login")
        gn.sync()
    } else if (action === "login") {
        data.user.oauth_token_valid = data.oauth_token_valid
        data.user.oauth_token = data.oauth_token
        updateUserData(gn, data.user, "login")
    } else if (action === "disconnect_device" || action === "delete_user") {
        updateUserData(gn, data, "disconnect")
        gn.disconnectFacebookUserSuccessfullyFinished()
    } else if (action === "delete_user_facebook_data") {
        gn.deleteFacebookDataSuccessfullyFinished()
    } else if (action === "update_user") {
        updateUserData(gn, data, "update")
    } else {
        if (action === "get_user_scores")
            gn.userScoresInitiallySynced = true
        else if (action === "get_achievement_progress")
            gn.userAchievementsInitiallySynced = true
        var handler = gn.responseHandlers[action]
        if (typeof handler === "function")
            handler(request, response)
        else if (knownActions.indexOf(action) < 0)
            console.debug("ERROR: ZMGN: do not know how to handle the request action:", action)
    }
}

function errorObject(request, response) {
    return {"code": 2, "errorType": "serverResponseErrorStatus", "serverRequest": request,
            "serverResponse": response, "message": "Server response has an error."}
}

function signInAnew(gn) {
    gn.user.authenticationToken = ""
    gn.storeUserData()
    gn.authenticateLocalPlayer(true)
}

function handleErrorResponse(gn, request, response) {
    var code = response.data ? response.data.code : undefined
    var message = response.data ? response.data.message : ""
    var action = request.action
    if (reloginCodes.indexOf(code) >= 0) {
        OfflineHandler.handleConnectionError(gn, errorObject(request, response), false)
        signInAnew(gn)
    } else if (code === 16) {
        // The local data belongs to another game id.
        gn.clearAllUserData()
        gn.api.clearSendRequestQueue()
        signInAnew(gn)
    } else if (deviceTakenCodes.indexOf(code) >= 0) {
        gn.user.authenticationToken = ""
        gn.storeUserData()
        gn.__disconnectDevice(false)
        OfflineHandler.handleConnectionError(gn, errorObject(request, response), true)
    } else if (action === "authenticate" && authenticateFailureSignals[code] !== undefined) {
        console.debug("ZMGN: Authenticate failed:", message)
        removeEmailMethod(gn.user)
        gn.storeUserData()
        gn[authenticateFailureSignals[code]](message)
    } else if ((action === "update_user_identifier" || action === "update_credentials")
               && loginInformationCodes.indexOf(code) >= 0) {
        console.debug("ZMGN: Update login information failed:", message)
    } else {
        OfflineHandler.handleConnectionError(gn, errorObject(request, response), true)
    }
}

function removeEmailMethod(user) {
    if (user.authenticationMethods && "email" in user.authenticationMethods) {
        delete user.authenticationMethods.email
        user.authenticationMethodsChanged()
    }
}

// updateSource: "login", "update" or "disconnect".
function updateUserData(gn, userData, updateSource) {
    var user = gn.user
    user.userId = userData.id
    user.setFromMap(userData)
    if (updateSource === "login" && (userData.locale || "") !== user.locale)
        gn.updateUserLocale(user.locale)
    if (updateSource === "disconnect") {
        user.facebookId = ""
        removeEmailMethod(user)
    }
    gn.__applyFacebookServerData(userData)
    user.authenticationToken = gn.api.__authenticationToken
    var stored = gn.userStorage.getValue("userData")
    if (stored && stored.userId !== user.userId) {
        console.debug("ZMGN: the userId changed from the one previously used for login!")
        gn.__clearUserData()
        gn.userIdChangedOrAboutToChange()
        if (updateSource === "disconnect")
            gn.authenticateLocalPlayer(true)
    } else if (stored && updateSource === "disconnect") {
        console.debug("ERROR: ZMGN: the server kept the user id on a disconnect")
    }
    gn.storeUserData()
    gn.__finishFacebookUserUpdate(updateSource)
}

function isValidUserInput(inputString) {
    if (!inputString)
        return false
    var lower = String(inputString).toLowerCase()
    return !offensiveWords.some(function(word) { return lower.indexOf(word) >= 0 })
}

function startsWithDigit(text) {
    return /^[0-9]/.test(text)
}

// A blank or a digit as first character means the server's generated name.
function isUserNameSet(userName) {
    return !!userName && !startsWithDigit(userName) && userName.charAt(0).trim() !== ""
}

function isValidUserName(gn, newUserName) {
    var lower = String(newUserName).toLowerCase()
    return isUserNameSet(lower) && lower.indexOf(qsTr("me").toLowerCase() + " (") < 0
        && lower.indexOf(qsTr("player").toLowerCase()) < 0 && isValidUserInput(newUserName)
}

// A user whose data has no name is called by the default user name with his id
// ("Player 9"), as his own profile calls him.
function getDisplayNameFromUserName(gn, userName, userObject) {
    if (!userName && userObject && (typeof userObject.id === "number" || typeof userObject.id === "string")
            && String(userObject.id) !== "")
        userName = gn.defaultUserName.arg(userObject.id)
    if (!userName)
        return userName
    var name = startsWithDigit(userName) ? gn.defaultUserName.arg(userName) : userName
    if (userObject && userObject.id === gn.user.userId)
        return qsTr("Me") + " (" + name + ")"
    return name
}

// An empty code gives the empty locale; a codeset or modifier after the country stays.
function localeForCountryCode(currentLocale, code) {
    if (!code)
        return ""
    if (!currentLocale || currentLocale.length < 4)
        return "en_" + code
    return currentLocale.substring(0, 3) + code + currentLocale.substring(5)
}

// The data of a successful "save_picture" reply, which comes as an object or its JSON
// text; undefined for a failure or text that is not JSON.
function uploadReplyData(response) {
    var data = response.status === "success" ? response.data : undefined
    if (typeof data !== "string")
        return data
    try {
        return Daxum.System.parseJson(data)
    } catch (error) {
        return undefined
    }
}

function pictureId(response) {
    var data = uploadReplyData(response)
    return data && typeof data.id === "number" && data.id > 0 ? data.id : 0
}

// The user list of a "get_users" reply: its data, or the data's "users" with a "total_count" beside it.
function usersOf(response) {
    if (response.status !== "success" || !response.data)
        return undefined
    return Array.isArray(response.data) ? response.data : response.data.users
}
