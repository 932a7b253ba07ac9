import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view/PrettyDate.js" as PrettyDate

// The inbox: what each conversation row shows, in English and German, a press handing the
// conversation on, and when the view asks for the inbox: on showing, on the desktop's
// timer while nothing is out, and again once a request was dropped, failed or is 30 s old.
MultiplayerScope {
    id: root

    function getPrettyDateAndTimeFromUtc(utcDateStr) {
        return PrettyDate.prettyDateAndTime(utcDateStr, new Date(), "MultiplayerView")
    }

    FakeGameNetwork {
        id: network
    }

    Component {
        id: viewComponent

        InboxView {
            anchors.fill: parent
            gameNetworkItem: network
        }
    }

    SignalSpy {
        id: pressedSpy

        signalName: "inboxItemPressed"
    }

    TestCase {
        id: testCase

        name: "InboxView"
        when: windowShown

        property var view

        function init() {
            // A record that lacks a field leaves its text empty without breaking a binding.
            failOnWarning(/Unable to assign|TypeError|ReferenceError/)
            network.api.calls = []
            network.inboxEntries = undefined
            network.user.userId = 42
            root.system.desktopPlatform = true
        }

        function cleanup() {
            translation.selectLanguage("en_EN")
        }

        // On the desktop a shown view's timer asks at its start, as soon as events run.
        function createView(properties) {
            view = createTemporaryObject(viewComponent, root, properties || {})
            pressedSpy.target = view
            pressedSpy.clear()
            if (root.system.desktopPlatform && view.visible)
                tryVerify(() => inboxRequests() === 1)
            return view
        }

        function inboxRequests() {
            return network.api.callsOf("inbox").length
        }

        function refreshTimer() {
            return findChild(view, "refreshTimer")
        }

        function rows() {
            const column = Array.from(view.children).find(child => child.flickable).column
            waitForItemPolished(column)
            return Array.from(column.children).filter(child => child.suffixText !== undefined)
        }

        // Today (or yesterday) at 15:38 local time, as the service writes it.
        function stamp(daysBack) {
            const day = new Date()
            day.setDate(day.getDate() - daysBack)
            day.setHours(15, 38, 0, 0)
            return day.toISOString()
        }

        function conversation(fields) {
            return Object.assign({"user": {"id": 7, "name": "Bob", "profile_picture": null, "locale": ""},
                                  "last_message": {"id": 1, "type": "text", "status": "read", "timestamp": stamp(0),
                                                   "data": {"text": "See you"}},
                                  "unread_count": null}, fields)
        }

        function message(type, data, timestamp) {
            return {"id": 1, "type": type, "status": "unread", "timestamp": timestamp === undefined ? stamp(0) : timestamp,
                    "data": data}
        }

        function test_rows_data() {
            return [
                {tag: "today, nothing unread", conversation: {}, name: "Bob", subtext: "See you", suffix: "15:38",
                 unread: false},
                {tag: "picture and country", conversation: {"user": {"id": 7, "name": "Bob", "locale": "de_AT",
                                                                      "profile_picture": "https://pics.invalid/b.png"}},
                 name: "Bob", subtext: "See you", suffix: "15:38", unread: false, picture: "https://pics.invalid/b.png",
                 locale: "de_AT"},
                {tag: "yesterday", conversation: {"last_message": message("text", {"text": "Hi"}, stamp(1))},
                 name: "Bob", subtext: "Hi", suffix: "Yesterday", unread: false},
                {tag: "3 unread", conversation: {"unread_count": 3}, name: "Bob", subtext: "See you",
                 suffix: "15:38\n3 unread", unread: true},
                {tag: "0 unread", conversation: {"unread_count": 0}, name: "Bob", subtext: "See you",
                 suffix: "15:38", unread: false},
                {tag: "invitation", conversation: {"last_message": message("invite", {"inviteText": "Let's Play a Game!",
                                                                                       "room": "r", "closed": false})},
                 name: "Bob", subtext: "Let's Play a Game!", suffix: "15:38", unread: false},
                {tag: "friend response", conversation: {"last_message": message("friend_response", {})},
                 name: "Bob", subtext: "", suffix: "15:38", unread: false},
                {tag: "bare id", conversation: {"user": {"id": 9, "name": "9"}}, name: "Player 9", subtext: "See you",
                 suffix: "15:38", unread: false},
                {tag: "bare id of oneself", conversation: {"user": {"id": 42, "name": "42"}}, name: "Player 42",
                 subtext: "See you", suffix: "15:38", unread: false},
                {tag: "no name", conversation: {"user": {"id": 9}}, name: "Player 9", subtext: "See you",
                 suffix: "15:38", unread: false},
                {tag: "no data", conversation: {"last_message": {"id": 1, "type": "unfriend", "timestamp": stamp(0)}},
                 name: "Bob", subtext: "", suffix: "15:38", unread: false},
                {tag: "invalid time stamp", conversation: {"last_message": message("text", {"text": "Hi"}, "soon")},
                 name: "Bob", subtext: "Hi", suffix: "", unread: false},
                {tag: "no time stamp, unread", conversation: {"unread_count": 2,
                                                              "last_message": message("text", {"text": "Hi"}, null)},
                 name: "Bob", subtext: "Hi", suffix: "\n2 unread", unread: true},
            ]
        }

        function test_rows(data) {
            network.inboxEntries = [conversation(data.conversation)]
            createView()
            const row = rows()[0]
            compare(row.text, data.name)
            compare(row.subtext, data.subtext)
            compare(row.suffixText, data.suffix)
            compare(row.unread, data.unread)
            compare(String(row.userImageSource), data.picture || "")
            compare(row.locale, data.locale || "")
            compare(row.value, (data.conversation.user || {"id": 7}).id)
        }

        function test_german_texts() {
            translation.selectLanguage("de_DE")
            network.inboxEntries = [conversation({"unread_count": 3}),
                                    conversation({"last_message": message("text", {"text": "Hi"}, stamp(1)),
                                                  "unread_count": 1}),
                                    conversation({})]
            createView()
            compare(rows().map(row => row.suffixText), ["15:38\n3 ungelesen", "Gestern\n1 ungelesen", "15:38"])
        }

        function test_rows_newest_first_and_a_press_hands_on_the_conversation() {
            const newest = conversation({"user": {"id": 8, "name": "Ann"}})
            network.inboxEntries = [newest, conversation({})]
            createView()
            compare(rows().map(row => row.text), ["Ann", "Bob"])
            compare(rows()[0].width, view.width)
            compare(rows()[1].y - rows()[0].y, rows()[0].height + 2)
            mouseClick(rows()[0])
            compare(pressedSpy.count, 1)
            compare(pressedSpy.signalArguments[0][0], newest)
        }

        function test_the_list_follows_the_inbox() {
            createView()
            compare(rows().length, 0)
            network.inboxEntries = [conversation({}), conversation({"user": {"id": 8, "name": "Ann"}})]
            compare(rows().length, 2)
            network.inboxEntries = []
            compare(rows().length, 0)
        }

        // The desktop's timer starts with a tick; each tick asks only while the view shows
        // and none of its requests is out.
        function test_the_timer_asks_while_shown_with_nothing_out() {
            createView()
            compare(refreshTimer().interval, 6000)
            verify(refreshTimer().running)
            compare(inboxRequests(), 1)
            compare(refreshTimer().refreshesPending, 1)
            refreshTimer().triggered()
            compare(inboxRequests(), 1)

            network.api.reply(0, {"status": "success", "data": {"conversations": []}})
            compare(refreshTimer().refreshesPending, 0)
            refreshTimer().triggered()
            compare(inboxRequests(), 2)

            network.api.reply(1, {"status": "error", "data": {"code": 5, "message": "no"}})
            view.visible = false
            refreshTimer().triggered()
            compare(inboxRequests(), 2)
        }

        function test_showing_asks_even_with_a_request_out() {
            createView({"visible": false})
            compare(inboxRequests(), 0)
            view.visible = true
            compare(inboxRequests(), 1)
            view.visible = false
            view.visible = true
            compare(inboxRequests(), 2)
            compare(refreshTimer().refreshesPending, 2)
        }

        function test_without_a_desktop_only_showing_asks() {
            root.system.desktopPlatform = false
            createView()
            verify(!refreshTimer().running)
            compare(inboxRequests(), 0)
            view.visible = false
            view.visible = true
            compare(inboxRequests(), 1)
        }

        // A request that ends without a reply no longer stops the timer.
        function test_a_request_without_a_reply_ends_data() {
            return [
                {tag: "dropped", end: index => network.api.drop(index)},
                {tag: "connection error", end: index => network.api.fail(index)},
            ]
        }

        function test_a_request_without_a_reply_ends(data) {
            createView()
            network.api.getInvites(() => {})
            network.api.inbox(() => {})
            // Another's requests end none of the view's.
            data.end(1)
            data.end(2)
            compare(refreshTimer().refreshesPending, 1)

            data.end(0)
            compare(refreshTimer().refreshesPending, 0)
            refreshTimer().triggered()
            compare(network.api.callsOf("inbox").length, 3)
            compare(refreshTimer().refreshesPending, 1)

            // A late reply to the ended request changes nothing.
            network.api.reply(0, {"status": "success", "data": {"conversations": []}})
            compare(refreshTimer().refreshesPending, 1)
        }

        function test_a_request_out_ends_after_30_s() {
            createView()
            const limit = findChild(view, "pendingLimit")
            verify(limit.running)
            verify(limit.interval > 20000 && limit.interval <= 30000, limit.interval)
            // Fired before the deadline, it ends nothing and waits again.
            limit.triggered()
            compare(refreshTimer().refreshesPending, 1)
            verify(limit.running)
            network.api.reply(0, {"status": "success", "data": {"conversations": []}})
            verify(!limit.running)
        }
    }
}
