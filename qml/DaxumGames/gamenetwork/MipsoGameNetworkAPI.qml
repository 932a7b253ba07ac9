import QtQuick
import Daxum 4.0
import Daxum.impl 4.0 as Internal
import "../../Daxum/core/EncryptionHandler.js" as EncryptionHandler
import "ZMGNAPILogic.js" as Logic

// The game network client's request layer: every request becomes one encrypted
// multipart POST; exactly one is in flight, the others wait in order. Each carries the
// session token and a strictly increasing counter; replies are decrypted on a thread of
// their own and handed on in the order of sending. The item lives inside the client and
// reads the client's "initialized" flag.
Item {
    id: api

    property int gameId: 0
    property string password
    // No host is built in: the configuration names it.
    property string hostingUrl: "https://" + (System.getConfigValue("gameNetworkHost") || "") + "/api/"
    property string url: hostingUrl + gameId
    property bool authenticated: false
    property bool useAuthenticateLocalPlayerNew: false
    property string __authenticationToken
    property bool __encryptionDisabled: false
    property int timestamp: 1
    property string lastRequest
    property string lastResponse
    property var lastRequestObject
    property string defaultLeaderboardName: "defaultLeaderboard"
    property bool connectionError: false
    property bool simulateConnectionError: false
    property bool pauseRequests: false
    property bool waitingForResponse: true
    property var currentlySendingRequest
    property var firstRequestForConnectionError
    property int requestCounter: 0
    // Limits of one request: the longest time for the whole request and the longest
    // time without data (milliseconds), and the largest reply (bytes). A request past
    // a time limit fails as a lost connection; a reply past the size is a failed reply.
    property int requestTimeLimit: 60000
    property int requestInactivityLimit: 30000
    property real maxReplySize: 64 * 1024 * 1024
    // Keeps requests from the moment they are made until they are answered, so that a
    // write survives the process: an object with keep(request), isStored(request) and
    // release(request), or null. A request goes out once it is stored (the keeper calls
    // keptRequestsStored() as its writes finish); one that fails for a lost connection
    // stays kept.
    property var requestKeeper: null

    // Connection errors only; server error replies come through responseFinished.
    signal error(var errorData)
    signal requestStarted()
    signal responseFinished(var request, var response)
    // A request that ended without a reply: a 5xx or other status, an empty or damaged reply.
    signal requestDropped(var request)

    Component.onDestruction: d.lifetime.alive = false
    onHostingUrlChanged: __encryptionDisabled = hostingUrl.indexOf("/api_dev/") !== -1
    on__EncryptionDisabledChanged: {
        EncryptionHandler.encryptionDisabled = __encryptionDisabled
        decryptionWorker.postEncryptionState()
    }
    onPauseRequestsChanged: {
        if (!pauseRequests)
            sendFirstRequestFromQueue()
    }

    QtObject {
        id: d

        property bool logging: true
        property bool authenticating: false
        // The request in flight while it waits to be stored: {request, fileUrl}.
        property var awaitingStore: null
        // Read by reply callbacks, which outlive the layer when it is destroyed with a request in flight.
        readonly property var lifetime: ({"alive": true})

        function log(text) {
            if (logging)
                console.debug("DaxumGameNetwork:", text)
        }

        function clientInitialized() {
            return api.parent !== null && api.parent.initialized === true
        }

        function clientUser() {
            return api.parent ? api.parent.user : undefined
        }

        // The fields every e-mail request names the device and the method with.
        function emailRequest(action, user) {
            return {"action": action, "device_id": user.deviceId, "platform": user.platform, "method": "email"}
        }

        function isSignIn(action) {
            return action === "login" || action === "authenticate"
        }

        function connectionErrorObject(request) {
            return {"code": 1, "errorType": "connectionError", "serverRequest": request,
                    "message": "Could not establish internet connection"}
        }

        // While offline, the first failed request is the one tried again to probe the connection.
        function isProbe(request) {
            return JSON.stringify(request) === JSON.stringify(api.firstRequestForConnectionError)
        }

        function post(request, fileUrl) {
            let post = HttpRequest.post(api.url).timeout(api.requestInactivityLimit).deadline(api.requestTimeLimit)
                .maxReplySize(api.maxReplySize)
                .field("data", EncryptionHandler.encrypt(JSON.stringify(request), api.password))
            if (fileUrl)
                post = post.attach("content", fileUrl, "image.jpg")
            const lifetime = d.lifetime
            post.end(function(err, res) {
                if (lifetime.alive)
                    completed(request, err, res)
            })
            api.requestStarted()
        }

        function finishRequest() {
            api.currentlySendingRequest = undefined
        }

        function sendNext() {
            api.sendFirstRequestFromQueue()
            api.waitingForResponse = api.currentlySendingRequest !== undefined || api.pauseRequests
        }

        function release(request) {
            if (api.requestKeeper)
                api.requestKeeper.release(request)
        }

        // The request ends without a reply; the queue goes on.
        function drop(request) {
            log("WARNING: request dropped without a reply: " + Logic.redactedText(request))
            release(request)
            if (isSignIn(request.action))
                authenticating = false
            finishRequest()
            api.requestDropped(request)
            sendNext()
        }

        function completed(request, err, res) {
            const status = res ? res.status : 0
            const body = res && res.text ? res.text : ""
            if (status === 200 && !err) {
                if (body.length === 0) {
                    drop(request)
                    return
                }
                api.connectionError = false
                api.serverResultCallback(body, request)
            } else if (status >= 400 && status <= 499) {
                // The server answers these before applying the secret, so anyone on the way
                // could have written them: only their error code and message are taken, and
                // they take the path of every reply.
                api.serverResultCallback(EncryptionHandler.encrypt(JSON.stringify(Logic.plainErrorReply(body)),
                                                                   api.password), request)
            } else if (status === 0 && err && err.code === Logic.replyTooLargeCode) {
                // The server may have carried the request out: it is not kept for later.
                dropDamaged(request, "")
            } else if (status === 0) {
                api.forwardConnectionError(request, connectionErrorObject(request))
            } else {
                drop(request)
            }
        }

        // A reply that does not decrypt or parse ends its request like a 5xx; its
        // callback still learns that it failed.
        function dropDamaged(request, replyText) {
            drop(request)
            if (typeof request.callback === "function")
                request.callback(request, {"code": 2, "errorType": "serverResponseErrorStatus",
                                           "serverRequest": request, "serverResponse": replyText,
                                           "message": "Server response has an error."})
        }
    }

    Internal.GameNetworkDecryptionWorker {
        id: decryptionWorker

        function postEncryptionState() {
            sendMessage({"__type": "toggleEncryptionDisabled",
                         "payload": {"encryptionDisabled": api.__encryptionDisabled}})
        }

        onMessage: messageObject => api.decryptedServerResultCallback(messageObject)
        Component.onCompleted: postEncryptionState()
    }

    function sendRequest(request, contentFileUrl) {
        if (requestKeeper)
            requestKeeper.keep(request)
        if (!d.clientInitialized() || currentlySendingRequest !== undefined || pauseRequests) {
            if (contentFileUrl)
                request.contentFileUrl = String(contentFileUrl)
            addToSendRequestQueue(request)
            return
        }
        if (connectionError && !d.isProbe(request)) {
            // Offline: this request fails, and the first failed one is tried again.
            forwardConnectionError(request, d.connectionErrorObject(request))
            sendRequest(firstRequestForConnectionError)
            return
        }
        if (simulateConnectionError) {
            forwardConnectionError(request, d.connectionErrorObject(request))
            return
        }
        requestCounter++
        if (authenticated && !request.ignoreToken)
            request.token = __authenticationToken
        if (request.action !== "login") {
            request.timestamp = timestamp
            timestamp++
        }
        request.requestTimeStamp = Date.now()
        waitingForResponse = true
        currentlySendingRequest = request
        d.log("sending request " + requestCounter + ": " + Logic.redactedText(request))

        const fileUrl = contentFileUrl || request.contentFileUrl
        if (requestKeeper && !requestKeeper.isStored(request))
            d.awaitingStore = {"request": request, "fileUrl": fileUrl}
        else
            d.post(request, fileUrl)
    }

    function keptRequestsStored() {
        const waiting = d.awaitingStore
        if (waiting && requestKeeper.isStored(waiting.request)) {
            d.awaitingStore = null
            d.post(waiting.request, waiting.fileUrl)
        }
    }

    function serverResultCallback(serverResponse, request) {
        lastRequest = JSON.stringify(request)
        lastRequestObject = request
        decryptionWorker.sendMessage({"__type": "decrypt",
                                      "payload": {"request": request, "serverResponse": serverResponse,
                                                  "password": password}})
    }

    function decryptedServerResultCallback(object) {
        const request = lastRequestObject
        lastResponse = object.reply
        // A large reply comes read already (null when it is not JSON).
        let response = object.response
        if (response === undefined) {
            try {
                response = System.parseJson(object.reply)
            } catch (parseError) {
                response = null
            }
        }
        if (response === null || typeof response !== "object") {
            d.dropDamaged(request, object.reply)
            return
        }
        d.log("reply: " + Logic.redactedText(response))
        d.release(request)
        const signIn = d.isSignIn(request.action)
        if (signIn) {
            if (response.status === "success")
                __authenticationToken = response.data.token
            else
                d.log("ERROR: user could not successfully be logged in, response status was " + response.status)
            d.authenticating = false
        }
        if (request.action === "invalidate_token" && response.status === "success") {
            __authenticationToken = ""
            authenticated = false
            const user = d.clientUser()
            if (user)
                user.authenticationMethods = {}
            authenticateLocalPlayer(user)
        }
        responseFinished(request, response)
        if (signIn && response.status === "success")
            authenticated = true
        d.finishRequest()
        try {
            if (typeof request.callback === "function")
                request.callback(request, response)
        } finally {
            // A callback that fails (its object went while the request was out) must
            // not stop the queue.
            d.sendNext()
        }
    }

    function forwardConnectionError(request, errorObject) {
        let report = true
        if (!connectionError) {
            firstRequestForConnectionError = request
            errorObject.firstTimeConnectionErrorOccured = true
        } else {
            // A failing probe is not reported again.
            report = !d.isProbe(request)
            errorObject.firstTimeConnectionErrorOccured = false
        }
        if (errorObject.code === 1)
            connectionError = true
        d.finishRequest()
        // A lost connection is no failure of the game: the client waits for it to come back
        // and keeps its writes meanwhile, so the line does not report an error.
        if (report) {
            console.debug("DaxumGameNetwork: no connection to the server, onError called: " + Logic.redactedText(errorObject))
            error(errorObject)
        }
    }

    // Key/value reads: per-user data unless the request ignores the token (then the
    // caller's "get_data" stands).
    function getValue(request) {
        if (!request.ignoreToken)
            request.action = "get_user_data"
        sendRequest(request)
    }

    // Key/value writes: the value travels as JSON text unless it is a string already.
    function setValue(request) {
        if (typeof request.value !== "string")
            request.value = JSON.stringify(request.value)
        if (!request.ignoreToken)
            request.action = "set_user_data"
        sendRequest(request)
    }

    function sendFirstRequestFromQueue() {
        if (Logic.sendRequestQueue.length > 0 && !pauseRequests && currentlySendingRequest === undefined
                && d.clientInitialized())
            sendRequest(Logic.sendRequestQueue.shift())
    }

    function setCurrentRequest(request) {
        currentlySendingRequest = request
    }

    function getSendRequestQueue() {
        return Logic.sendRequestQueue
    }

    function setSendRequestQueue(queue) {
        Logic.sendRequestQueue = queue
    }

    function clearSendRequestQueue() {
        Logic.sendRequestQueue = []
    }

    function addToSendRequestQueue(request) {
        Logic.sendRequestQueue.push(request)
    }

    function isRequestWithActionInQueue(action, leaderboardKey) {
        return Logic.sendRequestQueue.some(request => request.action === action && request.key === leaderboardKey)
    }

    // The encrypted request, percent-encoded for a URL query.
    function getEncryptedRequest(request) {
        return encodeURIComponent(EncryptionHandler.encrypt(JSON.stringify(request), password))
    }

    // A link the server forwards to the content package stored under the key; nothing is sent.
    function getUrlForPackageKey(key) {
        return url + "?data=" + getEncryptedRequest({"action": "get_package", "key": key})
    }

    // Achievements

    // amount: 1 when missing or 0.
    function incrementAchievement(identifier, amount) {
        sendRequest({"action": "add_achievement_progress", "key": identifier, "amount": amount || 1})
    }

    function getAllAchievements() {
        sendRequest({"action": "get_achievements"})
    }

    function getAchievementProgress() {
        sendRequest({"action": "get_achievement_progress"})
    }

    // achievement: the fields of an Achievement's generateServerRequestObject().
    function saveAchievement(achievement) {
        achievement.action = "save_achievement"
        sendRequest(achievement)
    }

    // Shared levels: the caller's camelCase parameters get the server's names beside them.

    function levelRequest(action, params, serverNames) {
        const request = params || {}
        request.action = action
        for (const name in serverNames) {
            if (request[name] !== undefined)
                request[serverNames[name]] = request[name]
        }
        return request
    }

    function levelListRequest(action, params) {
        return levelRequest(action, params, {"perPage": "per_page", "timeLimit": "time_limit"})
    }

    // Works on a copy, so the caller's level data stays an object; the data travels as JSON text.
    function saveLevel(params) {
        const request = levelRequest("save_level", params ? Internal.JsonValues.jsonCopy(params) : {},
                                     {"levelId": "level_id", "pictureId": "picture_id"})
        if (request.data !== undefined && typeof request.data !== "string")
            request.data = JSON.stringify(request.data)
        sendRequest(request)
    }

    function getLevels(params) {
        sendRequest(levelListRequest("get_levels", params))
    }

    // params.filters: "created_by_user" and/or "created_by_friends".
    function getUserLevels(params) {
        sendRequest(levelListRequest("get_user_levels", params))
    }

    function getUserBestLevels(params) {
        sendRequest(levelRequest("get_user_best_levels", params, {"timeLimit": "time_limit"}))
    }

    function getLevel(levelId) {
        sendRequest({"action": "get_level", "level_id": levelId})
    }

    function playLevel(levelId) {
        sendRequest({"action": "play_level", "level_id": levelId})
    }

    function downloadLevel(levelId) {
        sendRequest({"action": "download_level", "level_id": levelId})
    }

    // params: levelId, quality, difficulty, favored.
    function rateLevel(params) {
        sendRequest(levelRequest("rate_level", params, {"levelId": "level_id"}))
    }

    function deleteLevel(levelId) {
        sendRequest({"action": "delete_level", "level_id": levelId})
    }

    // Signs the device's user in: "login", or the anonymous "authenticate" when
    // useAuthenticateLocalPlayerNew is set. Ignored while a sign-in is under way.
    function authenticateLocalPlayer(user) {
        if (d.authenticating)
            return
        if (!user) {
            d.log("ERROR: no user supplied for authenticateLocalPlayer function! no login possible")
            return
        }
        d.authenticating = true
        timestamp = 1
        __authenticationToken = ""
        authenticated = false
        const request = {"device_id": user.deviceId, "platform": user.platform}
        if (useAuthenticateLocalPlayerNew) {
            request.action = "authenticate"
            request.method = "anonymous"
            request.credentials = {}
            request.user_identifier = user.deviceId
        } else {
            request.action = "login"
            if (user.facebookId !== "")
                request.facebook_id = user.facebookId
            if (user.facebookToken !== "")
                request.oauth_token = user.facebookToken
        }
        sendRequest(request)
    }

    // action: "login", "register" or empty (the server registers or signs in).
    function connectWithEmail(email, password, action, handler) {
        const request = d.emailRequest("authenticate", d.clientUser())
        request.credentials = {"password": password}
        request.user_identifier = email
        if (typeof action === "string" && action !== "")
            request.auth_action = action
        request.callback = handler
        sendRequest(request)
    }

    function updateEmail(newEmail, handler) {
        const request = d.emailRequest("update_user_identifier", d.clientUser())
        request.user_identifier = newEmail
        request.callback = handler
        sendRequest(request)
    }

    function updatePassword(oldPassword, newPassword, handler) {
        const request = d.emailRequest("update_credentials", d.clientUser())
        request.old_credentials = {"password": oldPassword}
        request.new_credentials = {"password": newPassword}
        request.callback = handler
        sendRequest(request)
    }

    function switchUser(handler) {
        sendRequest({"action": "invalidate_token", "callback": handler})
    }

    function disconnectDevice(user) {
        sendRequest({"action": "disconnect_device", "device_id": user.deviceId})
    }

    function deleteUser(user) {
        sendRequest({"action": "delete_user", "device_id": user.deviceId})
    }

    function deleteUserFacebookData(user) {
        sendRequest({"action": "delete_user_facebook_data"})
    }

    function updateUser(user) {
        sendRequest({"action": "update_user", "screen_name": user.nickName, "data": user.customData,
                     "ranking": user.ranking, "locale": user.locale})
    }

    // imageId null resets the picture.
    function updateUserImage(imageId) {
        sendRequest({"action": "update_user", "picture_id": imageId})
    }

    function getUsers(userIds, handler) {
        sendRequest({"action": "get_users", "query": userIds.join(","), "callback": handler})
    }

    function uploadImage(fileUrl, handler) {
        sendRequest({"action": "save_picture", "callback": handler}, fileUrl)
    }

    // Friends and messages. Friendship itself is made of messages; a single receiver
    // is wrapped into an array, and user ids travel as text where the server reads them so.

    function getFriendCount() {
        sendRequest({"action": "get_friend_count"})
    }

    // Without page and perPage the server's defaults apply.
    function getFriends(page, perPage) {
        sendRequest({"action": "get_friends", "page": page, "per_page": perPage})
    }

    // Friends together with unconfirmed requests in both directions.
    function getFriendsWithUnconfirmed(page, perPage) {
        sendRequest({"action": "get_friends", "include_unconfirmed": true, "page": page, "per_page": perPage})
    }

    function searchUser(query, page, perPage, handler) {
        sendRequest({"action": "search_user", "query": query, "page": page, "per_page": perPage,
                     "callback": handler})
    }

    function sendMessage(receivers, type, message, handler) {
        sendRequest({"action": "send_message", "type": type,
                     "receiver": Array.isArray(receivers) ? receivers : [receivers],
                     "message": message, "callback": handler})
    }

    function sendFriendRequest(user, text, handler) {
        sendMessage(user, "friend_request", {"text": text}, handler)
    }

    function sendFriendResponse(user, handler) {
        sendMessage(user, "friend_response", {}, handler)
    }

    function sendUnFriendMessage(user, handler) {
        sendMessage(user, "unfriend", {}, handler)
    }

    // Without a room the server names one and returns it in the reply.
    function invitePlayerToGame(users, room, inviteText, handler, additionalData) {
        sendMessage(users, "invite", {"room": room, "inviteText": inviteText, "additionalData": additionalData},
                    handler)
    }

    function acceptGameInvite(user, room, handler) {
        sendMessage(user, "invite_response", {"room": room}, handler)
    }

    // Closes the invitations to the room; it goes to nobody in particular.
    function sendGameFinished(room, handler) {
        sendMessage([], "game_finished", {"room": room}, handler)
    }

    function sendTextMessage(users, text, handler) {
        sendMessage(users, "text", {"text": text}, handler)
    }

    function inbox(handler) {
        sendRequest({"action": "inbox", "callback": handler})
    }

    // All messages with one user, the sent ones included.
    function getMessagesWithUser(user, handler) {
        getMessages(user, undefined, handler)
    }

    // The invitations the user received.
    function getInvites(handler) {
        sendRequest({"action": "get_messages", "include_sent": false, "type": "invite", "callback": handler})
    }

    function getMessages(user, type, handler) {
        sendRequest({"action": "get_messages", "user": Logic.idText(user), "include_sent": true, "type": type,
                     "callback": handler})
    }

    // All messages from that user become read.
    function markMessagesRead(userId, handler) {
        sendRequest({"action": "mark_messages_read", "sender_id": Logic.idText(userId), "callback": handler})
    }

    // Scores and challenges. Parameters left undefined are not sent.

    function reportScore(score, leaderboard, challengeIdArray, sortOrder, data, useForFacebook) {
        sendRequest({"action": "submit_score", "key": leaderboard || defaultLeaderboardName, "value": score,
                     "sort_order": sortOrder, "data": data, "challenge_ids": challengeIdArray,
                     "use_for_facebook": useForFacebook})
    }

    function reportRelativeScore(score, leaderboard, challengeIdArray, data) {
        sendRequest({"action": "add_score", "key": leaderboard, "value": score, "data": data,
                     "challenge_ids": challengeIdArray})
    }

    function getUserScore(leaderboardArray, showFriendsOnly, timeLimit) {
        sendRequest({"action": "get_user_scores", "keys": leaderboardArray, "friends_only": showFriendsOnly,
                     "time_limit": timeLimit})
    }

    function getLeaderboardScores(leaderboard, showFriendsOnly, timeLimit, page, perPage, sortOrder) {
        sendRequest({"action": "get_scores", "key": leaderboard || defaultLeaderboardName,
                     "friends_only": showFriendsOnly, "time_limit": timeLimit, "page": page, "per_page": perPage,
                     "sort_order": sortOrder})
    }

    function getScoreHistory(leaderboard, page, perPage) {
        sendRequest({"action": "get_score_history", "key": leaderboard || defaultLeaderboardName, "page": page,
                     "per_page": perPage})
    }

    function getScoreboards(leaderboardArray) {
        sendRequest({"action": "get_scoreboards", "keys": leaderboardArray})
    }

    // Without a challenged user the challenge is public.
    function createChallenge(challengedId) {
        sendRequest({"action": "create_challenge", "challenged_id": challengedId})
    }

    function acceptChallenge(challengeId) {
        sendRequest({"action": "accept_challenge", "challenge_id": challengeId})
    }

    function getChallenges(state, excludeChallengerId, page, perPage) {
        sendRequest({"action": "get_challenges", "exclude_challenger_id": excludeChallengerId, "state": state,
                     "page": page, "per_page": perPage})
    }

    // filter: "as_challenger" or "as_challenged"; undefined for both.
    function getUserChallenges(filter, state, page, perPage) {
        sendRequest({"action": "get_user_challenges", "filter": filter, "state": state, "page": page,
                     "per_page": perPage})
    }
}
