import QtQuick
import QtTest
import "../../../fixture/gamenetwork"
import DaxumTest
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view/ChatLogic.js" as ChatLogic
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view/PrettyDate.js" as PrettyDate

// The chat rules over a plain per-user state: the list built from a get_messages reply,
// its time sections, pending messages and their replies, and the loading mark.
Item {
    id: root

    FakeGameNetwork {
        id: gameNetwork
    }

    Component {
        id: apiComponent

        FakeApi {}
    }

    TestCase {
        id: testCase

        name: "ChatLogic"

        // The clock the rules and the date texts read: 21 May 2015, 15:00 local time.
        property real clock: 0
        property bool lateJoin: false
        property var api
        property var values
        // {user, scroll} per change the rules report.
        property var changes: []

        function at(hours, minutes, daysBack) {
            return new Date(2015, 4, 21 - (daysBack || 0), hours, minutes).toISOString()
        }

        function init() {
            translation.selectLanguage("en_EN")
            clock = new Date(2015, 4, 21, 15, 0).getTime()
            lateJoin = false
            api = createTemporaryObject(apiComponent, root)
            values = {}
            changes = []
        }

        function makeChat() {
            const test = testCase
            return {
                "state": {
                    "get": (user, name) => test.values[user + "/" + name],
                    "set": (user, name, value) => { test.values[user + "/" + name] = value }
                },
                "api": api,
                "context": "ChatView",
                "prettyDate": utcDateStr => PrettyDate.prettyDateAndTime(utcDateStr, new Date(test.clock), "MultiplayerView"),
                "displayName": name => gameNetwork.getDisplayNameFromUserName(name),
                "lateJoin": () => test.lateJoin,
                "playParam": data => data,
                "changed": (user, scroll, listChanged) => {
                    test.changes = test.changes.concat([{"user": user, "scroll": scroll, "listChanged": listChanged}])
                },
                "now": () => test.clock
            }
        }

        // A message of the other user (id 7, "Bob") unless fields say otherwise.
        function message(id, type, fields) {
            const entry = {"id": id, "type": type, "status": "read", "sent_by_me": false, "timestamp": at(9, 0),
                           "user": {"id": 7, "name": "Bob"}, "data": {}}
            return Object.assign(entry, fields || {})
        }

        function success(newestFirst) {
            return {"status": "success", "data": {"messages": newestFirst}}
        }

        // Refreshes user 7 and answers with the messages, given oldest first.
        function loaded(chat, oldestFirst) {
            verify(ChatLogic.refresh(chat, "7", false))
            api.reply(api.calls.length - 1, success(oldestFirst.slice().reverse()))
            return ChatLogic.shownList(chat, "7")
        }

        function buttons(list) {
            return list.map(entry => entry.actions ? entry.actions.map(action => action.type).join(",") : "")
        }

        function test_invitations_only_the_newest_open_one_has_play_data() {
            const open = {"room": "r", "closed": false, "inviteText": "Join me"}
            const closed = {"room": "c", "closed": true, "inviteText": "Closed one"}
            return [
                {tag: "two open", lateJoin: false, messages: [message(1, "invite", {"data": open}),
                                                              message(2, "invite", {"data": open})],
                 buttons: ["", "play"]},
                {tag: "closed without late join", lateJoin: false, messages: [message(1, "invite", {"data": closed})],
                 buttons: [""]},
                {tag: "closed with late join", lateJoin: true, messages: [message(1, "invite", {"data": closed})],
                 buttons: ["play"]},
                {tag: "a closed one after an open one", lateJoin: false,
                 messages: [message(1, "invite", {"data": open}), message(2, "invite", {"data": closed})],
                 buttons: ["play", ""]},
                {tag: "own", lateJoin: true, messages: [message(1, "invite", {"data": open, "sent_by_me": true})],
                 buttons: [""]},
            ]
        }

        function test_invitations_only_the_newest_open_one_has_play(row) {
            lateJoin = row.lateJoin
            const list = loaded(makeChat(), row.messages)
            compare(buttons(list), row.buttons)
            const play = list.find(entry => entry.actions)
            if (play)
                compare(play.actions[0], {"name": "Play", "param": play.actions[0].param, "type": "play"})
            compare(list[0].text, row.messages[0].data.inviteText)
        }

        function test_play_carries_the_invitation() {
            const data = {"room": "r1", "closed": false, "inviteText": "Go", "additionalData": {"playerCount": 4}}
            const list = loaded(makeChat(), [message(1, "invite", {"data": data})])
            compare(list[0].actions[0].param, data)
        }

        function test_friend_requests_and_responses_data() {
            return [
                {tag: "received, no text", fields: {"data": {"state": "requested"}},
                 text: "Bob sent a friend request:\nPlease add me as a friend.", buttons: "confirm"},
                {tag: "received, empty text", fields: {"data": {"state": "requested", "text": ""}},
                 text: "Bob sent a friend request:\nPlease add me as a friend.", buttons: "confirm"},
                {tag: "received, answered", fields: {"data": {"state": "accepted", "text": "Hi"}},
                 text: "Bob sent a friend request:\nHi", buttons: ""},
                {tag: "sent", fields: {"sent_by_me": true, "data": {"state": "requested", "text": "Hi"}},
                 text: "Friend request to Bob sent:\nHi", buttons: ""},
                {tag: "name of digits", fields: {"user": {"id": 42, "name": "42"}, "data": {"state": "requested"}},
                 text: "Player 42 sent a friend request:\nPlease add me as a friend.", buttons: "confirm"},
                {tag: "response received", type: "friend_response", fields: {},
                 text: "Bob accepted your friend request.", buttons: ""},
                {tag: "response sent", type: "friend_response", fields: {"sent_by_me": true},
                 text: "Friend request from Bob accepted.", buttons: ""},
            ]
        }

        function test_friend_requests_and_responses(row) {
            const list = loaded(makeChat(), [message(1, row.type || "friend_request", row.fields)])
            compare(list[0].text, row.text)
            compare(buttons(list), [row.buttons])
            if (row.buttons)
                compare(list[0].actions[0], {"name": "Accept", "param": list[0].author, "type": "confirm"})
        }

        function test_only_the_newest_open_friend_request_has_accept() {
            const requested = {"data": {"state": "requested"}}
            const list = loaded(makeChat(), [message(1, "friend_request", requested),
                                             message(2, "text", {"data": {"text": "?"}}),
                                             message(3, "friend_request", requested)])
            compare(buttons(list), ["", "", "confirm"])
        }

        function test_german_texts() {
            translation.selectLanguage("de_DE")
            const list = loaded(makeChat(), [message(1, "friend_request", {"data": {"state": "requested"}})])
            compare(list[0].text, "Bob hat dir eine Freundschaftsanfrage gesendet:\nBitte füge mich als Freund hinzu.")
            compare(list[0].actions[0].name, "Annehmen")
        }

        function test_friend_request_texts_go_unchanged_data() {
            return [
                {tag: "placeholders", text: "%1 and %2 stay, 100% sure"},
                {tag: "replacement patterns", text: "$& $1 $$ $'"},
                {tag: "scripts", text: "مرحبا 你好 Привет 👋🏽"},
                {tag: "long", text: "x".repeat(20000)},
                {tag: "lines", text: "first\n\nthird"},
            ]
        }

        function test_friend_request_texts_go_unchanged(row) {
            const list = loaded(makeChat(), [message(1, "friend_request", {"user": {"id": 7, "name": "%2 Bob"},
                                                                           "data": {"text": row.text}})])
            compare(list[0].text, "%2 Bob sent a friend request:\n" + row.text)
        }

        function test_missing_fields_give_empty_texts_data() {
            return [
                {tag: "text without data", type: "text", fields: {"data": undefined}, text: ""},
                {tag: "invite without data", type: "invite", fields: {"data": null}, text: ""},
                {tag: "request without user name", type: "friend_request", fields: {"user": {"id": 7}},
                 text: " sent a friend request:\nPlease add me as a friend."},
                {tag: "response without user", type: "friend_response", fields: {"user": undefined},
                 text: " accepted your friend request."},
            ]
        }

        function test_missing_fields_give_empty_texts(row) {
            const list = loaded(makeChat(), [message(1, row.type, row.fields)])
            compare(list[0].text, row.text)
        }

        function test_invalid_timestamps_give_empty_section_texts_data() {
            return [
                {tag: "garbage", timestamp: "yesterday-ish"},
                {tag: "missing", timestamp: undefined},
                {tag: "null", timestamp: null},
                {tag: "number text", timestamp: "NaN"},
            ]
        }

        function test_invalid_timestamps_give_empty_section_texts(row) {
            const list = loaded(makeChat(), [message(1, "text", {"timestamp": row.timestamp, "data": {"text": "a"}}),
                                             message(2, "text", {"timestamp": at(10, 0), "data": {"text": "b"}}),
                                             message(3, "text", {"timestamp": row.timestamp, "data": {"text": "c"}}),
                                             message(4, "text", {"timestamp": at(10, 30), "data": {"text": "d"}})])
            // They open no section: the first valid message opens the first, the next stays in it.
            compare(list.map(entry => [entry.date, entry.time]), [["", ""], ["Today", "10:00"], ["", ""], ["", ""]])
        }

        function test_types_not_shown_still_open_sections() {
            const list = loaded(makeChat(), [message(1, "unfriend", {"timestamp": at(10, 0)}),
                                             message(2, "text", {"timestamp": at(10, 5), "data": {"text": "a"}})])
            compare(list.length, 1)
            compare([list[0].date, list[0].time], ["", ""])
        }

        function test_sections_data() {
            const yesterdayEvening = at(20, 0, 1)
            return [
                {tag: "an hour is one section", times: [at(10, 0), at(10, 50), at(11, 5)],
                 sections: [["Today", "10:00"], ["", ""], ["", "11:05"]]},
                {tag: "exactly an hour later opens none",
                 times: [at(10, 0), new Date(new Date(at(10, 0)).getTime() + 3600000).toISOString()],
                 sections: [["Today", "10:00"], ["", ""]]},
                {tag: "a millisecond past the hour opens one",
                 times: [at(10, 0), new Date(new Date(at(10, 0)).getTime() + 3600001).toISOString()],
                 sections: [["Today", "10:00"], ["", "11:00"]]},
                {tag: "yesterday evening, then this morning", times: [yesterdayEvening, at(8, 30)],
                 sections: [["Yesterday", "20:00"], ["Today", "08:30"]]},
                {tag: "earlier days show their date", times: [at(9, 0, 3), at(11, 0, 3)],
                 sections: [["Monday", "09:00"], ["Monday", "11:00"]]},
                {tag: "midnight within the hour", times: [at(23, 30, 1), at(0, 10)],
                 sections: [["Yesterday", "23:30"], ["Today", "00:10"]]},
                {tag: "within the hour, on one day", times: [at(23, 0, 1), at(23, 59, 1)],
                 sections: [["Yesterday", "23:00"], ["", ""]]},
            ]
        }

        // The start of the last week is a UTC midnight, which west of UTC lies inside a local day.
        function test_a_section_ends_at_the_start_of_the_week() {
            const msPerDay = 24 * 3600000
            const weekStart = (Math.floor(clock / msPerDay) - 6) * msPerDay
            const times = [weekStart - 20 * 60000, weekStart + 20 * 60000].map(time => new Date(time).toISOString())
            const expected = times.map(time => PrettyDate.prettyDateAndTime(time, new Date(clock), "MultiplayerView"))
            verify(expected[0].date !== expected[1].date)
            const list = loaded(makeChat(), times.map((time, index) =>
                message(index + 1, "text", {"timestamp": time, "data": {"text": "m" + index}})))
            compare(list.map(entry => [entry.date, entry.time]), expected.map(texts => [texts.date, texts.time]))
        }

        function test_sections(row) {
            const list = loaded(makeChat(), row.times.map((time, index) =>
                message(index + 1, "text", {"timestamp": time, "data": {"text": "m" + index}})))
            compare(list.map(entry => [entry.date, entry.time]), row.sections)
        }

        function test_a_refresh_starts_the_sections_anew() {
            const chat = makeChat()
            const messages = [message(1, "text", {"timestamp": at(10, 0), "data": {"text": "a"}})]
            loaded(chat, messages)
            compare(loaded(chat, messages)[0].date, "Today")
        }

        function test_no_request_without_a_user_id_data() {
            return [{tag: "empty", id: ""}, {tag: "zero", id: "0"}, {tag: "letters", id: "abc"},
                    {tag: "negative", id: "-3"}, {tag: "undefined", id: undefined}, {tag: "fraction", id: "1.5"}]
        }

        function test_no_request_without_a_user_id(row) {
            verify(!ChatLogic.refresh(makeChat(), row.id, true))
            compare(api.calls.length, 0)
        }

        function test_one_get_messages_per_user() {
            const chat = makeChat()
            verify(ChatLogic.refresh(chat, "7", false))
            verify(!ChatLogic.refresh(chat, "7", true))
            verify(ChatLogic.refresh(chat, "8", false))
            compare(api.callsOf("getMessagesWithUser").map(call => call.args[0]), ["7", "8"])
            api.reply(0, success([]))
            verify(ChatLogic.refresh(chat, "7", false))
        }

        // How a request ends without a processed reply; each frees the user for the next refresh.
        function test_a_failed_or_lost_request_unblocks_the_user_data() {
            return [
                {tag: "dropped", end: index => ChatLogic.requestEnded(makeChat(), api.calls[index].request)},
                {tag: "error reply", end: index => api.reply(index, {"status": "error", "data": {"code": 10}})},
                {tag: "reply without messages", end: index => api.reply(index, {"status": "success", "data": {}})},
                {tag: "empty reply", end: index => api.reply(index, undefined)},
                {tag: "30 s later", end: index => { clock += 30000 }},
            ]
        }

        function test_a_failed_or_lost_request_unblocks_the_user(row) {
            const chat = makeChat()
            loaded(chat, [message(1, "text", {"data": {"text": "kept"}})])
            verify(ChatLogic.refresh(chat, "7", false))
            row.end(api.calls.length - 1)
            // The list of the last processed reply stays.
            compare(ChatLogic.shownList(chat, "7").map(entry => entry.text), ["kept"])
            verify(ChatLogic.refresh(chat, "7", false))
        }

        function test_a_lost_request_blocks_until_30_s() {
            const chat = makeChat()
            verify(ChatLogic.refresh(chat, "7", false))
            clock += 29999
            verify(!ChatLogic.refresh(chat, "7", false))
            clock += 1
            verify(ChatLogic.refresh(chat, "7", false))
            // The late reply of the first request leaves the mark of the second one.
            api.reply(0, success([]))
            verify(!ChatLogic.refresh(chat, "7", false))
        }

        function test_other_requests_do_not_unblock() {
            const chat = makeChat()
            verify(ChatLogic.refresh(chat, "7", false))
            ChatLogic.requestEnded(chat, {"action": "get_messages", "include_sent": false, "type": "invite"})
            ChatLogic.requestEnded(chat, {"action": "get_messages", "user": "8", "include_sent": true})
            ChatLogic.requestEnded(chat, {"action": "inbox"})
            ChatLogic.requestEnded(chat, undefined)
            verify(!ChatLogic.refresh(chat, "7", false))
        }

        function test_unread_messages_are_marked_read() {
            const chat = makeChat()
            loaded(chat, [message(1, "text", {"status": "read"})])
            compare(api.callsOf("markMessagesRead").length, 0)
            loaded(chat, [message(1, "unfriend", {"status": "unread"})])
            compare(api.callsOf("markMessagesRead").map(call => call.args[0]), ["7"])
        }

        function test_nothing_is_sent_before_the_first_reply() {
            const chat = makeChat()
            verify(!ChatLogic.send(chat, "7", "early"))
            verify(ChatLogic.refresh(chat, "7", false))
            verify(!ChatLogic.send(chat, "7", "still early"))
            compare(api.callsOf("sendTextMessage").length, 0)
            api.reply(0, success([]))
            // An empty conversation: the first text can go.
            compare(values["7/lastValidMessageId"], -1)
            verify(ChatLogic.send(chat, "7", "now"))
            compare(api.callsOf("sendTextMessage")[0].args.slice(0, 2), ["7", "now"])
        }

        function test_blank_texts_are_not_sent_data() {
            return [{tag: "empty", text: ""}, {tag: "blanks", text: "   "}, {tag: "line breaks", text: "\n\t\n"},
                    {tag: "undefined", text: undefined}]
        }

        function test_blank_texts_are_not_sent(row) {
            const chat = makeChat()
            loaded(chat, [])
            verify(!ChatLogic.send(chat, "7", row.text))
            compare(api.callsOf("sendTextMessage").length, 0)
            compare(ChatLogic.shownList(chat, "7"), [])
        }

        function pendingTexts(chat) {
            return ChatLogic.shownList(chat, "7").filter(entry => entry.author === "me")
                .map(entry => entry.text + (entry.approved ? "" : "…"))
        }

        function test_two_sends_keep_their_order_until_listed() {
            const chat = makeChat()
            loaded(chat, [message(1, "text", {"data": {"text": "hi"}})])
            verify(ChatLogic.send(chat, "7", "one"))
            verify(ChatLogic.send(chat, "7", "two"))
            compare(pendingTexts(chat), ["one…", "two…"])
            const sends = api.calls.filter(call => call.fn === "sendTextMessage")
            sends[1].callback(sends[1].request, {"status": "success", "data": {"id": 11}})
            compare(pendingTexts(chat), ["one…", "two"])
            sends[0].callback(sends[0].request, {"status": "success", "data": {"id": 10}})
            compare(pendingTexts(chat), ["one", "two"])
            // A reply listing the first one: it leaves the pending list, the second stays at the end.
            const listed = loaded(chat, [message(1, "text", {"data": {"text": "hi"}}),
                                         message(10, "text", {"sent_by_me": true, "data": {"text": "one"}})])
            compare(listed.map(entry => entry.text), ["hi", "one", "two"])
            compare(listed.map(entry => entry.approved), [true, true, true])
            compare(values["7/tempMessages"].map(entry => entry.text), ["two"])
            compare(values["7/lastValidMessageId"], 1)
            const all = loaded(chat, [message(1, "text", {"data": {"text": "hi"}}),
                                      message(10, "text", {"sent_by_me": true, "data": {"text": "one"}}),
                                      message(11, "text", {"sent_by_me": true, "data": {"text": "two"}})])
            compare(all.map(entry => entry.text), ["hi", "one", "two"])
            compare(values["7/tempMessages"], [])
            compare(values["7/lastValidMessageId"], 11)
        }

        function test_a_failed_send_removes_only_that_message_data() {
            return [{tag: "first", failed: 0, left: ["b…", "c…"]}, {tag: "middle", failed: 1, left: ["a…", "c…"]},
                    {tag: "last", failed: 2, left: ["a…", "b…"]}]
        }

        function test_a_failed_send_removes_only_that_message(row) {
            const chat = makeChat()
            loaded(chat, [])
            ;["a", "b", "c"].forEach(text => verify(ChatLogic.send(chat, "7", text)))
            const send = api.calls.filter(call => call.fn === "sendTextMessage")[row.failed]
            send.callback(send.request, {"status": "error", "data": {"code": 151}})
            compare(pendingTexts(chat), row.left)
        }

        function test_a_refresh_sent_before_the_send_keeps_it() {
            const chat = makeChat()
            loaded(chat, [message(1, "text", {"data": {"text": "hi"}})])
            verify(ChatLogic.refresh(chat, "7", false))
            const refresh = api.calls.length - 1
            verify(ChatLogic.send(chat, "7", "new"))
            const send = api.calls.length - 1
            api.reply(refresh, success([message(1, "text", {"data": {"text": "hi"}})]))
            api.reply(send, {"status": "success", "data": {"id": 5}})
            compare(ChatLogic.shownList(chat, "7").map(entry => entry.text), ["hi", "new"])
            compare(values["7/lastValidMessageId"], 1)
        }

        function test_a_pending_message_has_the_section_of_now() {
            const chat = makeChat()
            loaded(chat, [message(1, "text", {"timestamp": at(14, 30), "data": {"text": "hi"}})])
            verify(ChatLogic.send(chat, "7", "later"))
            const pending = ChatLogic.shownList(chat, "7")[1]
            compare([pending.date, pending.time, pending.approved, pending.author], ["", "", false, "me"])
            clock += 2 * 3600000
            verify(ChatLogic.send(chat, "7", "much later"))
            compare([ChatLogic.shownList(chat, "7")[2].date, ChatLogic.shownList(chat, "7")[2].time], ["", "17:00"])
        }

        function test_replies_fill_the_cache_of_the_user_they_were_asked_for() {
            const chat = makeChat()
            verify(ChatLogic.refresh(chat, "7", true))
            verify(ChatLogic.refresh(chat, "8", false))
            api.reply(0, success([message(1, "text", {"data": {"text": "for seven"}})]))
            compare(ChatLogic.shownList(chat, "7").map(entry => entry.text), ["for seven"])
            compare(ChatLogic.shownList(chat, "8"), [])
            compare(changes, [{"user": "7", "scroll": true, "listChanged": true}])
        }

        // A reply like the last one keeps the list built from that, also when its messages are
        // new objects; a change of anything the list is built from builds it again.
        function test_a_reply_like_the_last_keeps_its_list_data() {
            return [
                {tag: "the same messages", change: messages => {}, kept: true},
                {tag: "a text edited", change: messages => { messages[0].data.text = "hello" }, kept: false},
                {tag: "an invitation closed", change: messages => { messages[1].data.closed = true }, kept: false},
                {tag: "another room", change: messages => { messages[1].data.room = "other" }, kept: false},
                {tag: "a new message", change: messages => messages.push(message(4, "text", {"data": {"text": "4"}})),
                 kept: false},
                {tag: "the next day", change: messages => { testCase.clock += 24 * 3600000 }, kept: false},
                {tag: "late join switched on", change: messages => { testCase.lateJoin = true }, kept: false},
                {tag: "another language", change: messages => translation.selectLanguage("de_DE"), kept: false},
            ]
        }

        function test_a_reply_like_the_last_keeps_its_list(row) {
            const chat = makeChat()
            const messages = () => [message(1, "text", {"data": {"text": "hi"}}),
                                    message(2, "invite", {"data": {"room": "r", "closed": false, "inviteText": "Go"}}),
                                    message(3, "text", {"status": "unread", "data": {"text": "new"}})]
            loaded(chat, messages())
            const built = values["7/cachedMessages"]
            const next = messages()
            row.change(next)
            changes = []
            loaded(chat, next)
            compare(values["7/cachedMessages"] === built, row.kept)
            compare(changes.map(change => change.listChanged), [!row.kept])
            compare(api.callsOf("markMessagesRead").length, 2, "unread messages are marked read after each reply")
        }

        // A send opens the section of now; the next reply, like the last one, starts the
        // sections where its list ends.
        function test_an_unchanged_reply_ends_the_sections_of_sends() {
            const chat = makeChat()
            const messages = () => [message(1, "text", {"timestamp": at(9, 0), "data": {"text": "hi"}})]
            loaded(chat, messages())
            const section = values["7/lastSectionData"]
            clock += 2 * 3600000
            verify(ChatLogic.send(chat, "7", "later"))
            verify(values["7/lastSectionData"] !== section)
            loaded(chat, messages())
            compare(values["7/lastSectionData"], section)
        }

        function test_new_entries() {
            const listed = {"id": 1, "text": "a"}
            const pending = {"pendingKey": 3, "text": "b"}
            const confirmed = {"pendingKey": 3, "id": 2, "text": "b"}
            verify(!ChatLogic.hasNewEntries([listed], [listed]))
            verify(ChatLogic.hasNewEntries([listed], [listed, pending]))
            verify(!ChatLogic.hasNewEntries([listed, pending], [listed, confirmed]))
            verify(!ChatLogic.hasNewEntries([listed, confirmed], [listed, {"id": 2, "text": "b"}]))
            verify(ChatLogic.hasNewEntries([listed, pending], [listed, {"id": 2, "text": "b"}]))
            verify(!ChatLogic.hasNewEntries([listed, {"id": 2}], [listed]))
        }
    }
}
