import QtQuick
import Daxum 4.0
import Daxum.impl 4.0 as Internal
import "MipsoGameNetworkLogic.js" as Logic
import "OfflineHandler.js" as OfflineHandler
import "CountryHelper.js" as CountryHelper
import "ZMGNAPILogic.js" as ApiLogic
import "SocialConnection.js" as SocialConnection
import "AchievementHandler.js" as AchievementHandler
import "LevelHandler.js" as LevelHandler
import "FriendsLogic.js" as FriendsLogic
import "ScoresLogic.js" as ScoresLogic

// The game's entry point to the game network: signs the device in (an anonymous user
// per device, optionally upgraded to an e-mail sign-in), keeps the user, its request
// counter and the offline queue in a local store so that everything works offline,
// and hands every reply to the part that owns it. The session and social-network
// tokens are kept in the keychain, never in the store.
//
// Parts that handle more actions register a function (request, response) for the
// action's successful replies in responseHandlers.
Item {
    id: gn

    property alias api: api
    property alias user: localUser
    property alias userStorage: userStorage
    property alias settingsStorage: settingsStorage
    property alias offlineStore: offlineStore

    property alias gameId: api.gameId
    property alias secret: api.password
    property alias hostingUrl: api.hostingUrl
    property alias url: api.url
    property alias authenticated: api.authenticated
    property alias waitingForResponse: api.waitingForResponse
    property alias pauseRequests: api.pauseRequests
    property alias connectionError: api.connectionError
    property alias defaultLeaderboardName: api.defaultLeaderboardName
    property alias lastRequest: api.lastRequest
    property alias lastResponse: api.lastResponse
    property alias __encryptionDisabled: api.__encryptionDisabled

    property string flagUrl: hostingUrl.replace("api/", "") + "client/flags/v1/"
    property bool initialized: false
    property bool autoLogin: true
    property bool userInitiallyInSync: false
    property bool userScoresInitiallySynced: false
    property bool userAchievementsInitiallySynced: false
    property int errorReportingLevel: 0
    property bool clearAllUserDataAtStartup: false
    property bool clearOfflineSendingQueueAtStartup: false
    property bool autoLoadUserScoresAndAchievemenstWhenAuthenticated: true
    property bool initialLogin: true

    property var gameNetworkView
    property var profileView
    property var gameCenterItem
    property var multiplayerItem: typeof multiplayer !== "undefined" ? multiplayer : undefined
    property var facebookItem: typeof facebook !== "undefined" ? facebook : null

    property var userScores
    property var userAchievements
    property var achievements
    property var friends
    property var invites
    property var pageForRequestMetaData
    property var offlineSendingQueue: []
    // action → function(request, response), for successful replies.
    property var responseHandlers: ({})

    property alias userName: localUser.name
    property alias displayName: localUser.displayName
    property alias defaultUserName: localUser.defaultUserName
    property alias userCustomData: localUser.customData
    property alias userRanking: localUser.ranking
    property alias userBlocked: localUser.blocked
    property alias facebookId: localUser.facebookId
    property alias facebookToken: localUser.facebookToken
    property alias facebookTokenValid: localUser.facebookTokenValid

    // Social-network connection
    // A desktop platform is offered no social-network connection.
    property bool _desktopPlatform: System.desktopPlatform
    property bool facebookSupportedOnPlatform: false
    property bool autoLoginFacebook: true
    property bool askForWritePermissionsAtFacebookConnect: false
    property bool askForWritePermissionsAtScoreOrAchievementSubmit: true
    property bool askForWritePermissionsOnlyOnce: true
    property bool writePermissionDialogShownBefore: false
    property var grantedFacebookPermissions: []
    property bool grantedFacebookReadPermissions: false
    property bool grantedFacebookWritePermissions: false
    property bool facebookIdGotChanged: false
    property bool facebookConnectionSuccessful: facebookId !== ""
    property bool facebookWritePermissionsAllowed: facebookTokenValid
    property string facebookConnectionState: SocialConnection.connectionState(facebookId,
        grantedFacebookReadPermissions, grantedFacebookWritePermissions, facebookTokenValid)

    readonly property bool authenticationMethodEmail: localUser.authenticationMethods !== undefined
                                                      && localUser.getAuthenticationMethod("email") === true

    signal userAuthenticated()
    signal userIdChangedOrAboutToChange()
    signal clearAllStoragesLocally()
    signal clearAllStorages()
    signal synchAllStorages()
    signal disconnectFacebookUserSuccessfullyFinished()
    signal deleteFacebookDataSuccessfullyFinished()
    signal facebookSuccessfullyConnected()
    signal facebookSuccessfullyDisconnected()
    signal facebookConnectionError(var error)
    signal authenticateFailed(string message)
    signal authenticateFailedUserAlreadyExists(string message)
    signal authenticateFailedUserNotFound(string message)
    signal error(var errorData)

    MipsoGameNetworkAPI {
        id: api

        requestKeeper: ({"keep": request => OfflineHandler.keep(gn, request),
                         "isStored": request => OfflineHandler.isStored(gn, request),
                         "release": request => OfflineHandler.release(gn, request)})

        onTimestampChanged: {
            localUser.timestamp = timestamp
            gn.storeUserData()
        }
        onAuthenticatedChanged: {
            if (authenticated)
                gn.userGotAuthenticated()
            else
                gn.initialLogin = true
        }
        onConnectionErrorChanged: {
            if (!connectionError)
                gn.sendStoredOfflineRequests(currentlySendingRequest)
        }
        onWaitingForResponseChanged: {
            if (!waitingForResponse && gn.userScoresInitiallySynced && gn.userAchievementsInitiallySynced)
                gn.userInitiallyInSync = true
        }
        onResponseFinished: (request, response) => {
            d.countLoading(-1)
            Logic.handleServerResponse(gn, request, response)
        }
        onError: errorData => {
            d.countLoading(-1)
            OfflineHandler.handleConnectionError(gn, errorData, false)
            gn.error(errorData)
        }
        onRequestStarted: d.countLoading(1)
        onRequestDropped: d.countLoading(-1)
    }

    LocalUser {
        id: localUser
    }

    Storage {
        id: userStorage
        databaseName: "zmgn"
    }

    Storage {
        id: settingsStorage
        databaseName: "zmgn_settings"
    }

    // The offline queue, in the user store's database (which the local storage names
    // by the application's identifier and the store's name).
    Internal.GameNetworkOfflineQueue {
        id: offlineStore
        databaseName: (typeof system !== "undefined" && system ? system.getConfigValue("identifier") || "" : "")
                      + "-" + userStorage.databaseName
        onPendingWritesChanged: api.keptRequestsStored()
    }

    Connections {
        target: gn.facebookItem
        ignoreUnknownSignals: true

        function onSessionStateChanged() {
            SocialConnection.handleSessionStateChanged(gn)
        }

        function onGetGraphRequestFinished(graphPath, resultState, result) {
            SocialConnection.handleGraphRequestFinished(gn, graphPath, resultState, result)
        }

        function onPostGraphRequestFinished(graphPath, resultState, result) {
            SocialConnection.handlePostGraphRequestFinished(gn, graphPath, resultState, result)
        }
    }

    onFacebookIdChanged: facebookIdGotChanged = true

    Connections {
        target: Qt.application

        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive && gn.initialized && !gn.authenticated)
                gn.authenticateLocalPlayer()
        }
    }

    QtObject {
        id: d

        // Keychain names of the user's secret fields.
        readonly property var secretKeys: ({"authenticationToken": "zmgn_authenticationToken",
                                            "facebookToken": "zmgn_facebookToken"})
        property var writtenSecrets: ({})

        function countLoading(change) {
            // A request failed offline was never started: the counter stays at 0 or above.
            if (gn.gameNetworkView && gn.gameNetworkView.loadingCounter !== undefined)
                gn.gameNetworkView.loadingCounter = Math.max(0, gn.gameNetworkView.loadingCounter + change)
        }

        function storeSecret(field, value) {
            if (writtenSecrets[field] === value)
                return
            writtenSecrets[field] = value
            if (value)
                NativeUtils.setKeychainValue(secretKeys[field], value)
            else
                NativeUtils.clearKeychainValue(secretKeys[field])
        }

        function loadUser() {
            const stored = userStorage.getValue("userData")
            gn.initialLogin = stored === undefined
            if (stored === undefined)
                return
            for (const field in secretKeys) {
                stored[field] = NativeUtils.getKeychainValue(secretKeys[field])
                writtenSecrets[field] = stored[field]
            }
            localUser.setUserPropertiesFromMap(stored)
        }

        // Closes the social-network session and forgets its account id and token.
        function leaveSocialAccount() {
            if (gn.facebookItem && typeof gn.facebookItem.closeSession === "function")
                gn.facebookItem.closeSession()
            localUser.facebookId = ""
            localUser.facebookToken = ""
        }

        function requireEmailSignIn(warning) {
            if (gn.authenticationMethodEmail)
                return true
            console.debug(warning)
            return false
        }
    }

    Component.onCompleted: {
        if (clearAllUserDataAtStartup)
            clearAllUserData()
        if (clearOfflineSendingQueueAtStartup)
            clearOfflineSendingQueue()
        userScores = userStorage.getValue(ScoresLogic.storageKey)
        userAchievements = userStorage.getValue(AchievementHandler.storageKey)
        writePermissionDialogShownBefore = settingsStorage.getValue("writePermissionDialogShownBefore") === true
        d.loadUser()
        OfflineHandler.initializeAfterAppStart(gn)
        initialized = true
        if (autoLogin) {
            SocialConnection.openStoredSession(gn)
            authenticateLocalPlayer()
        }
    }

    function authenticateLocalPlayer(forcedLogin) {
        if (!gameId) {
            console.debug("DaxumGameNetwork: WARNING: no gameId is set. Create a game and get its id in your game network dashboard.")
            return
        }
        if (forcedLogin)
            localUser.authenticationToken = ""
        if (localUser.authenticationToken !== "" && localUser.userId !== 0) {
            // Signed in before on this device: the session goes on without a request.
            api.__authenticationToken = localUser.authenticationToken
            api.timestamp = localUser.timestamp
            if (!connectionError)
                api.authenticated = true
            return
        }
        api.authenticateLocalPlayer(localUser)
    }

    function userGotAuthenticated(forceUserScoresAndAchievementSync) {
        if (initialLogin || autoLoadUserScoresAndAchievemenstWhenAuthenticated || forceUserScoresAndAchievementSync) {
            api.sendRequest({"action": "get_user_scores"})
            if (achievements && achievements.length > 0)
                api.sendRequest({"action": "get_achievement_progress"})
            else
                userAchievementsInitiallySynced = true
        }
        sendStoredOfflineRequests()
        initialLogin = false
        userAuthenticated()
    }

    function sync() {
        if (authenticated)
            userGotAuthenticated(true)
        else
            authenticateLocalPlayer()
    }

    // probe: the request just answered after an outage, whose queued copy is not sent again.
    function sendStoredOfflineRequests(probe) {
        synchAllStorages()
        OfflineHandler.sendStoredRequests(gn, probe)
    }

    function storeUserData() {
        const map = localUser.getUserPropertyMap()
        for (const field in d.secretKeys) {
            d.storeSecret(field, map[field])
            delete map[field]
        }
        userStorage.setValue("userData", map)
    }

    function __clearUserData() {
        userInitiallyInSync = false
        friends = undefined
        invites = undefined
        userScores = undefined
        pageForRequestMetaData = undefined
        userAchievements = undefined
        userScoresInitiallySynced = false
        userAchievementsInitiallySynced = false
        ScoresLogic.clearLocalData(gn)
        if (gameNetworkView && typeof gameNetworkView.clearAllLeaderboards === "function")
            gameNetworkView.clearAllLeaderboards()
        userStorage.clearValue(ScoresLogic.storageKey)
        userStorage.clearValue(AchievementHandler.storageKey)
    }

    function clearAllUserData() {
        __clearUserData()
        userStorage.clearAll()
        for (const field in d.secretKeys)
            d.storeSecret(field, "")
        offlineSendingQueue = []
        offlineStore.clear()
        clearAllStoragesLocally()
    }

    function clearOfflineSendingQueue() {
        userStorage.clearValue(OfflineHandler.storageKey)
        offlineStore.clear()
    }

    function sendStoredRequests() {
        OfflineHandler.sendStoredRequests(gn)
    }

    // The device leaves its signed-in account and gets its own anonymous user back
    // (the reply is handled as a disconnect). The social-network connection builds on this.
    function __disconnectDevice(clearLocalData) {
        d.leaveSocialAccount()
        if (clearLocalData)
            clearAllStoragesLocally()
        api.disconnectDevice(localUser)
    }

    function connectEmailUser(email, password) {
        sendEmailSignIn("connectEmailUser", email, password, "")
    }

    function registerEmailUser(email, password) {
        sendEmailSignIn("registerEmailUser", email, password, "register")
    }

    function loginEmailUser(email, password) {
        sendEmailSignIn("loginEmailUser", email, password, "login")
    }

    function sendEmailSignIn(functionName, email, password, action) {
        if (facebookConnectionSuccessful) {
            console.debug("ERROR: ZMGN: " + functionName + " not possible because already connected with Facebook.")
            return
        }
        api.connectWithEmail(email, password, action)
    }

    function updateEmail(newEmail, callback) {
        if (!newEmail) {
            callback(false, 151, "Email address can't be blank")
            return
        }
        if (d.requireEmailSignIn("ZMGN: Error: Can't change e-mail address without a valid e-mail login"))
            api.updateEmail(newEmail, (request, response) => reportLoginChange(response, callback))
    }

    function updatePassword(oldPassword, newPassword, callback) {
        if (!oldPassword) {
            callback(false, 151, "Old password can't be blank")
            return
        }
        if (!newPassword) {
            callback(false, 151, "New password can't be blank")
            return
        }
        if (d.requireEmailSignIn("ZMGN: Error: Can't change password without a valid e-mail login"))
            api.updatePassword(oldPassword, newPassword, (request, response) => reportLoginChange(response, callback))
    }

    function reportLoginChange(response, callback) {
        if (typeof callback !== "function")
            return
        if (response.status === "success")
            callback(true)
        else
            callback(false, response.data ? response.data.code : undefined, response.data ? response.data.message : "")
    }

    function disconnectEmailUser() {
        if (authenticationMethodEmail)
            __disconnectDevice(true)
    }

    // Social-network connection

    function connectFacebookUser() {
        SocialConnection.connectFacebookUser(gn)
    }

    // clearLocalData missing or true: the cloud stores drop their local data too.
    function disconnectFacebookUser(clearLocalData, clearServerDataOfFacebookUser) {
        SocialConnection.disconnectFacebookUser(gn, clearLocalData, clearServerDataOfFacebookUser)
    }

    function deleteFacebookData() {
        api.deleteUserFacebookData(localUser)
    }

    // True when a permission dialog or a new connection was started.
    function showWritePermissionDialogIfNotGrantedYet(forceShow) {
        return SocialConnection.showWritePermissionDialogIfNotGrantedYet(gn, forceShow)
    }

    function loginWithFacebookCredentials(newFacebookId, newFacebookToken) {
        SocialConnection.loginWithFacebookCredentials(gn, newFacebookId, newFacebookToken)
    }

    function setWritePermissionDialogShownBefore(shown) {
        settingsStorage.setValue("writePermissionDialogShownBefore", shown)
        writePermissionDialogShownBefore = shown
    }

    // The social-network part of a user update from server data, and its end.
    function __applyFacebookServerData(userData) {
        SocialConnection.applyServerData(gn, userData)
    }

    function __finishFacebookUserUpdate(updateSource) {
        SocialConnection.finishUserUpdate(gn, updateSource)
    }

    function deleteUser() {
        d.leaveSocialAccount()
        clearAllStoragesLocally()
        api.deleteUser(localUser)
    }

    function showProfileView() {
        if (gameNetworkView)
            gameNetworkView.show("profile")
        else if (profileView)
            profileView.visible = true
        else
            console.debug("ERROR: ZMGN: showProfileView called without a gameNetworkView or profileView")
    }

    function showServerErrorBox(response) {
        const data = response && response.data ? response.data : {}
        NativeUtils.displayMessageBox(qsTr("GameNetwork Error"),
                                      qsTr("An error occurred while connecting to the GameNetwork Server.")
                                      + "\n\nError Code: " + data.code + "\nError Message: " + data.message)
    }

    function showConnectionErrorBox() {
        NativeUtils.displayMessageBox(qsTr("Connection Error"),
                                      qsTr("Could not connect to the internet. The services of Daxum Game Network will be available again when you have internet access."))
    }

    // JSON text for debug lines, with passwords and tokens shown as "***".
    function redactedText(value) {
        return ApiLogic.redactedText(value)
    }

    function __parseString(value) {
        return typeof value === "string" ? value : ""
    }

    function __parseInt(value) {
        return typeof value === "number" ? value : 0
    }

    // Scores, leaderboards and challenges

    // Leaderboard of reports without a name and of the two properties below.
    property string currentActiveLeaderboard: defaultLeaderboardName
    property int userHighscoreForCurrentActiveLeaderboard: userHighscoreForLeaderboard(undefined, true)
    property int userPositionForCurrentActiveLeaderboard: userPositionForLeaderboard()
    // The game's leaderboards, from the last "get_scoreboards" reply.
    property var leaderboards
    property var leaderboardView: gameNetworkView && gameNetworkView.leaderboardView
                                  ? gameNetworkView.leaderboardView : undefined
    // Page size of the paged lists (leaderboards, user search) and the step by which "load more" grows them.
    property int defaultPerPageCount: 30
    property var lastCreatedChallengeData
    property var lastQueriedUserChallengeList
    property var lastQueriedPublicChallengeList
    property var openChallenges
    property var pendingChallengesOfFriends
    property var challengeHistory
    property var challengeView: gameNetworkView && gameNetworkView.challengeView
                                ? gameNetworkView.challengeView : undefined

    // At once on the device, also offline.
    signal newHighscore(string leaderboard, real highscore)
    signal newHighscoreAfterServerApproval(string leaderboard, real highscore, real highscoreChange, int pos,
                                           int posChange)
    signal userScoreInSync(string leaderboard, real score)
    signal updateLeaderboardData(var leaderboardData, var request)
    signal challengeCreated(var challengeData)
    signal challengeWithScoreSubmitted(var challengeData)
    signal challengeAccepted(var challengeData)
    signal challengeCompleted(var challengeData)

    QtObject {
        Component.onCompleted: ScoresLogic.registerResponseHandlers(gn)
    }

    // An empty leaderboard means currentActiveLeaderboard; one that is not a text (a level
    // id) is reported under its JSON text.
    function reportScore(score, leaderboard, challengeIdArray, sortOrder, data, useForFacebook) {
        ScoresLogic.reportScore(gn, score, leaderboard, challengeIdArray, sortOrder, data, useForFacebook)
    }

    // The score is added to the player's value; without a local value it counts from 0.
    function reportRelativeScore(score, leaderboard, challengeIdArray, data) {
        ScoresLogic.reportRelativeScore(gn, score, leaderboard, challengeIdArray, data)
    }

    function userHighscoreForLeaderboard(leaderboard, returnHighscoreAsInteger) {
        return ScoresLogic.userHighscoreForLeaderboard(gn, leaderboard, returnHighscoreAsInteger)
    }

    // 1-based rank, -1 when there is none.
    function userPositionForLeaderboard(leaderboard) {
        return ScoresLogic.userPositionForLeaderboard(gn, leaderboard)
    }

    function userTotalPlayersForLeaderboard(leaderboard) {
        return ScoresLogic.userTotalPlayersForLeaderboard(gn, leaderboard)
    }

    // All leaderboards when the array is absent.
    function reloadLeaderboards(leaderboardArray) {
        api.getScoreboards(leaderboardArray)
    }

    // timeLimit in hours: 24 (day), 168 (week), absent or 0 for all time.
    function getLeaderboardScores(leaderboard, timeLimit, friendsOnly) {
        ScoresLogic.getLeaderboardScores(gn, leaderboard, timeLimit, friendsOnly)
    }

    // The next portion of a list: request {action "get_scores", leaderboard, friendsOnly, timeLimit}
    // or {action "search_user", query}.
    function loadMore(request) {
        if (request && request.action === "get_scores")
            ScoresLogic.loadMoreScores(gn, request)
        else if (request && request.action === FriendsLogic.searchAction)
            FriendsLogic.loadMoreSearchResults(gn, request)
        else
            console.debug("ERROR: ZMGN: loadMore does not know the request:", JSON.stringify(request))
    }

    // timeFrame: "alltime", "week" or "day".
    function showLeaderboard(leaderboard, timeFrame, showImmediately) {
        ScoresLogic.showLeaderboard(gn, leaderboard, timeFrame, showImmediately)
    }

    // Without a friend id the challenge is public.
    function createChallenge(toChallengeFriendId) {
        api.createChallenge(toChallengeFriendId)
    }

    function acceptChallenge(challengeId) {
        api.acceptChallenge(challengeId)
    }

    function showOpenChallengesForLoggedInUser() {
        ScoresLogic.showChallenges(gn, "as_challenged", "pending")
    }

    function showPendingChallengesOfFriends() {
        ScoresLogic.showChallenges(gn, "as_challenger", "pending")
    }

    function showChallengeHistory() {
        ScoresLogic.showChallenges(gn, undefined, "completed")
    }

    function showChallengeView() {
        if (gameNetworkView)
            gameNetworkView.show("challenge")
        else if (challengeView)
            challengeView.visible = true
        else
            console.debug("ERROR: ZMGN: showChallengeView called without a gameNetworkView or challengeView")
    }

    // Users

    function updateUserName(newUserName) {
        if (!newUserName)
            return false
        if (!Logic.isValidUserName(gn, newUserName)) {
            console.debug("ZMGN: invalid username:", newUserName)
            return false
        }
        localUser.nickName = newUserName
        api.updateUser(localUser)
        return true
    }

    function updateUserRanking(newUserRanking) {
        if (!newUserRanking)
            return false
        localUser.ranking = newUserRanking
        api.updateUser(localUser)
        return true
    }

    function updateUserCustomData(newUserData) {
        if (!newUserData)
            return false
        localUser.customData = newUserData
        api.updateUser(localUser)
        return true
    }

    function updateUserCountryCode(code) {
        updateUserLocale(Logic.localeForCountryCode(localUser.locale, code))
    }

    function updateUserLocale(newUserLocale) {
        localUser.updateLocale(newUserLocale)
        api.updateUser(localUser)
    }

    function updateUserImage(fileUrl, callback) {
        if (!FileUtils.existsFileFromUrl(fileUrl)) {
            console.debug("Error: File at location", fileUrl, "does not exist.")
            callback(false)
            return
        }
        api.uploadImage(fileUrl, (request, response) => {
            const pictureId = Logic.pictureId(response)
            if (pictureId > 0) {
                api.updateUserImage(pictureId)
                callback(true)
            } else {
                console.debug("Error while saving new profile image:", JSON.stringify(response))
                callback(false)
            }
        })
    }

    function resetUserImage(callback) {
        api.updateUserImage(null)
        callback(true)
    }

    function fetchUserDetails(userItem) {
        if (!userItem || userItem.userId <= 0)
            return
        const userId = userItem.userId
        // A slot's user may change before the reply comes: a late reply is not applied to another user.
        api.getUsers([userId], (request, response) => {
            const users = Logic.usersOf(response)
            if (users && users.length > 0 && userItem.userId === userId)
                userItem.setFromMap(users[0])
        })
    }

    function getUsers(userIds, callback) {
        api.getUsers(userIds, (request, response) => callback(Logic.usersOf(response)))
    }

    // Callback (success, publicUrl); a missing file calls back (false, null) without a request.
    function uploadImage(fileUrl, callback) {
        if (!fileUrl || !FileUtils.existsFileFromUrl(fileUrl)) {
            console.debug("Error: File at location", fileUrl, "does not exist.")
            callback(false, null)
            return
        }
        api.uploadImage(fileUrl, (request, response) => {
            const data = Logic.uploadReplyData(response)
            const publicUrl = data && data.url ? hostingUrl.replace("/api/", "") + data.url : ""
            callback(publicUrl !== "", publicUrl)
        })
    }

    function getUrlForPackageKey(key) {
        return api.getUrlForPackageKey(key)
    }

    // Achievements: counted on the device first (also offline), then confirmed by the server.

    property var achievementView: gameNetworkView && gameNetworkView.achievementView
                                  ? gameNetworkView.achievementView : undefined

    // At once on the device, also offline.
    signal achievementUnlocked(string key)
    // The server confirmed that this very increment unlocked it.
    signal achievementUnlockedAfterServerApproval(string key)

    QtObject {
        Component.onCompleted: AchievementHandler.registerResponseHandlers(gn)
    }

    // amount: 1 when missing or 0.
    function incrementAchievement(key, amount, bannerVisible) {
        AchievementHandler.increment(gn, key, amount, bannerVisible)
    }

    function unlockAchievement(key, bannerVisible) {
        AchievementHandler.unlock(gn, key, bannerVisible)
    }

    function getAchievementFromKey(key) {
        return AchievementHandler.achievementFromKey(gn, key)
    }

    function showAchievements() {
        AchievementHandler.showAchievements(gn)
    }

    // Shared levels: the last level and the last lists, each result announced by a signal.

    property var allLevels
    property var userLevels
    property var userBestLevels
    property int currentLevelId: 0
    property string currentLevelName
    // The level's data parsed as JSON, or its text when it does not parse.
    property var currentLevelData
    property var currentLevelDataVerbose

    signal levelSaved(int levelId)
    signal levelLoaded(int levelId)
    signal levelsLoaded()
    signal userLevelsLoaded()
    signal userBestLevelsLoaded()
    signal levelDeleted(int levelId)
    signal levelPlayed(int levelId)
    signal levelDownloaded(int levelId)
    signal levelRated(int levelId)

    QtObject {
        Component.onCompleted: LevelHandler.registerResponseHandlers(gn)
    }

    // params: levelId (absent: a new level), name, description, data, fields, pictureId.
    function saveLevel(params) {
        api.saveLevel(params)
    }

    // params: page, perPage, order, fields, timeLimit; missing ones take the server's defaults.
    function getLevels(params) {
        api.getLevels(params)
    }

    // params: as for getLevels, plus filters.
    function getUserLevels(params) {
        api.getUserLevels(params)
    }

    function getUserBestLevels(params) {
        api.getUserBestLevels(params)
    }

    function getLevel(levelId) {
        if (LevelHandler.levelSelected("getLevel", levelId))
            api.getLevel(levelId)
    }

    function playLevel(levelId) {
        if (LevelHandler.levelSelected("playLevel", levelId))
            api.playLevel(levelId)
    }

    function downloadLevel(levelId) {
        if (LevelHandler.levelSelected("downloadLevel", levelId))
            api.downloadLevel(levelId)
    }

    function rateLevel(params) {
        if (LevelHandler.levelSelected("rateLevel", params ? params.levelId : 0))
            api.rateLevel(params)
    }

    function deleteLevel(levelId) {
        if (LevelHandler.levelSelected("deleteLevel", levelId))
            api.deleteLevel(levelId)
    }

    function isValidUserInput(inputString) {
        return Logic.isValidUserInput(inputString)
    }

    function isUserNameSet(userName) {
        return Logic.isUserNameSet(userName)
    }

    function getDisplayNameFromUserName(userName, userObject) {
        return Logic.getDisplayNameFromUserName(gn, userName, userObject)
    }

    // Countries

    function getCountriesArray() {
        return CountryHelper.getCountriesArray()
    }

    function getCountriesArrayForComboBox() {
        return CountryHelper.getCountriesArrayForComboBox()
    }

    function getCountryCodeFromLocale(locale) {
        return CountryHelper.getCountryCodeFromLocale(locale)
    }

    function getCountryNameFromLocale(locale) {
        return CountryHelper.getCountryNameFromCountryCode(getCountryCodeFromLocale(locale))
    }

    function getFlagUrlFromLocale(locale) {
        return CountryHelper.getFlagUrlFromCountryCode(getCountryCodeFromLocale(locale), flagUrl)
    }

    // Friends, messages and user search

    // Users found by the current search, growing page by page.
    property var userSearchResult
    // Conversations of the last inbox reply, newest first.
    property var inboxEntries
    property var friendsView: gameNetworkView && gameNetworkView.friendsView !== undefined
                              ? gameNetworkView.friendsView : undefined

    QtObject {
        Component.onCompleted: FriendsLogic.registerResponseHandlers(gn)
    }

    function showFriendList() {
        FriendsLogic.showFriendList(gn)
    }

    // Calls back (success); an invalid id calls back false without a request.
    function sendFriendRequest(userId, text, callback) {
        FriendsLogic.sendFriendRequest(gn, userId, text, callback)
    }

    // Accepts that user's friend request; calls back (success).
    function sendFriendResponse(userId, callback) {
        FriendsLogic.sendFriendResponse(gn, userId, callback)
    }

    function removeFriend(userId, callback) {
        FriendsLogic.removeFriend(gn, userId, callback)
    }

    function searchUser(query) {
        FriendsLogic.searchUser(gn, query)
    }

    function sortUserListByStatusAndName(userList) {
        FriendsLogic.sortUserListByStatusAndName(userList)
    }
}
