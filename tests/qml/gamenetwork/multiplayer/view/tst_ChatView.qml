import QtQuick
import QtTest
import Daxum 4.0
import "../../../fixture/gamenetwork"
import DaxumTest
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view/PrettyDate.js" as PrettyDate

// The chat screen over the fake clients: sending from its input, its action buttons,
// what a refresh does to the shown list and its scroll position, the transport's signals
// that end a request, and a switch of user while a reply is out; then over the real
// client against the game network emulator.
MultiplayerScope {
    id: root

    function getPrettyDateAndTimeFromUtc(utcDateStr) {
        return PrettyDate.prettyDateAndTime(utcDateStr, new Date(), "MultiplayerView")
    }

    FakeMultiplayer {
        id: multiplayer
    }

    FakeGameNetwork {
        id: network

        multiplayerItem: multiplayer
    }

    Component {
        id: chatComponent

        ChatView {
            anchors.fill: parent
            gameNetworkItem: network
            visible: false
        }
    }

    TestCase {
        id: testCase

        name: "ChatView"
        when: windowShown

        property ChatView chat
        property var api: network.api
        property var pressed: []

        function init() {
            translation.selectLanguage("en_EN")
            root.system.desktopPlatform = false
            multiplayer.enableLateJoin = false
            network.api.calls = []
            pressed = []
            chat = createTemporaryObject(chatComponent, root)
            chat.actionPressed.connect((action, data) => { testCase.pressed = testCase.pressed.concat([[action, data]]) })
        }

        function findAll(item, predicate) {
            let found = predicate(item) ? [item] : []
            for (let index = 0; index < item.children.length; ++index)
                found = found.concat(findAll(item.children[index], predicate))
            return found
        }

        function bubbles() {
            return findAll(chat, item => item.approved !== undefined && item.author !== undefined)
        }

        function flickable() {
            return findAll(chat, item => item.contentY !== undefined && item.flickableDirection !== undefined)[0]
        }

        function input() {
            return findAll(chat, item => item.displayText !== undefined && item.acceptableInput !== undefined)[0]
        }

        function button(label) {
            return findAll(chat, item => item.text === label && item.paddingHorizontal !== undefined)[0]
        }

        function text(id, body, fields) {
            return Object.assign({"id": id, "type": "text", "status": "read", "sent_by_me": false,
                                  "timestamp": new Date(2015, 4, 21, 9, 0).toISOString(),
                                  "user": {"id": 7, "name": "Bob"}, "data": {"text": body}}, fields || {})
        }

        function reply(oldestFirst) {
            return {"status": "success", "data": {"messages": oldestFirst.slice().reverse()}}
        }

        function lastCallOf(fn) {
            for (let index = api.calls.length - 1; index >= 0; --index) {
                if (api.calls[index].fn === fn)
                    return index
            }
            return -1
        }

        // Opens the chat with user 7 and answers its request.
        function open(oldestFirst) {
            chat.userId = "7"
            chat.visible = true
            api.reply(lastCallOf("getMessagesWithUser"), reply(oldestFirst))
        }

        function many(count, extra) {
            const list = []
            for (let index = 1; index <= count; ++index)
                list.push(text(index, "message " + index))
            return list.concat(extra || [])
        }

        function test_a_send_empties_the_input_data() {
            return [{tag: "button"}, {tag: "enter", enter: true}]
        }

        function test_a_send_empties_the_input(row) {
            open([])
            input().text = "hello"
            if (row.enter) {
                input().forceActiveFocus()
                keyClick(Qt.Key_Return)
            } else {
                mouseClick(button("Send"))
            }
            compare(api.callsOf("sendTextMessage").map(call => call.args.slice(0, 2)), [["7", "hello"]])
            compare(input().text, "")
            tryCompare(bubbles()[0], "text", "hello")
            verify(!bubbles()[0].approved)
            // A text typed before the send reply stays.
            input().text = "next"
            api.reply(lastCallOf("sendTextMessage"), {"status": "success", "data": {"id": 3}})
            compare(input().text, "next")
            tryCompare(bubbles()[0], "approved", true)
        }

        // A screen reader names the text line, also after a change of language.
        function test_the_input_is_named_for_assistive_technology_data() {
            return [{tag: "en_EN", language: "en_EN", name: "Message"},
                    {tag: "de_DE", language: "de_DE", name: "Nachricht"}]
        }

        function test_the_input_is_named_for_assistive_technology(row) {
            open([])
            translation.selectLanguage(row.language)
            compare(input().Accessible.role, Accessible.EditableText)
            compare(input().Accessible.name, row.name)
        }

        function test_a_blank_input_is_not_sent() {
            open([])
            input().text = "  \t "
            mouseClick(button("Send"))
            compare(api.callsOf("sendTextMessage").length, 0)
            compare(input().text, "  \t ")
        }

        // A reply whose messages are no list leaves the shown list as it was; entries of the
        // wrong shape show without "undefined" or "NaN".
        function test_replies_of_the_wrong_shape_data() {
            return [
                {tag: "messages as text", messages: "many", shown: ["kept"]},
                {tag: "messages as an object", messages: {"0": text(2, "x")}, shown: ["kept"]},
                {tag: "messages null", messages: null, shown: ["kept"]},
                {tag: "an entry null", messages: [text(2, "new"), null], shown: ["new"]},
                {tag: "user null", messages: [text(2, "hi", {"user": null})], shown: ["hi"]},
                {tag: "friend request, user null", messages: [text(2, "", {"type": "friend_request", "user": null,
                                                                             "data": {"state": "requested"}})],
                 shown: [" sent a friend request:\nPlease add me as a friend."]},
                {tag: "invalid time stamp", messages: [text(2, "late", {"timestamp": "soon"})], shown: ["late"]},
                {tag: "time stamp as a number", messages: [text(2, "late", {"timestamp": 12})], shown: ["late"]},
                {tag: "text as a number", messages: [text(2, "", {"data": {"text": 5}})], shown: [""]},
            ]
        }

        function test_replies_of_the_wrong_shape(row) {
            open([text(1, "kept")])
            chat.refreshMessages()
            api.reply(lastCallOf("getMessagesWithUser"), {"status": "success", "data": {"messages": row.messages}})
            compare(chat.shownMessages.map(entry => entry.text), row.shown)
            const shownBubbles = () => findAll(chat, item => item.approved !== undefined && "author" in item)
            tryCompare(shownBubbles(), "length", row.shown.length)
            const shownTexts = findAll(chat, item => typeof item.text === "string" && item.font !== undefined)
                .map(item => item.text)
            verify(!shownTexts.some(shown => /undefined|NaN/.test(shown)), JSON.stringify(shownTexts))
        }

        function test_actions_are_told_apart_by_their_type() {
            translation.selectLanguage("de_DE")
            const invite = {"room": "r1", "closed": false, "inviteText": "Komm"}
            open([text(1, "", {"type": "invite", "data": invite}),
                  text(2, "", {"type": "friend_request", "data": {"state": "requested"}})])
            tryCompare(bubbles(), "length", 2)
            compare(bubbles()[1].text, "Bob hat dir eine Freundschaftsanfrage gesendet:\nBitte füge mich als Freund hinzu.")
            // Each button flicked into view before its press.
            const area = flickable()
            tryVerify(() => area.contentHeight > area.height)
            area.flick(0, 4000)
            tryVerify(() => !area.moving && area.atYBeginning)
            waitForRendering(chat)
            mouseClick(button("Spielen"))
            area.flick(0, -4000)
            tryVerify(() => !area.moving && area.atYEnd)
            waitForRendering(chat)
            mouseClick(button("Annehmen"))
            compare(pressed, [["play", invite], ["confirm", 7]])
            // The first press refreshes; the second finds that request still out.
            compare(api.callsOf("getMessagesWithUser").length, 2)
        }

        function test_an_unchanged_refresh_leaves_the_list_alone() {
            open(many(3))
            tryCompare(bubbles(), "length", 3)
            const shown = chat.shownMessages
            const before = bubbles()
            chat.refreshMessages()
            api.reply(lastCallOf("getMessagesWithUser"), reply(many(3)))
            verify(chat.shownMessages === shown)
            compare(bubbles(), before)
        }

        // Scrolled up or at the bottom, a refresh that changes the list keeps the reader's place
        // unless it brings new messages.
        function test_scrolling_on_refresh_data() {
            const request = text(41, "", {"type": "friend_request", "data": {"state": "requested"}})
            const answered = text(41, "", {"type": "friend_request", "data": {"state": "accepted"}})
            return [
                {tag: "scrolled up, changed", scrolledUp: true, next: many(40, [answered]), bottom: false},
                {tag: "scrolled up, new message", scrolledUp: true, next: many(40, [request, text(42, "new")]),
                 bottom: true},
                {tag: "at the bottom, changed", scrolledUp: false, next: many(40, [answered]), bottom: true},
            ]
        }

        function test_scrolling_on_refresh(row) {
            open(many(40, [text(41, "", {"type": "friend_request", "data": {"state": "requested"}})]))
            const area = flickable()
            tryVerify(() => area.count === 41 && area.contentHeight > 3 * area.height)
            tryVerify(() => area.atYEnd)
            if (row.scrolledUp) {
                area.flick(0, 4000)
                tryVerify(() => !area.moving)
                verify(area.contentY + area.height < area.originY + area.contentHeight - area.height,
                       "more than a screen above the end")
            }
            const place = area.contentY
            chat.refreshMessages()
            api.reply(lastCallOf("getMessagesWithUser"), reply(row.next))
            tryVerify(() => area.count === row.next.length)
            waitForRendering(chat)
            if (row.bottom)
                tryVerify(() => area.atYEnd)
            else
                compare(area.contentY, place)
        }

        function test_the_transport_ends_a_lost_request_data() {
            return [{tag: "dropped", end: index => api.drop(index)}, {tag: "connection error", end: index => api.fail(index)}]
        }

        function test_the_transport_ends_a_lost_request(row) {
            open([text(1, "kept")])
            chat.refreshMessages()
            chat.refreshMessages()
            compare(api.callsOf("getMessagesWithUser").length, 2)
            row.end(lastCallOf("getMessagesWithUser"))
            chat.refreshMessages()
            compare(api.callsOf("getMessagesWithUser").length, 3)
            compare(bubbles().map(bubble => bubble.text), ["kept"])
        }

        function test_a_reply_for_the_previous_user_fills_only_its_cache() {
            chat.userId = "7"
            chat.visible = true
            const forSeven = lastCallOf("getMessagesWithUser")
            chat.userId = "8"
            api.reply(lastCallOf("getMessagesWithUser"), reply([text(5, "from eight", {"user": {"id": 8, "name": "Al"}})]))
            api.reply(forSeven, reply([text(1, "from seven")]))
            tryCompare(bubbles(), "length", 1)
            compare(bubbles()[0].text, "from eight")
            compare(api.callsOf("getMessagesWithUser").map(call => call.args[0]), ["7", "8"])
            // Back to 7: its list shows at once, before its own reply.
            chat.userId = "7"
            compare(chat.shownMessages.map(entry => entry.text), ["from seven"])
        }

        function test_hidden_it_shows_nothing_and_its_timer_asks_nothing() {
            open([text(1, "a")])
            chat.visible = false
            compare(chat.shownMessages, [])
            // The refresh timer starts with its first tick.
            root.system.desktopPlatform = true
            compare(api.callsOf("getMessagesWithUser").length, 1)
            chat.visible = true
            compare(chat.shownMessages.map(entry => entry.text), ["a"])
            compare(api.callsOf("getMessagesWithUser").length, 2)
        }

        function test_header_without_inbox_entry_data() {
            return [{tag: "none", userData: undefined}, {tag: "no user", userData: {}},
                    {tag: "no picture", userData: {"user": {"id": 7}}}]
        }

        function test_header_without_inbox_entry(row) {
            chat.userName = "Bob"
            chat.userData = row.userData
            const image = findAll(chat, item => item.locale !== undefined && item.editable !== undefined)[0]
            compare(String(image.source), "")
            compare(image.locale, "")
            verify(findAll(chat, item => item.text === "Bob" && item.font !== undefined).length === 1)
        }
    }

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: networkComponent

        DaxumGameNetwork {}
    }

    Storage {
        id: userStore

        databaseName: "zmgn"
    }

    TestCase {
        name: "ChatViewAgainstTheEmulator"
        when: windowShown

        property var client
        property var ids
        property ChatView chat

        function init() {
            translation.selectLanguage("en_EN")
            root.system.desktopPlatform = false
            verify(emulator.start(false, true))
            userStore.clearAll()
            NativeUtils.clearKeychainValue("zmgn_authenticationToken")
            client = createTemporaryObject(networkComponent, root, {
                "gameId": emulator.demoGameId, "secret": emulator.demoSecret,
                "hostingUrl": emulator.address + "/api/"})
            tryVerify(() => client.authenticated && !client.waitingForResponse, 10000)
            ids = emulator.control("POST", "seed", {
                "users": [{"ref": "bob", "screenName": "Bob"}, {"ref": "eve", "screenName": "Eve"}],
                "messages": [{"from": "bob", "to": [client.user.userId], "type": "text",
                              "message": {"text": "hello"}}]}).users
            chat = createTemporaryObject(chatComponent, root, {"gameNetworkItem": client})
        }

        function cleanup() {
            emulator.stop()
        }

        function texts() {
            return chat.shownMessages.map(entry => entry.text + (entry.approved ? "" : " (pending)"))
        }

        function test_a_sent_text_is_stored_for_its_receiver() {
            chat.userId = String(ids.bob)
            chat.visible = true
            tryVerify(() => texts().length === 1, 10000)
            compare(texts(), ["hello"])
            chat.sendMessage("gg")
            tryCompare(chat.tempMessages[String(ids.bob)], "length", 1)
            tryVerify(() => !client.waitingForResponse && chat.tempMessages[String(ids.bob)][0].approved, 10000)
            chat.refreshMessages()
            tryVerify(() => chat.tempMessages[String(ids.bob)].length === 0, 10000)
            compare(texts(), ["hello", "gg"])
            const sends = emulator.control("GET", "requests").filter(entry => entry.action === "send_message")
            compare(sends.length, 1)
            compare(sends[0].request.message, {"text": "gg"})
            compare(sends[0].reply.data.receiver, [ids.bob])
            // Not in the conversation with anybody else.
            chat.userId = String(ids.eve)
            tryVerify(() => chat.lastValidMessageId[String(ids.eve)] !== undefined, 10000)
            compare(texts(), [])
        }

        function sends() {
            return emulator.control("GET", "requests").filter(entry => entry.action === "send_message")
        }

        function requestsFor(action) {
            return emulator.control("GET", "requests").filter(entry => entry.action === action)
        }

        function openBob() {
            chat.userId = String(ids.bob)
            chat.visible = true
            tryVerify(() => texts().length === 1, 10000)
        }

        function bubbleTexts() {
            return testCase.findAll(chat, item => item.approved !== undefined && item.author !== undefined)
                .map(bubble => bubble.text)
        }

        // What a player types reaches the service and comes back as typed; markup is shown as
        // text, so that an image in it is never fetched.
        function test_texts_arrive_exactly_data() {
            return [
                {tag: "5,000 characters", text: "0123456789".repeat(499) + "abcdefghi\u00e9"},
                {tag: "emoji", text: "gg \u{1F389}\u{1F44D}\u{1F3FD} \u{1F468}\u200D\u{1F469}\u200D\u{1F467}"},
                {tag: "right to left", text: "\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 ok"},
                {tag: "combining", text: "e\u0301 a\u0308 Z\u0335\u0321\u035C"},
                {tag: "markup with an image", text: "<img src=\"IMAGE\"><b>bold</b> &amp;"},
            ]
        }

        function test_texts_arrive_exactly(data) {
            // An image the service would be asked for, were the markup read.
            const typed = data.text.replace("IMAGE", emulator.address + "/api/markup.png")
            openBob()
            chat.sendMessage(typed)
            tryVerify(() => !client.waitingForResponse && chat.tempMessages[String(ids.bob)][0].approved, 10000)
            compare(sends().map(entry => entry.request.message.text), [typed])
            chat.refreshMessages()
            tryVerify(() => chat.tempMessages[String(ids.bob)].length === 0, 10000)
            compare(texts(), ["hello", typed])
            tryVerify(() => bubbleTexts().length === 2)
            compare(bubbleTexts()[1], typed)
            const shown = testCase.findAll(chat, item => item.text === typed && item.textFormat !== undefined)
            verify(shown.length > 0)
            verify(shown.every(item => item.textFormat === Text.PlainText))
            verify(!emulator.control("GET", "requests").some(entry => /markup\.png/.test(entry.path || "")))
        }

        // Replies that end without messages leave the chat as it was, and the next refresh goes out.
        function test_a_damaged_reply_frees_the_chat_data() {
            return [
                {tag: "503", fault: {"fault": "status", "status": 503}},
                {tag: "empty", fault: {"fault": "empty"}},
                {tag: "not JSON", fault: {"fault": "notJson"}},
                {tag: "undecryptable", fault: {"fault": "undecryptable"}},
                {tag: "dropped connection", fault: {"fault": "drop"}},
            ]
        }

        function test_a_damaged_reply_frees_the_chat(data) {
            openBob()
            emulator.control("POST", "faults", Object.assign({"action": "get_messages"}, data.fault))
            chat.refreshMessages()
            tryVerify(() => requestsFor("get_messages").length === 2, 10000)
            tryVerify(() => client.api.currentlySendingRequest === undefined, 10000)
            compare(texts(), ["hello"])
            emulator.control("POST", "seed", {"messages": [{"from": ids.bob, "to": [client.user.userId], "type": "text",
                                                            "message": {"text": "again"}}]})
            chat.refreshMessages()
            tryVerify(() => texts().length === 2, 10000)
            compare(texts(), ["hello", "again"])
        }

        // While a reply is held back, asking again sends nothing and the input still takes text.
        function test_a_slow_reply_keeps_one_request_out() {
            emulator.control("POST", "faults", {"action": "get_messages", "fault": "delay", "delayMs": 1500})
            chat.userId = String(ids.bob)
            chat.visible = true
            tryVerify(() => requestsFor("get_messages").length === 1, 10000)
            verify(client.waitingForResponse)
            chat.refreshMessages()
            const field = testCase.findAll(chat, item => item.displayText !== undefined
                                           && item.acceptableInput !== undefined)[0]
            field.forceActiveFocus()
            keyClick(Qt.Key_O)
            keyClick(Qt.Key_K)
            compare(field.text, "ok")
            tryVerify(() => texts().length === 1, 10000)
            compare(texts(), ["hello"])
            compare(requestsFor("get_messages").length, 1)
        }

        // A text sent while the service is down keeps its spinner and reaches the service once.
        function test_a_text_sent_while_the_service_is_down() {
            openBob()
            emulator.control("POST", "down")
            chat.sendMessage("still there?")
            tryVerify(() => client.api.connectionError && client.api.currentlySendingRequest === undefined, 10000)
            compare(texts(), ["hello", "still there? (pending)"])
            tryVerify(() => bubbleTexts().length === 2)
            const pending = testCase.findAll(chat, item => item.approved !== undefined && item.author !== undefined)[1]
            verify(!pending.approved)
            emulator.control("POST", "up")
            chat.refreshMessages()
            tryVerify(() => sends().length === 1 && !client.waitingForResponse, 10000)
            chat.refreshMessages()
            tryVerify(() => texts().length === 2 && chat.tempMessages[String(ids.bob)].length === 0, 10000)
            compare(texts(), ["hello", "still there?"])
            compare(sends().length, 1)
            compare(sends()[0].request.message, {"text": "still there?"})
        }

        function test_a_server_error_frees_the_chat_for_the_next_refresh() {
            emulator.control("POST", "faults", {"action": "get_messages", "fault": "status", "status": 500})
            chat.userId = String(ids.bob)
            chat.visible = true
            tryVerify(() => emulator.control("GET", "requests").some(entry => entry.action === "get_messages"), 10000)
            tryVerify(() => !client.waitingForResponse, 10000)
            compare(texts(), [])
            chat.refreshMessages()
            tryVerify(() => texts().length === 1, 10000)
            compare(texts(), ["hello"])
        }
    }
}
