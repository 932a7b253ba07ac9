import QtQuick
import QtTest
import Daxum
import "../../fixture"

// The social chat page in the view's stack: the conversation kept in the view's cache
// beyond the page, one get_messages per user across pages, the loading mark that a
// lost or old request no longer holds, Play, a page without a user, pushes, and the
// tap that takes the focus from the input.
AppTestCase {
    id: testCase
    name: "SocialChatPage"

    property var host
    property var view
    property var api
    // A guarded reference: it turns null when the page is deleted.
    property Item poppedPage

    Component {
        id: hostComponent

        SocialViewHost {}
    }

    Component {
        id: basePageComponent

        SocialPage {
            title: "Scores"
        }
    }

    Component {
        id: userComponent

        GameNetworkUser {}
    }

    function init() {
        // In the test's own window, which has the keyboard focus.
        host = createTemporaryObject(hostComponent, testCase)
        view = host.socialView
        api = host.gameNetwork.api
        view.push(basePageComponent)
    }

    function user(id, name) {
        return createTemporaryObject(userComponent, testCase, {"userId": id, "nickName": name || ""})
    }

    function requests() {
        return api.callsOf("getMessagesWithUser")
    }

    function lastRequestIndex() {
        return api.calls.lastIndexOf(requests()[requests().length - 1])
    }

    function message(id, type, data, sentByMe) {
        return {"id": id, "type": type, "status": "read", "sent_by_me": !!sentByMe, "timestamp": new Date().toISOString(),
                "user": {"id": 5, "name": "Sam"}, "data": data}
    }

    function reply(messages) {
        return {"status": "success", "data": {"messages": messages}}
    }

    function bubbles(page) {
        const column = findChild(page, "messages")
        return Array.from(column.children).filter(child => child.author !== undefined)
    }

    // The page, once it has come in: the stack takes no input while a page moves.
    function openChat(id) {
        view.pushChatPage(user(id, "Sam"))
        tryVerify(() => !view.transitioning)
        return view.currentPage
    }

    // With the page's own section rule, which must not need the deleted page.
    function test_a_reply_after_the_page_is_gone_fills_the_cache_for_the_next_page() {
        poppedPage = openChat(5)
        compare(requests().length, 1)
        compare(requests()[0].args[0], "5")
        const first = lastRequestIndex()
        view.pop()
        tryVerify(() => poppedPage === null, 5000, "the popped page is deleted")
        api.reply(first, reply([message(3, "text", {"text": "Hi there"})]))
        const cached = view.readCacheProperty("chat;5", "cachedMessages")
        compare(cached.map(entry => entry.text), ["Hi there"])
        verify(cached[0].time !== "", "the message has its section")
        compare(view.readCacheProperty("chat;5", "currentlyLoading"), undefined)
        const page = openChat(5)
        compare(bubbles(page).map(bubble => bubble.text), ["Hi there"])
    }

    function test_one_request_per_user_across_pages() {
        openChat(5)
        openChat(5)
        compare(requests().length, 1, "the second page waits for the first page's request")
        openChat(6)
        compare(requests().length, 2)
        compare(requests()[1].args[0], "6")
    }

    function test_the_loading_mark_ends_with_its_request_data() {
        return [
            {"tag": "dropped", "end": index => api.drop(index)},
            {"tag": "no connection", "end": index => api.fail(index)},
        ]
    }

    function test_the_loading_mark_ends_with_its_request(data) {
        const page = openChat(5)
        data.end(lastRequestIndex())
        verify(!view.isLoading)
        page.refreshMessages()
        compare(requests().length, 2)
    }

    function test_an_old_loading_mark_holds_nothing_data() {
        return [
            {"tag": "set 31 s ago", "age": 31000, "sent": 1},
            {"tag": "set 1 s ago", "age": 1000, "sent": 0},
        ]
    }

    function test_an_old_loading_mark_holds_nothing(data) {
        view.storeCacheProperty("chat;5", "currentlyLoading", Date.now() - data.age)
        openChat(5)
        compare(requests().length, data.sent)
    }

    function test_play_sends_the_room_and_refreshes() {
        const page = openChat(5)
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"actionPressed\" }", testCase)
        spy.target = page
        api.reply(lastRequestIndex(), reply([message(4, "invite", {"room": "room-7", "closed": false, "inviteText": "Play?"})]))
        const bubble = bubbles(page)[0]
        compare(bubble.actions[0].type, "play")
        mouseClick(bubble.actionButtons[0])
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "play")
        compare(spy.signalArguments[0][1], "room-7")
        compare(requests().length, 2)
    }

    // A game's own section rule, given to the page, makes the section lines of the listed and
    // of the pending messages; it is called with the chat's cache key and the view, also when
    // the reply comes after the page is gone.
    function test_a_games_section_rule_makes_the_sections() {
        const calls = []
        const sections = (utcDateStr, cacheKey, targetSocialView) => {
            calls.push({"key": cacheKey, "view": targetSocialView === view, "date": utcDateStr instanceof Date
                                                                                   || !isNaN(new Date(utcDateStr))})
            return {"time": "T" + calls.length, "date": "D" + calls.length}
        }
        view.pushChatPage(user(5, "Sam"), undefined, {"sectionDataFunction": sections})
        tryVerify(() => !view.transitioning)
        const page = view.currentPage
        api.reply(lastRequestIndex(), reply([message(4, "text", {"text": "B"}), message(3, "text", {"text": "A"})]))
        compare(bubbles(page).map(bubble => [bubble.text, bubble.time, bubble.date]), [["A", "T1", "D1"], ["B", "T2", "D2"]])
        page.sendMessage("C")
        compare(bubbles(page).map(bubble => [bubble.text, bubble.time, bubble.date])[2], ["C", "T3", "D3"])

        page.refreshMessages()
        const late = lastRequestIndex()
        view.pop()
        tryVerify(() => !view.transitioning)
        api.reply(late, reply([message(5, "text", {"text": "D"})]))
        compare(view.readCacheProperty("chat;5", "cachedMessages").map(entry => [entry.text, entry.time]), [["D", "T4"]])
        compare(calls.map(call => [call.key, call.view, call.date]), [0, 1, 2, 3].map(() => ["chat;5", true, true]))
    }

    function test_a_page_without_a_user_sends_nothing() {
        view.push(view.chatPage)
        const page = view.currentPage
        compare(page.title, "")
        compare(page.userId, "-1")
        page.refreshMessages()
        page.sendMessage("hello")
        compare(api.calls.length, 0)
    }

    // The picture stands centred in its bar button, inside the bar.
    function test_title_and_picture_of_the_user() {
        const page = openChat(5)
        compare(page.title, "Sam")
        const button = page.rightBarItem
        const picture = button.contentItem
        compare(picture.height, dp(30))
        const centre = picture.mapToItem(button, picture.width / 2, picture.height / 2)
        compare(Qt.point(Math.round(centre.x), Math.round(centre.y)),
                Qt.point(Math.round(button.width / 2), Math.round(button.height / 2)))
        const bar = view.navigationBar
        const corner = picture.mapToItem(bar, picture.width, picture.height)
        verify(corner.x <= bar.width && corner.y <= bar.height, corner + " outside the bar " + bar.width + "x" + bar.height)
    }

    function test_a_push_from_another_user_refreshes_the_conversation() {
        openChat(5)
        api.reply(lastRequestIndex(), reply([]))
        compare(view.readCacheProperty("chat;5", "lastValidMessageId"), -1)
        host.multiplayer.notificationReceived("Hi", {"sender": 7, "sender_name": "Kim"}, true)
        compare(requests().length, 2)
        compare(requests()[1].args[0], "5")
        compare(host.shownNotifications.length, 1)
    }

    function test_a_first_text_in_an_empty_conversation() {
        const page = openChat(5)
        api.reply(lastRequestIndex(), reply([]))
        page.sendMessage("hello")
        const sends = api.callsOf("sendTextMessage")
        compare(sends.length, 1)
        compare(sends[0].args[1], "hello")
        compare(bubbles(page).map(bubble => bubble.text), ["hello"])
    }

    // The newest message, an invitation, stands at the bottom of a conversation higher than 2000 px.
    function test_a_tap_on_the_list_takes_the_focus_and_still_presses_a_button() {
        const page = openChat(5)
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"actionPressed\" }", testCase)
        spy.target = page
        const many = [message(80, "invite", {"room": "room-9", "closed": false, "inviteText": "Play?"})]
        for (let id = 79; id > 0; --id)
            many.push(message(id, "text", {"text": "Line " + id}))
        api.reply(lastRequestIndex(), reply(many))
        const area = findChild(page, "focusReleaseArea")
        const flickable = area.parent.parent
        tryVerify(() => flickable.contentHeight > 2000, 5000, "a long conversation")
        compare(area.height, flickable.contentHeight)
        const input = findChild(page, "messageInput")
        verify(!area.enabled)
        input.forceActiveFocus()
        verify(input.activeFocus)
        verify(area.enabled)
        const invitation = bubbles(page)[bubbles(page).length - 1]
        tryVerify(() => flickable.contentY > 0)
        waitForRendering(page)
        mouseClick(invitation.actionButtons[0])
        verify(!input.activeFocus)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][1], "room-9")
    }
}
