import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../../qml/DaxumGames/gamenetwork"

// The game network client's friends, friend requests, user search, inbox and
// invitations against the emulator, which the tests seed with other players,
// friendships and messages.
TestCase {
    id: testCase
    name: "DaxumGameNetworkFriends"

    property var client: null
    // Ids of the seeded players by their refs, and the signed-in user's.
    property var ids: ({})
    property int me: 0

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: clientComponent
        DaxumGameNetwork {}
    }

    // Stands for the ready-made screens: the friends list the client shows.
    QtObject {
        id: networkView
        property QtObject friendsView: QtObject {
            property bool visible: false
        }
    }

    Storage {
        id: userStore
        databaseName: "zmgn"
    }

    function init() {
        verify(emulator.startOrReset(false, true))
        userStore.clearAll()
        NativeUtils.clearKeychainValue("zmgn_authenticationToken")
        networkView.friendsView.visible = false
        LogMessages.clear()
    }

    function cleanup() {
        if (client)
            client.destroy()
        client = null
    }

    function signIn(properties) {
        const settings = {"gameId": emulator.demoGameId, "secret": emulator.demoSecret,
                          "hostingUrl": emulator.address + "/api/"}
        for (const key in properties)
            settings[key] = properties[key]
        client = clientComponent.createObject(testCase, settings)
        tryVerify(() => client.authenticated && !client.waitingForResponse, 10000)
        me = client.user.userId
        emulator.control("DELETE", "requests")
    }

    // Players by ref; friendships and messages name them by ref or, for the signed-in user, by id.
    function seed(body) {
        ids = emulator.control("POST", "seed", body).users
    }

    function players(refs) {
        return refs.map(ref => ({"ref": ref, "screenName": ref}))
    }

    function sent() {
        return emulator.control("GET", "requests").map(entry => entry.request)
    }

    function sentWith(action) {
        return sent().filter(request => request.action === action)
    }

    // Waits until every request made so far has its reply.
    function settle() {
        let done = false
        client.getUsers([me], () => done = true)
        tryVerify(() => done, 10000)
    }

    function idsOf(users) {
        return users.map(user => user.id)
    }

    function searchEntry() {
        return client.pageForRequestMetaData ? client.pageForRequestMetaData["search_user"] : undefined
    }

    function test_search_grows_page_by_page_until_every_match_is_shown() {
        signIn()
        const users = []
        for (let i = 0; i < 65; ++i)
            users.push({"screenName": "Seeker " + (i < 10 ? "0" : "") + i})
        users.push({"screenName": "Somebody else"})
        seed({"users": users})
        client.searchUser("seeker")
        const steps = [{"page": 1, "shown": 30, "more": true}, {"page": 2, "shown": 60, "more": true},
                       {"page": 3, "shown": 65, "more": false}]
        steps.forEach((step, index) => {
            if (index > 0)
                client.loadMore({"action": "search_user", "query": "seeker"})
            tryVerify(() => client.userSearchResult && client.userSearchResult.length === step.shown, 10000,
                      "page " + step.page)
            const request = sentWith("search_user").pop()
            compare([request.query, request.page, request.per_page], ["seeker", step.page, 30])
            // Appended in the server's order, nothing lost or doubled.
            compare(client.userSearchResult.map(user => user.pos), [...Array(step.shown).keys()])
            const entry = searchEntry()
            compare([entry.page, entry.perPage, entry.totalCount, entry.showLoadMoreButton, entry.perSinglePage],
                    [step.page, 30, 65, step.more, 30])
            verify(Number(entry.lastUpdated) > 0)
        })

        // A new search drops the paging at once and replaces the result.
        client.searchUser("seeker 1")
        compare(searchEntry(), undefined)
        tryVerify(() => client.userSearchResult.length === 10, 10000)
        compare(sentWith("search_user").pop().page, 1)
        verify(client.userSearchResult.every(user => user.screen_name.indexOf("Seeker 1") === 0))
        compare(searchEntry().showLoadMoreButton, false)
    }

    function test_failed_search_page_changes_nothing_and_load_more_asks_again() {
        signIn()
        const users = []
        for (let i = 0; i < 40; ++i)
            users.push({"screenName": "Finder " + i})
        seed({"users": users})
        // Without a stored entry the next page is page 2.
        client.loadMore({"action": "search_user", "query": "finder"})
        tryVerify(() => client.userSearchResult !== undefined, 10000)
        compare([sentWith("search_user")[0].page, sentWith("search_user")[0].per_page], [2, 30])
        compare(client.userSearchResult.map(user => user.pos), [...Array(10).keys()].map(i => 30 + i))

        client.searchUser("finder")
        tryVerify(() => client.userSearchResult.length === 30, 10000)
        emulator.control("POST", "faults", {"action": "search_user", "fault": "error", "code": 104})
        client.loadMore({"action": "search_user", "query": "finder"})
        settle()
        compare(client.userSearchResult.length, 30)
        compare([searchEntry().page, searchEntry().showLoadMoreButton], [1, true])
        client.loadMore({"action": "search_user", "query": "finder"})
        tryVerify(() => client.userSearchResult.length === 40, 10000)
        compare(sentWith("search_user").pop().page, 2)
        compare(searchEntry().showLoadMoreButton, false)
    }

    function test_users_sort_by_friendship_status_then_position() {
        signIn()
        // In the server's order the statuses are none, "requested", "confirmed", "pending".
        seed({"users": players(["mate0", "mate1", "mate2", "mate3"]),
              "friends": [{"from": me, "to": "mate1", "status": "pending"},
                          {"from": me, "to": "mate2", "status": "confirmed"},
                          {"from": "mate3", "to": me, "status": "pending"}]})
        client.searchUser("mate")
        tryVerify(() => client.userSearchResult && client.userSearchResult.length === 4, 10000)
        const found = client.userSearchResult
        compare(found.map(user => user.status), [null, "requested", "confirmed", "pending"])
        client.sortUserListByStatusAndName(found)
        compare(found.map(user => user.status), ["confirmed", "pending", "requested", null])
        compare(idsOf(found), [ids.mate2, ids.mate3, ids.mate1, ids.mate0])

        // Equal statuses by position; a missing status counts like null; equal positions keep their order.
        const list = [{"id": 1, "status": "confirmed", "pos": 4}, {"id": 2, "status": null, "pos": 3},
                      {"id": 3, "pos": 0}, {"id": 4, "status": "confirmed", "pos": 2},
                      {"id": 5, "status": "pending", "pos": 9}, {"id": 6, "pos": 0}]
        client.sortUserListByStatusAndName(list)
        compare(idsOf(list), [4, 1, 5, 3, 6, 2])
    }

    function test_friend_request_with_an_invalid_id_sends_nothing_data() {
        return [{"tag": "zero", "userId": 0}, {"tag": "negative", "userId": -3},
                {"tag": "missing", "userId": undefined}, {"tag": "null", "userId": null},
                {"tag": "empty text", "userId": ""}, {"tag": "zero text", "userId": "0"},
                {"tag": "letters", "userId": "abc"}]
    }

    function test_friend_request_with_an_invalid_id_sends_nothing(data) {
        signIn()
        const answers = []
        client.sendFriendRequest(data.userId, "Hi", success => answers.push(success))
        compare(answers, [false])
        verify(LogMessages.texts.some(text => text.indexOf("Invalid userId given:") >= 0))
        settle()
        compare(sentWith("send_message"), [])
    }

    function test_friend_request_text_goes_unchanged_data() {
        return [{"tag": "empty", "text": ""},
                {"tag": "long", "text": "Let us play. ".repeat(800)},
                {"tag": "scripts", "text": "Привет! 你好 مرحبا שלום 👋🏽"},
                {"tag": "quotes and lines", "text": " \"Hi\" \\ {x}\n\t<b>me</b> & you "}]
    }

    function test_friend_request_text_goes_unchanged(data) {
        signIn()
        seed({"users": players(["bob"])})
        const answers = []
        client.sendFriendRequest(ids.bob, data.text, success => answers.push(success))
        tryCompare(answers, "length", 1, 10000)
        compare(answers, [true])
        compare(sentWith("send_message").pop().message, {"text": data.text})
    }

    // A friend request made while the service is down reaches it once after it is back.
    function test_a_friend_request_made_while_down_arrives_once_after_up() {
        signIn()
        seed({"users": players(["bob"])})
        emulator.control("POST", "down")
        client.sendFriendRequest(ids.bob, "Hi Bob", () => {})
        tryVerify(() => client.connectionError && client.api.currentlySendingRequest === undefined, 10000)
        emulator.control("POST", "up")
        // The next request finds the service back and sends what was kept.
        client.getUsers([me], () => {})
        tryVerify(() => sentWith("send_message").length === 1 && !client.waitingForResponse, 10000)
        settle()
        const requests = sentWith("send_message")
        compare(requests.map(request => [request.type, request.receiver, request.message]),
                [["friend_request", [ids.bob], {"text": "Hi Bob"}]])
        const stored = emulator.control("GET", "requests").filter(entry => entry.action === "send_message")
        compare(stored[0].reply.status, "success")
    }

    function test_friendship_is_asked_answered_and_ended() {
        signIn({"gameNetworkView": networkView})
        seed({"users": players(["bob", "cai"]), "friends": [{"from": "cai", "to": me, "status": "pending"}]})
        const answers = []
        const answer = success => answers.push(success)
        client.sendFriendRequest(ids.bob, "Hi Bob", answer)
        client.sendFriendResponse(ids.cai, answer)
        tryCompare(answers, "length", 2, 10000)
        compare(answers, [true, true])
        const messages = sentWith("send_message")
        compare(messages.map(request => [request.type, request.receiver, request.message]),
                [["friend_request", [ids.bob], {"text": "Hi Bob"}], ["friend_response", [ids.cai], {}]])

        client.showFriendList()
        verify(networkView.friendsView.visible)
        tryVerify(() => client.friends !== undefined, 10000)
        compare(client.friends.map(user => [user.id, user.status]), [[ids.cai, "confirmed"]])
        const listRequest = sentWith("get_friends").pop()
        verify(!("page" in listRequest) && !("per_page" in listRequest) && !("include_unconfirmed" in listRequest))

        client.api.getFriendsWithUnconfirmed()
        tryVerify(() => client.friends.length === 2, 10000)
        compare(client.friends.map(user => [user.id, user.status]), [[ids.bob, "requested"], [ids.cai, "confirmed"]])

        client.removeFriend(ids.cai, answer)
        tryCompare(answers, "length", 3, 10000)
        compare(answers[2], true)
        compare(sentWith("send_message").pop().type, "unfriend")
        client.showFriendList()
        tryVerify(() => client.friends.length === 0, 10000)
    }

    function test_refused_friend_operations_call_back_false() {
        signIn()
        const answers = []
        const answer = success => answers.push(success)
        client.sendFriendRequest(987654, "Hi", answer)
        client.sendFriendResponse(987654, answer)
        client.removeFriend(987654, answer)
        tryCompare(answers, "length", 3, 10000)
        compare(answers, [false, false, false])
        verify(LogMessages.texts.some(text => text.indexOf("Warning, can't add friend:") >= 0))
        verify(LogMessages.texts.some(text => text.indexOf("Warning, can't send response:") >= 0))
    }

    function test_friend_list_without_a_view_is_still_loaded() {
        signIn()
        client.showFriendList()
        verify(LogMessages.texts.some(text => text.indexOf("no friendListDelegate set, but showFriendList is called") >= 0))
        tryVerify(() => client.friends !== undefined, 10000)
        compare(client.friends, [])
    }

    function test_inbox_lists_the_newest_conversation_first() {
        signIn()
        // The server lists conversations by partner; the newest is cai's, then amy's, then bob's.
        seed({"users": players(["amy", "bob", "cai"]),
              "messages": [{"from": "amy", "to": [me], "message": {"text": "early"}, "at": "2026-03-01T09:00:00Z"},
                           {"from": "bob", "to": [me], "message": {"text": "b"}, "at": "2026-03-01T10:00:00Z"},
                           {"from": "amy", "to": [me], "message": {"text": "late"}, "at": "2026-03-01T11:00:00Z"},
                           {"from": me, "to": ["cai"], "message": {"text": "c"}, "at": "2026-03-02T08:00:00Z"}]})
        let seenInCallback = null
        client.api.inbox((request, response) => seenInCallback = client.inboxEntries)
        tryVerify(() => seenInCallback !== null, 10000)
        compare(idsOf(client.inboxEntries.map(entry => entry.user)), [ids.cai, ids.amy, ids.bob])
        compare(client.inboxEntries[1].last_message.data, {"text": "late"})
        compare(seenInCallback, client.inboxEntries)

        // An error reply leaves the conversations as they are.
        emulator.control("POST", "faults", {"action": "inbox", "fault": "error", "code": 104})
        let status = ""
        client.api.inbox((request, response) => status = response.status)
        tryVerify(() => status === "error", 10000)
        compare(idsOf(client.inboxEntries.map(entry => entry.user)), [ids.cai, ids.amy, ids.bob])
    }

    function invite(from, to, room, at, closed) {
        const body = {"room": room, "inviteText": "Play " + room}
        if (closed)
            body.closed = true
        return {"from": from, "to": [to], "type": "invite", "message": body, "at": at}
    }

    // Messages are seeded oldest first; the server answers newest first.
    function test_invites_keep_one_open_invitation_per_sender_data() {
        return [
            {"tag": "two open invitations of one sender", "with": "",
             "messages": [["bob", "me", "b1", false], ["bob", "me", "b2", false]], "rooms": ["b2"]},
            {"tag": "a closed invitation does not hide an older open one", "with": "",
             "messages": [["bob", "me", "open", false], ["bob", "me", "shut", true]], "rooms": ["open"]},
            {"tag": "one per sender", "with": "",
             "messages": [["bob", "me", "b", false], ["amy", "me", "a", false], ["bob", "me", "b2", false]],
             "rooms": ["b2", "a"]},
            {"tag": "only invitations others sent, from a chat's messages", "with": "bob",
             "messages": [["bob", "me", "theirs", false], ["me", "bob", "mine", false]], "rooms": ["theirs"]},
        ]
    }

    function test_invites_keep_one_open_invitation_per_sender(data) {
        signIn()
        const hour = 3600
        const messages = data.messages.map((entry, index) =>
            invite(entry[0] === "me" ? me : entry[0], entry[1] === "me" ? me : entry[1], entry[2],
                   1767225600 + index * hour, entry[3]))
        messages.push({"from": "bob", "to": [me], "type": "text", "message": {"text": "hello"}})
        seed({"users": players(["amy", "bob"]), "messages": messages})
        let answered = false
        if (data.with === "")
            client.api.getInvites(() => answered = true)
        else
            client.api.getMessagesWithUser(ids[data.with], () => answered = true)
        tryVerify(() => answered, 10000)
        compare(client.invites.map(message => message.data.room), data.rooms)
        verify(client.invites.every(message => message.type === "invite" && !message.sent_by_me))
    }

    // The wire form of the message requests, which the multiplayer client and the screens build on.
    function test_message_requests_data() {
        return [
            {"tag": "invitation without a room", "send": (api, ids, handler) =>
                 api.invitePlayerToGame(ids.bob, undefined, "Play?", handler, {"playerCount": 2}),
             "expected": ids => ({"action": "send_message", "type": "invite", "receiver": [ids.bob],
                                  "message": {"inviteText": "Play?", "additionalData": {"playerCount": 2}}})},
            {"tag": "invitation to two players", "send": (api, ids, handler) =>
                 api.invitePlayerToGame([ids.bob, ids.cai], "r-9", "Join", handler),
             "expected": ids => ({"action": "send_message", "type": "invite", "receiver": [ids.bob, ids.cai],
                                  "message": {"room": "r-9", "inviteText": "Join"}})},
            {"tag": "accepted invitation", "send": (api, ids, handler) => api.acceptGameInvite(ids.bob, "r-1", handler),
             "expected": ids => ({"type": "invite_response", "receiver": [ids.bob], "message": {"room": "r-1"}})},
            {"tag": "finished game", "send": (api, ids, handler) => api.sendGameFinished("r-1", handler),
             "expected": ids => ({"type": "game_finished", "receiver": [], "message": {"room": "r-1"}})},
            {"tag": "text", "send": (api, ids, handler) => api.sendTextMessage([ids.bob, ids.cai], "Hello", handler),
             "expected": ids => ({"type": "text", "receiver": [ids.bob, ids.cai], "message": {"text": "Hello"}})},
            {"tag": "any message", "send": (api, ids, handler) => api.sendMessage(ids.cai, "text", {"text": "x"}, handler),
             "expected": ids => ({"type": "text", "receiver": [ids.cai], "message": {"text": "x"}})},
            {"tag": "messages with a user", "send": (api, ids, handler) => api.getMessagesWithUser(ids.bob, handler),
             "expected": ids => ({"action": "get_messages", "user": String(ids.bob), "include_sent": true,
                                  "type": undefined})},
            {"tag": "messages of a type", "send": (api, ids, handler) => api.getMessages(ids.bob, "text", handler),
             "expected": ids => ({"action": "get_messages", "user": String(ids.bob), "include_sent": true,
                                  "type": "text"})},
            {"tag": "invitations", "send": (api, ids, handler) => api.getInvites(handler),
             "expected": ids => ({"action": "get_messages", "user": undefined, "include_sent": false,
                                  "type": "invite"})},
            {"tag": "read marks", "send": (api, ids, handler) => api.markMessagesRead(ids.bob, handler),
             "expected": ids => ({"action": "mark_messages_read", "sender_id": String(ids.bob)})},
            {"tag": "search", "send": (api, ids, handler) => api.searchUser("bo", 2, 5, handler),
             "expected": ids => ({"action": "search_user", "query": "bo", "page": 2, "per_page": 5})},
        ]
    }

    function test_message_requests(data) {
        signIn()
        seed({"users": players(["bob", "cai"])})
        let response = null
        data.send(client.api, ids, (request, reply) => response = reply)
        tryVerify(() => response !== null, 10000)
        compare(response.status, "success")
        const request = sent()[0]
        const expected = data.expected(ids)
        for (const field in expected) {
            if (expected[field] === undefined)
                verify(!(field in request), field + " is absent")
            else
                compare(request[field], expected[field], field)
        }
        if (expected.action === "send_message" && expected.type === "invite" && !expected.message.room)
            verify(response.data.data.room.length > 0, "the server names the room")
    }
}
