import QtQuick
import QtTest
import Daxum
import "../../fixture"

// The social inbox page in a stack: when it asks for the inbox (pushed, returned to,
// a push notification while shown or covered), where the plus button and a row take
// the user, and a reply after the page is gone.
AppTestCase {
    id: testCase
    name: "SocialInboxPage"

    property var host
    property var view
    property var api

    Component {
        id: hostComponent

        SocialViewHost {}
    }

    // Stands for the new-message page: it has no refresh of its own.
    Component {
        id: newMessagePageComponent

        SocialPage {
            title: "New Message"
        }
    }

    Component {
        id: stackComponent

        NavigationStack {}
    }

    Component {
        id: userComponent

        GameNetworkUser {}
    }

    function init() {
        failOnWarning(/TypeError|ReferenceError|Unable to assign/)
        host = createTemporaryObject(hostComponent, testCase)
        view = host.socialView
        api = host.gameNetwork.api
        view.newMessagePage = newMessagePageComponent
    }

    function inboxRequests() {
        return api.callsOf("inbox").length
    }

    // Waits until the stack has settled and the timers have had their first turn.
    function settle(stack) {
        tryVerify(() => !stack.transitioning)
        wait(50)
    }

    function openInbox(stack) {
        view.pushInboxPage(stack)
        settle(stack || view)
        return (stack || view).currentPage
    }

    function conversation(id, name) {
        return {"user": {"id": id, "name": name}, "unread_count": 0,
                "last_message": {"id": 1, "type": "text", "status": "read", "timestamp": new Date().toISOString(),
                                 "data": {"text": "See you"}}}
    }

    function rows(page) {
        const list = findChild(page, "conversations")
        waitForItemPolished(list.contentItem)
        return Array.from(list.contentItem.children).filter(child => child.prettyDateTime !== undefined)
    }

    // The page's own refresh and the first tick of the desktop timer come together.
    function test_pushing_asks_once_also_on_a_desktop() {
        verify(system.desktopPlatform)
        const before = inboxRequests()
        openInbox()
        compare(inboxRequests() - before, 1)
    }

    function test_returning_asks_once_and_a_push_while_covered_asks_nothing() {
        const page = openInbox()
        api.reply(api.calls.length - 1, {"status": "success", "data": []})
        view.pushChatPage(createTemporaryObject(userComponent, testCase, {"userId": 5}))
        settle(view)
        const whileCovered = inboxRequests()
        host.multiplayer.notificationReceived("Hi", {"sender": "5"}, true)
        compare(inboxRequests(), whileCovered, "covered by the chat: no inbox request")
        view.pop()
        settle(view)
        compare(view.currentPage, page)
        compare(inboxRequests(), whileCovered + 1)
        host.multiplayer.notificationReceived("Hi", {"sender": "6"}, true)
        compare(inboxRequests(), whileCovered + 2, "shown: a push refreshes the inbox")
    }

    function test_a_request_out_ends_with_its_reply_drop_or_error_data() {
        return [{"tag": "reply", "end": "reply"}, {"tag": "dropped", "end": "drop"}, {"tag": "connection error", "end": "fail"}]
    }

    // The count that holds the desktop timer back falls when the page's own request ends, however.
    function test_a_request_out_ends_with_its_reply_drop_or_error(data) {
        const timer = findChild(openInbox(), "refreshTimer")
        const request = api.calls.length - 1
        compare(timer.refreshesPending, 1)
        api.getInvites(() => {})
        api.drop(api.calls.length - 1)
        compare(timer.refreshesPending, 1, "another request's end ends none of the page's")
        if (data.end === "reply")
            api.reply(request, {"status": "success", "data": []})
        else
            api[data.end](request)
        compare(timer.refreshesPending, 0)
    }

    function test_the_plus_button_pushes_onto_the_page_stack_data() {
        return [{"tag": "the view", "foreign": false}, {"tag": "another stack", "foreign": true}]
    }

    function test_the_plus_button_pushes_onto_the_page_stack(data) {
        const stack = data.foreign ? createTemporaryObject(stackComponent, testCase, {"width": 480, "height": 800}) : view
        const viewDepth = view.depth
        const page = openInbox(stack)
        compare(page.rightBarItem.Accessible.name, "New Message", "what a screen reader calls the glyph button")
        mouseClick(page.rightBarItem)
        settle(stack)
        compare(stack.currentPage.title, "New Message")
        if (data.foreign)
            compare(view.depth, viewDepth, "the view's own stack is left alone")
    }

    function test_a_row_opens_the_chat_with_its_partner() {
        host.gameNetwork.inboxEntries = [conversation(42, "Ann"), conversation(7, "Bob")]
        const page = openInbox()
        const row = rows(page).find(candidate => candidate.value === 42)
        mouseClick(row)
        settle(view)
        compare(view.currentPage.userId, "42")
        compare(view.currentPage.gameNetworkUser, row.gameNetworkUser)
    }

    // Conversations the service sends with fields missing or of the wrong type give rows
    // with empty texts: no script error, no "undefined" or "NaN" on screen.
    function test_odd_conversations_data() {
        const row = conversation(7, "Bob")
        const wrong = (fields) => Object.assign({}, row, fields)
        return [
            {"tag": "user null", "entries": [wrong({"user": null})], "name": "", "userId": -1},
            {"tag": "user without an id", "entries": [wrong({"user": {"name": "Bob"}})], "name": "Bob", "userId": -1},
            {"tag": "last message null", "entries": [wrong({"last_message": null})], "name": "Bob", "userId": 7},
            {"tag": "invalid time stamp", "entries": [wrong({"last_message": Object.assign({}, row.last_message,
                                                                                            {"timestamp": "soon"})})],
             "name": "Bob", "userId": 7},
            {"tag": "unread count as text", "entries": [wrong({"unread_count": "3"})], "name": "Bob", "userId": 7},
        ]
    }

    function test_odd_conversations(data) {
        host.gameNetwork.inboxEntries = data.entries
        const page = openInbox()
        const shown = rows(page)
        compare(shown.length, 1)
        const row = shown[0]
        compare(findChild(row, "userRow").text, data.name)
        compare(row.gameNetworkUser.userId, data.userId)
        const texts = [findChild(row, "userRow").text, findChild(row, "userRow").subtext, row.Accessible.description]
        verify(texts.every(text => !/undefined|NaN/.test(text)), JSON.stringify(texts))
    }

    function test_two_thousand_conversations() {
        const entries = []
        for (let id = 1; id <= 2000; ++id)
            entries.push(conversation(id, "Player " + id + "x"))
        host.gameNetwork.inboxEntries = entries
        const page = openInbox()
        const list = findChild(page, "conversations")
        compare(list.count, 2000)
        list.positionViewAtEnd()
        tryVerify(() => rows(page).some(row => row.value === 2000))
        const last = rows(page).find(row => row.value === 2000)
        compare(findChild(last, "userRow").text, "Player 2000x")
        verify(!/undefined|NaN/.test(last.Accessible.description), last.Accessible.description)
    }

    function test_a_reply_after_the_page_is_gone_changes_nothing() {
        view.push(newMessagePageComponent)
        openInbox()
        const request = api.calls.length - 1
        view.pop()
        settle(view)
        verify(findChild(view, "conversations") === null, "the inbox page is gone")
        api.reply(request, {"status": "success", "data": []})
        api.drop(request)
        verify(!view.isLoading)
    }
}
