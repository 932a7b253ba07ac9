import QtQuick
import QtTest
import Daxum
import "../../fixture"
import "../../fixture/gamenetwork"

// The social view's core: the profile it opens on, what it caches, its push functions,
// its count of pending requests, and which push notifications it leaves to the open chat
// page.
AppTestCase {
    id: testCase
    name: "SocialView"

    Component {
        id: hostComponent

        SocialViewHost {}
    }

    // Stands for the leaderboard page: it keeps what the view pushes it with.
    Component {
        id: leaderboardPageComponent

        SocialPage {
            property string currentActiveLeaderboardName
            property var timeFrame
        }
    }

    Component {
        id: viewComponent

        SocialView {}
    }

    // Stands for the profile, inbox and new-message pages.
    Component {
        id: userPageComponent

        SocialPage {
            property var gameNetworkUser
        }
    }

    // A game's own profile page, which the view opens on.
    Component {
        id: customViewComponent

        SocialView {
            profilePage: Component {
                SocialPage {
                    title: "Own profile"
                }
            }
        }
    }

    // Its first page keeps the view's font names as they were when the page was made.
    Component {
        id: fontRecordingViewComponent

        SocialView {
            id: fontRecordingView

            profilePage: Component {
                SocialPage {
                    property var fontsWhenMade

                    Component.onCompleted: fontsWhenMade = [fontRecordingView.headerFontName,
                                                            fontRecordingView.bodyFontName, fontRecordingView.iconFontName]
                }
            }
        }
    }

    // A game's content for every profile page.
    Component {
        id: profileRowComponent

        SocialUserDelegate {
            objectName: "extraProfileContent"
            height: 20
        }
    }

    Component {
        id: stackComponent

        NavigationStack {}
    }

    Component {
        id: gameNetworkComponent

        FakeGameNetwork {}
    }

    Component {
        id: userComponent

        GameNetworkUser {}
    }

    function createHost() {
        return createTemporaryObject(hostComponent, app.contentItem)
    }

    function user(id) {
        return createTemporaryObject(userComponent, testCase, {"userId": id})
    }

    function test_opens_on_the_signed_in_users_profile_and_follows_a_change_of_that_user() {
        const host = createHost()
        const view = host.socialView
        compare(view.depth, 1)
        const profile = view.currentPage
        compare(profile.title, "User Profile")
        compare(profile.socialViewItem, view)
        compare(profile.gameNetworkUser, host.gameNetwork.user)
        verify(profile.isLocalUser)
        const otherClient = createTemporaryObject(gameNetworkComponent, testCase)
        view.gameNetworkItem = otherClient
        compare(view.currentPage, profile)
        compare(profile.gameNetworkUser, otherClient.user)
    }

    function test_replaced_profile_components() {
        const host = createHost()
        const customView = createTemporaryObject(customViewComponent, host)
        compare(customView.depth, 1)
        compare(customView.currentPage.title, "Own profile")
        const view = host.socialView
        view.profileUserDelegate = profileRowComponent
        view.pushProfilePage(user(8))
        compare(view.currentPage.gameNetworkUser.userId, 8)
        const extra = findChild(view.currentPage, "extraProfileContent")
        verify(extra, "the profile page shows the view's profile row")
        compare(extra.gameNetworkUser.userId, 8)
    }

    // Made after the fonts were loaded, its texts are laid out once, in the view's fonts.
    function test_the_first_page_is_made_in_the_loaded_fonts() {
        const view = createTemporaryObject(fontRecordingViewComponent, createHost())
        compare(view.depth, 1)
        verify(view.headerFontName !== "", "the header font is loaded")
        compare(view.currentPage.fontsWhenMade, [view.headerFontName, view.bodyFontName, view.iconFontName])
    }

    function test_a_scores_reply_is_cached_by_leaderboard_time_frame_and_friends() {
        const host = createHost()
        const request = {"action": "get_scores", "key": "defaultLeaderboard", "friends_only": true, "time_limit": 24,
                         "page": 1, "per_page": 30}
        const first = {"scores": [{"pos": 0, "value": "10"}]}
        const second = {"scores": [{"pos": 0, "value": "12"}]}
        host.gameNetwork.updateLeaderboardData(first, request)
        compare(host.socialView.viewDataCache["leaderboard;defaultLeaderboard;24;true"], first)
        host.gameNetwork.updateLeaderboardData(second, request)
        compare(host.socialView.viewDataCache["leaderboard;defaultLeaderboard;24;true"], second)
        compare(host.socialView.getLeaderboardCacheKey("defaultLeaderboard", 24, true),
                "leaderboard;defaultLeaderboard;24;true")
        compare(Object.keys(host.socialView.viewDataCache), ["leaderboard;defaultLeaderboard;24;true"])
    }

    function test_cache_properties_data() {
        return [
            {"tag": "false", "value": false, "read": undefined},
            {"tag": "zero", "value": 0, "read": undefined},
            {"tag": "empty text", "value": "", "read": undefined},
            {"tag": "null", "value": null, "read": undefined},
            {"tag": "array", "value": [{"id": 1}], "read": [{"id": 1}]},
            {"tag": "number", "value": 17, "read": 17},
        ]
    }

    function test_cache_properties(data) {
        const view = createHost().socialView
        const key = view.getChatCacheKey(5)
        compare(key, "chat;5")
        compare(view.readCacheProperty(key, "currentlyLoading"), undefined)
        view.storeCacheProperty(key, "currentlyLoading", data.value)
        compare(view.readCacheProperty(key, "currentlyLoading"), data.read)
        compare(view.readCacheProperty("chat;6", "currentlyLoading"), undefined)
    }

    function test_a_chat_page_needs_a_user() {
        const view = createHost().socialView
        ignoreWarning("No GameNetworkUser for chat page specified, please pass a user object as parameter for pushChatPage().")
        view.pushChatPage()
        compare(view.depth, 1)
        view.pushChatPage(user(42))
        compare(view.depth, 2)
        compare(view.currentPage.userId, "42")
        compare(view.currentPage.socialViewItem, view)
    }

    function test_leaderboard_page_defaults_data() {
        return [
            {"tag": "no arguments", "args": [], "name": "defaultLeaderboard", "timeFrame": 0},
            {"tag": "empty texts", "args": ["", ""], "name": "defaultLeaderboard", "timeFrame": 0},
            {"tag": "zero", "args": [undefined, 0], "name": "defaultLeaderboard", "timeFrame": 0},
            {"tag": "given", "args": ["weekly", 168], "name": "weekly", "timeFrame": 168},
        ]
    }

    function test_leaderboard_page_defaults(data) {
        const view = createHost().socialView
        view.leaderboardPage = leaderboardPageComponent
        view.pushLeaderboardPage.apply(view, data.args)
        compare(view.depth, 2)
        compare(view.currentPage.currentActiveLeaderboardName, data.name)
        compare(view.currentPage.timeFrame, data.timeFrame)
    }

    function test_pages_go_onto_the_given_stack_with_the_given_properties() {
        const view = createHost().socialView
        view.leaderboardPage = leaderboardPageComponent
        const otherStack = createTemporaryObject(stackComponent, app.contentItem)
        view.pushLeaderboardPage("weekly", 168, otherStack, {"title": "Best of the week"})
        compare(view.depth, 1)
        compare(otherStack.depth, 1)
        compare(otherStack.currentPage.title, "Best of the week")
        compare(otherStack.currentPage.currentActiveLeaderboardName, "weekly")
        view.pushChatPage(user(7), otherStack)
        compare(otherStack.depth, 2)
        compare(otherStack.currentPage.userId, "7")
    }

    function test_a_profile_without_a_user_follows_the_signed_in_user() {
        const host = createHost()
        const view = host.socialView
        view.profilePage = userPageComponent
        view.pushProfilePage()
        compare(view.currentPage.gameNetworkUser, host.gameNetwork.user)
        const other = user(8)
        view.pushProfilePage(other, undefined, {"title": "Kim"})
        compare(view.currentPage.gameNetworkUser, other)
        compare(view.currentPage.title, "Kim")
        view.pop()
        const otherClient = createTemporaryObject(gameNetworkComponent, testCase)
        view.gameNetworkItem = otherClient
        compare(view.currentPage.gameNetworkUser, otherClient.user)
    }

    function test_inbox_and_new_message_pages_data() {
        return [
            {"tag": "inbox", "component": "inboxPage", "push": "pushInboxPage"},
            {"tag": "new message", "component": "newMessagePage", "push": "pushNewMessagePage"},
        ]
    }

    function test_inbox_and_new_message_pages(data) {
        const view = createHost().socialView
        view[data.component] = userPageComponent
        const otherStack = createTemporaryObject(stackComponent, app.contentItem)
        view[data.push](otherStack, {"title": data.tag})
        compare(otherStack.depth, 1)
        compare(otherStack.currentPage.title, data.tag)
        view[data.push]()
        compare(view.depth, 2)
    }

    function test_loading_while_requests_are_pending() {
        const host = createHost()
        const api = host.gameNetwork.api
        const view = host.socialView
        verify(!view.isLoading)
        api.responseFinished({}, {})
        api.error({})
        verify(!view.isLoading, "no request pending: the count stays at 0")
        api.requestStarted()
        api.requestStarted()
        verify(view.isLoading)
        api.responseFinished({}, {})
        verify(view.isLoading)
        api.error({})
        verify(!view.isLoading)
    }

    function test_a_dropped_request_ends_the_loading() {
        const host = createHost()
        host.gameNetwork.api.getMessagesWithUser(5)
        verify(host.socialView.isLoading)
        host.gameNetwork.api.drop(0)
        verify(!host.socialView.isLoading)
    }

    function test_push_routing_data() {
        return [
            {"tag": "sender of the open chat", "sender": 42, "shown": false},
            {"tag": "sender of the open chat as text", "sender": "42", "shown": false},
            {"tag": "another sender", "sender": 7, "shown": true},
            {"tag": "open chat, shown anyway", "sender": 42, "inActiveUser": true, "shown": true},
            {"tag": "another sender, shown anyway", "sender": 7, "inActiveUser": true, "shown": true},
            {"tag": "no bar", "sender": 7, "noBar": true, "shown": false},
            {"tag": "handled by the game", "sender": 7, "notInternal": true, "shown": false},
        ]
    }

    function test_push_routing(data) {
        const host = createHost()
        host.socialView.pushChatPage(user(42))
        host.multiplayer.displayNotificationInActiveUser = !!data.inActiveUser
        host.multiplayer.handleNotificationInternal = !data.notInternal
        if (data.noBar)
            host.multiplayer.notificationBar = null
        const additionalData = {"sender": data.sender, "sender_name": "Sam", "title": "Hi", "type": "text"}
        host.multiplayer.notificationReceived("Hi", additionalData, true)
        compare(host.shownNotifications.length, data.shown ? 1 : 0)
        if (data.shown)
            compare(host.shownNotifications[0], {"message": "Hi", "additionalData": additionalData, "isActive": true})
    }

    function test_the_chat_page_takes_pushes_only_while_it_is_on_top() {
        const host = createHost()
        const view = host.socialView
        view.leaderboardPage = leaderboardPageComponent
        view.pushLeaderboardPage()
        view.pushChatPage(user(42))
        verify(view.canHandlePush({"sender": "42"}))
        view.pushLeaderboardPage()
        verify(!view.canHandlePush({"sender": "42"}), "covered by another page")
        view.pop()
        verify(view.canHandlePush({"sender": "42"}), "on top again")
        view.pushChatPage(user(9))
        verify(view.canHandlePush({"sender": 9}))
        verify(!view.canHandlePush({"sender": 42}))
        view.pop()
        verify(view.canHandlePush({"sender": 42}))
        view.pop()
        verify(!view.canHandlePush({"sender": 42}), "popped")
        host.multiplayer.notificationReceived("Hi", {"sender": 42}, true)
        compare(host.shownNotifications.length, 1)
    }

    function test_date_texts_in_the_views_own_catalogue_context() {
        const view = createHost().socialView
        const now = new Date()
        const yesterday = new Date(now.getTime() - 24 * 3600 * 1000)
        translation.selectLanguage("de_DE")
        const texts = [view.getPrettyDateAndTimeFromUtc(now.toISOString()).date,
                       view.getPrettyDateAndTimeFromUtc(yesterday.toISOString()).date]
        translation.selectLanguage("en_EN")
        compare(texts, ["Heute", "Gestern"])
        compare(view.getPrettyDateAndTimeFromUtc("no date"), {"time": "", "date": ""})
    }

    function test_fonts_data() {
        return [
            {"tag": "default files", "sources": {}, "header": "Dosis", "body": "Lato", "icon": "FontAwesome"},
            {"tag": "no files", "sources": {"headerFontSource": "", "bodyFontSource": "", "iconFontSource": ""},
             "header": "", "body": "Lato-Light", "icon": "FontAwesome", "none": true},
        ]
    }

    function test_fonts(data) {
        const view = createTemporaryObject(viewComponent, app.contentItem, data.sources)
        if (data.none) {
            compare(view.headerFont, null)
            compare(view.bodyFont, null)
            compare(view.iconFont, null)
        } else {
            tryVerify(() => view.headerFont.status === FontLoader.Ready && view.bodyFont.status === FontLoader.Ready
                      && view.iconFont.status === FontLoader.Ready)
        }
        verify(data.header === "" ? view.headerFontName === "" : view.headerFontName.indexOf(data.header) === 0,
               "header font: " + view.headerFontName)
        verify(view.bodyFontName.indexOf(data.body) === 0, "body font: " + view.bodyFontName)
        verify(view.iconFontName.indexOf(data.icon) === 0, "icon font: " + view.iconFontName)
    }
}
