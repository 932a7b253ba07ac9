import QtQuick
import Daxum
import "../multiplayer/view/PrettyDate.js" as PrettyDate
import "../multiplayer/view/ChatLogic.js" as ChatLogic
import "delegates"
import "pages"

// The social screens of a game as a navigation stack. It holds the page and row
// components, pushes its pages onto itself or onto another stack, keeps what its pages
// last loaded for as long as it lives, counts the game network's pending requests and
// decides whether a push notification goes to the notification bar or to the open chat.
NavigationStack {
    id: socialViewInstance

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : null
    property var multiplayerItem: gameNetworkItem && gameNetworkItem.multiplayerItem ? gameNetworkItem.multiplayerItem : null
    readonly property bool isLoading: _private.pendingRequests > 0

    property color tintColor: Theme.tintColor
    property color tintLightColor: Theme.tintLightColor
    property color tintUltraLightColor: Qt.lighter(tintLightColor, 1.2)
    property color bodyColor: "#484848"
    property color bodyLightColor: "#9a9a9a"
    property color separatorColor: "#f4f4f4"
    property bool higlightFriendPlayersWithColorEnabled: true
    property bool countryCodeEnabled: true
    property bool leaderboardProfileEnabled: true
    property bool leaderboardShowFriends: true
    property bool deleteAccountEnabled: true

    // A source of "" loads no font, so that a game naming its own font loads no file.
    property string headerFontSource: "../gnView/fonts/Dosis-Regular.ttf"
    property string headerFontName: headerFont && headerFont.status === FontLoader.Ready ? headerFont.name : ""
    property FontLoader headerFont: null
    property string bodyFontSource: "../gnView/fonts/Lato-Light.ttf"
    property string bodyFontName: bodyFont && bodyFont.status === FontLoader.Ready ? bodyFont.name : "Lato-Light"
    property FontLoader bodyFont: null
    property string iconFontSource: "../../../Daxum/resources/fa.ttf"
    property string iconFontName: iconFont && iconFont.status === FontLoader.Ready ? iconFont.name : "FontAwesome"
    property FontLoader iconFont: null

    // Extra content of every profile page, a SocialUserDelegate; none by default.
    property Component profileUserDelegate: null
    property Component leaderboardUserDelegate: Component {
        LeaderboardUserDelegate {
            socialViewItem: socialViewInstance
        }
    }
    property Component leaderboardPage: Component {
        SocialLeaderboardPage {
            socialViewItem: socialViewInstance
            handleScoreSelected: socialViewInstance.leaderboardProfileEnabled
            showFriends: socialViewInstance.leaderboardShowFriends
        }
    }
    property Component profilePage: Component {
        SocialProfilePage {
            socialViewItem: socialViewInstance
        }
    }
    property Component inboxUserDelegate: Component {
        InboxUserDelegate {
            socialViewItem: socialViewInstance
        }
    }
    property Component inboxPage: Component {
        SocialInboxPage {
            socialViewItem: socialViewInstance
        }
    }
    property Component newMessageUserDelegate: Component {
        UserSearchUserDelegate {
            socialViewItem: socialViewInstance
        }
    }
    property Component newMessagePage: Component {
        SocialUserSearchPage {
            id: newMessagePageInstance

            socialViewItem: socialViewInstance
            title: "New Message"
            onUserSelected: (gameNetworkUser, modelData) => _private.writeTo(newMessagePageInstance, gameNetworkUser, modelData)
        }
    }
    property Component chatPage: Component {
        SocialChatPage {
            id: chatPageInstance

            socialViewItem: socialViewInstance
            onCanHandlePushChanged: _private.trackChatPage(chatPageInstance)
            Component.onCompleted: {
                if (canHandlePush)
                    _private.visibleChatPage = chatPageInstance
            }
        }
    }

    // Map without prototype, so that no key is there before a page stores it.
    readonly property var viewDataCache: Object.create(null)

    // The signed-in user's profile; the page follows a change of that user.
    initialPage: profilePage
    anchors.fill: parent && parent.gameWindowAnchorItem ? parent.gameWindowAnchorItem : parent

    function getLeaderboardCacheKey(leaderboardName, timeFrame, friendsOnly) {
        return "leaderboard;" + leaderboardName + ";" + timeFrame + ";" + friendsOnly
    }

    function getChatCacheKey(userId) {
        return "chat;" + userId
    }

    function storeCacheProperty(cacheKey, propName, value) {
        if (!viewDataCache[cacheKey])
            viewDataCache[cacheKey] = Object.create(null)
        viewDataCache[cacheKey][propName] = value
    }

    // A stored false, 0, empty text or null reads as absent.
    function readCacheProperty(cacheKey, propName) {
        const entry = viewDataCache[cacheKey]
        return entry && entry[propName] ? entry[propName] : undefined
    }

    // utcDateStr: a service time stamp; returns its {time, date} texts as of now.
    function getPrettyDateAndTimeFromUtc(utcDateStr) {
        return PrettyDate.prettyDateAndTime(utcDateStr, new Date(), "SocialView")
    }

    // Whether the chat page on screen is the one with the notification's sender.
    function canHandlePush(data) {
        const page = _private.visibleChatPage
        return !!page && String(page.userId) === String(data.sender)
    }

    // Without a user the page shows the signed-in user, also after another one signs in.
    function pushProfilePage(user, navigationStack, properties) {
        const options = properties || Object.create(null)
        options.gameNetworkUser = user ? user : Qt.binding(() => gameNetworkItem.user)
        _private.pushOnto(navigationStack, profilePage, options)
    }

    function pushInboxPage(navigationStack, properties) {
        _private.pushOnto(navigationStack, inboxPage, properties || Object.create(null))
    }

    function pushNewMessagePage(navigationStack, properties) {
        _private.pushOnto(navigationStack, newMessagePage, properties || Object.create(null))
    }

    // timeFrame: hours back from now; empty, missing or 0 is all time.
    function pushLeaderboardPage(leaderboardName, timeFrame, navigationStack, properties) {
        const options = properties || Object.create(null)
        options.currentActiveLeaderboardName = leaderboardName ? leaderboardName : gameNetworkItem.defaultLeaderboardName
        options.timeFrame = timeFrame ? timeFrame : 0
        _private.pushOnto(navigationStack, leaderboardPage, options)
    }

    // user: a GameNetworkUser, the other side of the conversation.
    function pushChatPage(user, navigationStack, properties) {
        if (!user) {
            console.warn("No GameNetworkUser for chat page specified, please pass a user object as parameter for pushChatPage().")
            return
        }
        const options = properties || Object.create(null)
        options.gameNetworkUser = user
        _private.pushOnto(navigationStack, chatPage, options)
    }

    Connections {
        target: socialViewInstance.gameNetworkItem
        ignoreUnknownSignals: true

        function onUpdateLeaderboardData(leaderboardData, request) {
            const key = socialViewInstance.getLeaderboardCacheKey(request.key, request.time_limit, request.friends_only)
            socialViewInstance.viewDataCache[key] = leaderboardData
        }
    }

    // A request ends with a reply, with an error, or dropped without either.
    Connections {
        target: socialViewInstance.gameNetworkItem ? socialViewInstance.gameNetworkItem.api : null
        ignoreUnknownSignals: true

        function onRequestStarted() {
            _private.pendingRequests++
        }

        function onResponseFinished(request, response) {
            _private.requestEnded()
        }

        function onError(errorData) {
            _private.requestEnded()
            ChatLogic.requestEnded(_private.chatCache, errorData ? errorData.serverRequest : undefined)
        }

        function onRequestDropped(request) {
            _private.requestEnded()
            ChatLogic.requestEnded(_private.chatCache, request)
        }
    }

    Connections {
        target: socialViewInstance.multiplayerItem
        ignoreUnknownSignals: true

        function onNotificationReceived(message, additionalData, isActive) {
            const client = socialViewInstance.multiplayerItem
            if (!client.handleNotificationInternal || !client.notificationBar)
                return
            if (!socialViewInstance.canHandlePush(additionalData) || client.displayNotificationInActiveUser)
                client.notificationBar.display(message, additionalData, isActive)
        }
    }

    QtObject {
        id: _private

        property int pendingRequests: 0
        // The chat page that takes push notifications now, or none.
        property var visibleChatPage
        // The chats' per-user values in the cache, as the chat rules read and write them.
        readonly property var chatCache: ({
            "state": {
                "get": (userId, name) => socialViewInstance.readCacheProperty(socialViewInstance.getChatCacheKey(userId), name),
                "set": (userId, name, value) => socialViewInstance.storeCacheProperty(socialViewInstance.getChatCacheKey(userId), name, value)
            }
        })

        // The fonts are loaded as the view's parts complete, before the view itself completes
        // and pushes its first page, so that the page's texts are laid out once, in them.
        Component.onCompleted: {
            socialViewInstance.headerFont = loadFont(socialViewInstance.headerFontSource)
            socialViewInstance.bodyFont = loadFont(socialViewInstance.bodyFontSource)
            socialViewInstance.iconFont = loadFont(socialViewInstance.iconFontSource)
        }

        function requestEnded() {
            pendingRequests = Math.max(0, pendingRequests - 1)
        }

        // A user chosen on the new-message page: the signed-in user gets the own profile.
        function writeTo(searchPage, user, modelData) {
            if (user.userId === socialViewInstance.gameNetworkItem.user.userId)
                socialViewInstance.pushProfilePage(user, searchPage.navigationStack, {"friendStatus": modelData.friendStatus})
            else
                socialViewInstance.pushChatPage(user, searchPage.navigationStack)
        }

        function trackChatPage(page) {
            if (page.canHandlePush && visibleChatPage !== page)
                visibleChatPage = page
            else if (visibleChatPage === page)
                visibleChatPage = undefined
        }

        function pushOnto(stack, component, options) {
            (stack || socialViewInstance).push(component, options)
        }

        function loadFont(source) {
            return source !== "" ? fontFileComponent.createObject(socialViewInstance, {"source": Qt.resolvedUrl(source)}) : null
        }
    }

    Component {
        id: fontFileComponent

        FontLoader {}
    }
}
