import QtQuick
import QtTest
import Daxum 4.0 as Shipped
import DaxumTest
import "../../../fixture/gamenetwork"
import "../../../../../qml/DaxumGames/gamenetwork"
import "../../../../../qml/DaxumGames/gamenetwork/multiplayer"
import "../../../../../qml/DaxumGames/gamenetwork/multiplayer/view"
import "../../../fixture/warnings.js" as Warnings

// The multiplayer screens under their bar: screen, title and bar buttons per state, where
// back leads, when matchmaking starts, what the screens' signals do, the picks and
// invitations withdrawn before a game, where push notifications go, and the loading line,
// also against the room server and the game network emulator. The test declares none of
// the colours and fonts the screens read: the view has them all.
Item {
    id: root

    width: 400
    height: 300

    // The game window's: its settings give the search fields their style.
    property QtObject settings: QtObject {
        property var style: gameStyle
    }

    function dp(value) { return value }
    function sp(value) { return value }

    Shipped.GameStyle {
        id: gameStyle
    }

    FakeGameNetwork {
        id: network

        multiplayerItem: client
    }

    FakeMultiplayer {
        id: client

        gameNetworkItem: network
    }

    // The client's notification bar.
    QtObject {
        id: bar

        property var shown: []

        function display(message, additionalData, isActive) {
            shown.push([message, additionalData.sender, isActive])
        }
    }

    Component {
        id: viewComponent

        MultiplayerView {
            gameNetworkItem: network
            visible: false
        }
    }

    Component {
        id: shippedComponent

        Shipped.MultiplayerView {}
    }

    SignalSpy {
        id: showSpy

        signalName: "showCalled"
    }

    SignalSpy {
        id: backSpy

        signalName: "backClicked"
    }

    GameNetworkEmulator {
        id: networkEmulator
    }

    RealtimeEmulator {
        id: roomServer
    }

    // The parent of the multiplayer client's sockets.
    Item {
        id: gameWindow
    }

    Component {
        id: networkComponent

        DaxumGameNetwork {}
    }

    Component {
        id: multiplayerComponent

        DaxumMultiplayer {
            appKey: "app-view"
            playerCount: 2
        }
    }

    TestCase {
        id: testCase

        name: "MultiplayerView"
        when: windowShown

        property var view: null
        readonly property var screenIds: ({ "match": "matchmakingView", "randomMatch": "matchmakingView",
                                            "join": "matchmakingView", "friendsSelector": "friendSelectorView",
                                            "invites": "invitesView", "friends": "friendsView",
                                            "addFriends": "addFriendsView", "inbox": "inboxView", "chat": "chatView" })

        function init() {
            // Built into the resources only, the fonts cannot load from the source folder. Any
            // other warning, such as a name the screens miss, fails.
            failOnWarning(new RegExp(Warnings.unexpected.source + "(?!.*QML FontLoader: Cannot load font: \"file:)"))
            client.state = client.stateEnum.uninitialized
            client.initialized = false
            client.room = ""
            client.playerCount = 0
            client.playerCount = 3
            client.handleNotificationInternal = true
            client.displayNotificationInActiveUser = false
            client.notificationBar = bar
            client.calls = []
            network.calls = []
            network.api.calls = []
            bar.shown = []
            view = createTemporaryObject(viewComponent, root)
            showSpy.target = view
            showSpy.clear()
            backSpy.target = view
            backSpy.clear()
        }

        function cleanup() {
            translation.selectLanguage("en_EN")
        }

        function navbar() {
            return view.navbar
        }

        function titleLabel() {
            return findText(navbar(), navbar().titleText)
        }

        function findText(item, text) {
            for (let index = 0; index < item.children.length; ++index) {
                const child = item.children[index]
                if (child.text === text && child.mouseArea === undefined)
                    return child
                const found = findText(child, text)
                if (found)
                    return found
            }
            return null
        }

        // The screens load on showing; a refresh waits for the answer of the last one.
        function answerRequests() {
            const answers = { "getMessagesWithUser": { "messages": [] }, "inbox": { "conversations": [] } }
            const calls = network.api.calls
            calls.forEach((call, index) => network.api.reply(index, { "status": "success",
                                                                       "data": answers[call.fn] || {} }))
        }

        function visibleScreens() {
            return Object.values(screenIds).filter((id, index, ids) => ids.indexOf(id) === index && view[id].visible)
        }

        function clickBack() {
            mouseClick(navbar(), 8, navbar().height / 2)
        }

        function test_state_title_and_buttons_data() {
            return [
                { tag: "match", title: "Matchmaking", german: "Matchmaking" },
                { tag: "randomMatch", title: "Matchmaking", german: "Matchmaking" },
                { tag: "join", title: "Matchmaking", german: "Matchmaking" },
                { tag: "friendsSelector", title: "Select Players to Invite", german: "Spieler einladen" },
                { tag: "invites", title: "Invites", german: "Einladungen" },
                { tag: "friends", title: "Friends", german: "Freunde", buttons: ["+"] },
                { tag: "addFriends", title: "Add Friends", german: "Freunde hinzufügen" },
                { tag: "inbox", title: "Home", german: "Start" },
                { tag: "chat", title: "Inbox", german: "Inbox" }
            ]
        }

        function test_state_title_and_buttons(data) {
            view.visible = true
            view.show(data.tag)
            compare(view.state, data.tag)
            compare(visibleScreens(), [screenIds[data.tag]])
            const screen = view[screenIds[data.tag]]
            compare([screen.y, screen.width, screen.height], [navbar().height, view.width, view.height - navbar().height])
            compare(navbar().titleText, data.title)
            compare(navbar().shownActions.map(action => action.text), data.buttons || [])
            translation.selectLanguage("de_DE")
            compare(navbar().titleText, data.german)
        }

        function test_created_on_matchmaking_with_its_colours_and_fonts() {
            compare(view.state, "match")
            view.visible = true
            compare(visibleScreens(), ["matchmakingView"])
            compare(navbar().titleText, "Matchmaking")
            compare(view.initialStateBeforeShow, "")
            compare(view.loadingCounter, 0)
            compare([view.tintColor, view.tintLightColor, view.tintTransparentColor, view.tintContrastColor,
                     view.tintUltraLightColor, view.bodyColor, view.bodyLightColor, view.separatorColor],
                    [Qt.color("#f05352"), Qt.tint(Qt.lighter("#f05352", 1.2), "#50FFFFFF"),
                     Qt.rgba(view.tintLightColor.r, view.tintLightColor.g, view.tintLightColor.b, 0.5),
                     Qt.color("#34e643"), Qt.lighter(view.tintLightColor, 1.2), Qt.color("#484848"),
                     Qt.color("#9a9a9a"), Qt.color("#f4f4f4")])
            compare(view.iconFont.source, Qt.resolvedUrl("../../../../../qml/Daxum/resources/fa.ttf"))
            compare(titleLabel().font.family, view.headerFont.name)
            compare(findText(navbar(), "\uf104").font.family, view.iconFontName)
            compare(titleLabel().color, view.tintColor)
        }

        function test_a_game_with_its_own_icon_font_loads_none() {
            const ownFont = createTemporaryObject(viewComponent, root, { iconFontSource: "" })
            compare(ownFont.iconFont, null)
            compare(ownFont.iconFontName, "FontAwesome")
            ownFont.iconFontName = "GameIcons"
            compare(findText(ownFont.navbar, "\uf104").font.family, "GameIcons")
        }

        function test_show_keeps_the_visibility() {
            view.show()
            compare([view.state, view.initialStateBeforeShow, showSpy.count, view.visible], ["match", "", 1, false])
            view.show("inbox", "menu")
            compare([view.state, view.initialStateBeforeShow, showSpy.count, view.visible], ["inbox", "menu", 2, false])
            view.visible = true
            view.show()
            compare([view.state, view.initialStateBeforeShow, showSpy.count, view.visible], ["inbox", "menu", 3, true])
            view.show("chat")
            compare([view.state, view.initialStateBeforeShow], ["chat", "menu"])
        }

        function test_back_data() {
            const states = client.stateEnum
            return [
                { tag: "match, no game", state: "match", client: states.uninitialized, back: 1, shows: "match" },
                { tag: "match, connecting", state: "match", client: states.init, back: 1, shows: "match" },
                { tag: "match, failed", state: "match", client: states.failed, back: 1, shows: "match" },
                { tag: "match, in the lobby", state: "match", client: states.lobby, calls: ["leaveGame"],
                  shows: "match" },
                { tag: "match, in a room", state: "match", client: states.room, calls: ["leaveGame"], shows: "match" },
                { tag: "join, in a game", state: "join", client: states.game, calls: ["leaveGame"], shows: "join" },
                { tag: "randomMatch, no game", state: "randomMatch", client: states.uninitialized, back: 1,
                  shows: "randomMatch" },
                { tag: "invites, no game", state: "invites", client: states.uninitialized, back: 1, shows: "invites" },
                { tag: "friends, in a room", state: "friends", client: states.room, calls: ["leaveGame"],
                  shows: "friends" },
                { tag: "inbox, failed", state: "inbox", client: states.failed, back: 1, shows: "inbox" },
                { tag: "friendsSelector", state: "friendsSelector", client: states.room, calls: ["invitePlayers"],
                  shows: "match" },
                { tag: "addFriends", state: "addFriends", client: states.room, shows: "friends" },
                { tag: "chat", state: "chat", client: states.room, shows: "inbox" }
            ]
        }

        function test_back(data) {
            view.visible = true
            view.show(data.state)
            client.state = data.client
            client.calls = []
            clickBack()
            compare(view.state, data.shows)
            compare(backSpy.count, data.back || 0)
            compare(client.calls.map(call => call.fn), data.calls || [])
        }

        function test_back_from_the_friends_selector_invites_the_picks_data() {
            return [
                { tag: "two picks", picks: [{ id: 42, name: "ada" }, { id: 7, name: "7" }],
                  invitees: [{ name: "ada", userId: 42 }, { name: "Player 7", userId: 7 }] },
                // Withdraws every open invitation.
                { tag: "none", picks: [], invitees: [] }
            ]
        }

        function test_back_from_the_friends_selector_invites_the_picks(data) {
            view.visible = true
            view.show("friendsSelector")
            view.friendSelectorView.fullList = data.picks
            client.calls = []
            clickBack()
            compare(JSON.stringify(client.callsOf("invitePlayers")), JSON.stringify([[data.invitees]]))
            compare(view.state, "match")
            compare(showSpy.count, 2)
        }

        function test_plus_in_friends_opens_add_friends_and_back_returns() {
            view.visible = true
            view.show("friends")
            mouseClick(findText(navbar(), "+"))
            compare(view.state, "addFriends")
            compare(navbar().titleText, "Add Friends")
            compare(navbar().shownActions, [])
            clickBack()
            compare(view.state, "friends")
            compare(navbar().shownActions.map(action => action.text), ["+"])
            compare(backSpy.count, 0)
        }

        function test_matchmaking_starts_only_when_it_becomes_visible() {
            // Already on screen: no join starts.
            view.visible = true
            view.show("join")
            compare(client.callsOf("joinGame"), [])
            view.visible = false
            compare(client.callsOf("joinGame"), [])
            view.visible = true
            compare(client.callsOf("joinGame"), [[]])
            // Each new showing makes another game.
            view.show("randomMatch")
            view.visible = false
            view.visible = true
            view.visible = false
            view.visible = true
            compare(client.callsOf("createGame"), [[], []])
            // Plain matchmaking starts nothing.
            view.show("match")
            view.visible = false
            view.visible = true
            view.show("inbox")
            view.show("match")
            compare(client.calls.map(call => call.fn).filter(fn => fn !== "clearInvites"), ["joinGame", "createGame",
                                                                                              "createGame"])
        }

        function test_a_pressed_slot_opens_the_friends_selector() {
            view.visible = true
            view.matchmakingView.slotSelected(1, client.players[1])
            compare(view.state, "friendsSelector")
        }

        function test_a_single_pick_fills_the_slot_after_the_single_entry_data() {
            return [
                { tag: "first slot", singleEntry: 0, slot: 1, name: "ada", nickName: "ada" },
                { tag: "second slot, numeric name", singleEntry: 1, slot: 2, name: "42", nickName: "Player 42" }
            ]
        }

        function test_a_single_pick_fills_the_slot_after_the_single_entry(data) {
            view.visible = true
            view.singleEntry = data.singleEntry
            view.show("friendsSelector")
            view.friendSelectorView.cellSelected({ id: 42, name: data.name })
            const slot = client.players[data.slot]
            compare([slot.userId, slot.nickName, slot.invited], [42, data.nickName, true])
            verify(!client.players[3 - data.slot].invited)
            compare(view.state, "match")
        }

        function test_an_inbox_entry_opens_its_chat() {
            const entry = { user: { id: 42, name: "42" }, unread_count: 2 }
            view.visible = true
            view.show("inbox")
            view.inboxView.inboxItemPressed(entry)
            compare(view.state, "chat")
            compare([view.chatView.userId, view.chatView.userName], ["42", "Player 42"])
            compare(view.chatView.userData, entry)
        }

        function test_chat_actions_data() {
            return [
                { tag: "accept a friend request", action: "confirm", data: 42, responses: [[42]], state: "chat",
                  room: "", playerCount: 3 },
                { tag: "play an invitation with its player count", action: "play",
                  data: { room: "room-7", additionalData: { playerCount: 4 } }, responses: [], state: "join",
                  room: "room-7", playerCount: 4 },
                { tag: "play an invitation without a player count", action: "play",
                  data: { room: "room-8", additionalData: { playerCount: 0 } }, responses: [], state: "join",
                  room: "room-8", playerCount: 3 },
                { tag: "play an invitation without additional data", action: "play", data: { room: "room-9" },
                  responses: [], state: "join", room: "room-9", playerCount: 3 }
            ]
        }

        function test_chat_actions(data) {
            view.visible = true
            view.show("chat")
            view.chatView.actionPressed(data.action, data.data)
            compare(network.callsOf("sendFriendResponse"), data.responses)
            compare([view.state, client.room, client.playerCount], [data.state, data.room, data.playerCount])
            compare(client.callsOf("joinGame").length, data.state === "join" ? 1 : 0)
        }

        function test_invitations() {
            view.visible = true
            view.show("invites")
            compare(network.api.callsOf("getInvites").length, 1)
            // Accepting joins the invited game with the inviter's player count.
            view.invitesView.inviteClicked({ type: "invite", data: { room: "room-3" } })
            compare(view.state, "invites")
            view.invitesView.acceptInviteClicked({ type: "invite", user: { id: 7 },
                                                   data: { room: "room-7", additionalData: { playerCount: 4 } } })
            compare([view.state, client.room, client.playerCount], ["join", "room-7", 4])
            compare(client.callsOf("joinGame"), [[]])
            // Hidden again: asked once more.
            compare(network.api.callsOf("getInvites").length, 2)
            view.visible = false
            view.show("invites")
            view.visible = true
            compare(network.api.callsOf("getInvites").length, 3)
        }

        function test_showing_before_a_game_withdraws_picks_and_invitations_data() {
            return [
                { tag: "no room joined", initialized: false, clears: 1, picks: [] },
                { tag: "in a room", initialized: true, clears: 0, picks: [{ id: 42, name: "ada" }] }
            ]
        }

        function test_showing_before_a_game_withdraws_picks_and_invitations(data) {
            view.friendSelectorView.fullList = [{ id: 42, name: "ada" }]
            client.initialized = data.initialized
            view.visible = true
            compare(client.callsOf("clearInvites").length, data.clears)
            compare(view.friendSelectorView.fullList, data.picks)
            view.visible = false
            compare(client.callsOf("clearInvites").length, data.clears)
        }

        function test_notifications_go_to_the_bar_or_the_chat_data() {
            return [
                { tag: "bar, no chat open", bar: true, chat: "", sender: 42, shown: 1, chats: 0 },
                { tag: "bar, chat with another user open", bar: true, chat: "7", sender: 42, shown: 1, chats: 0,
                  refreshes: 1 },
                { tag: "bar, chat with the sender open", bar: true, chat: "42", sender: 42, shown: 0, chats: 0,
                  refreshes: 1 },
                { tag: "bar, chat with the sender open, sender as text", bar: true, chat: "42", sender: "42", shown: 0,
                  chats: 0, refreshes: 1 },
                { tag: "bar, chat with the sender open, shown anyway", bar: true, chat: "42", sender: 42,
                  inActiveUser: true, shown: 1, chats: 0, refreshes: 1 },
                { tag: "bar, chat with the sender hidden", bar: true, chat: "42", sender: 42, hidden: true, shown: 1,
                  chats: 0, refreshes: 1 },
                { tag: "bar, inbox open", bar: true, state: "inbox", sender: 42, shown: 1, chats: 0, inboxes: 1 },
                { tag: "no bar", bar: false, chat: "", sender: 42, shown: 0, chats: 1 },
                { tag: "not handled", bar: true, chat: "42", sender: 42, internal: false, shown: 0, chats: 0 },
                { tag: "not handled, no bar", bar: false, state: "inbox", sender: 42, internal: false, shown: 0,
                  chats: 0 }
            ]
        }

        function test_notifications_go_to_the_bar_or_the_chat(data) {
            client.notificationBar = data.bar ? bar : null
            client.handleNotificationInternal = data.internal !== false
            client.displayNotificationInActiveUser = data.inActiveUser === true
            view.visible = !data.hidden
            if (data.chat) {
                view.chatView.userId = data.chat
                view.show("chat")
            } else if (data.state) {
                view.show(data.state)
            }
            answerRequests()
            client.calls = []
            network.api.calls = []
            client.notificationReceived("hello", { "sender": data.sender, "sender_name": "ada", "title": "Ada" }, true)
            compare(bar.shown, data.shown ? [["hello", data.sender, true]] : [])
            compare(client.callsOf("showChat"), data.chats ? [[data.sender, "ada"]] : [])
            compare([network.api.callsOf("getMessagesWithUser").length, network.api.callsOf("inbox").length],
                    [data.refreshes || 0, data.inboxes || 0])
            compare(view.canHandlePush({ "sender": data.sender }), !data.hidden && data.chat === "42")
        }

        function test_the_loading_line_runs_while_requests_are_out() {
            const line = findChildWith(navbar(), "animationContainer")
            // [value set, value kept, line shown]; one end more than starts stops at 0.
            for (const [value, kept, shown] of [[1, 1, true], [2, 2, true], [1, 1, true], [0, 0, false],
                                                [-1, 0, false]]) {
                view.loadingCounter = value
                compare([view.loadingCounter, navbar().loading, line.loading], [kept, shown, shown], "set " + value)
            }
        }

        function findChildWith(item, member) {
            for (let index = 0; index < item.children.length; ++index) {
                const child = item.children[index]
                if (child[member] !== undefined)
                    return child
            }
            return null
        }
    }

    // The real clients against the room server and the game network emulator.
    TestCase {
        name: "MultiplayerViewWithServers"
        when: windowShown

        function test_the_loading_line_ends_with_the_real_clients() {
            verify(networkEmulator.start(false, true))
            verify(roomServer.start())
            const network = createTemporaryObject(networkComponent, root, {
                gameId: networkEmulator.demoGameId, secret: networkEmulator.demoSecret,
                hostingUrl: networkEmulator.address + "/api/" })
            tryVerify(() => network.authenticated && !network.waitingForResponse, 10000)
            const view = createTemporaryObject(viewComponent, root)
            const multiplayer = createTemporaryObject(multiplayerComponent, root, { gameNetworkItem: network,
                                                                                    multiplayerView: view })
            view.multiplayerItem = multiplayer
            let highest = 0
            view.loadingCounterChanged.connect(() => highest = Math.max(highest, view.loadingCounter))

            // Lobby and match.
            multiplayer.joinOrCreateGame()
            verify(view.loadingCounter > 0)
            tryCompare(multiplayer, "state", "5", 5000)
            tryVerify(() => !network.waitingForResponse, 10000)
            tryCompare(view, "loadingCounter", 0, 5000)
            // Start.
            multiplayer.forceStartGame(false)
            tryCompare(multiplayer, "state", "2", 5000)
            tryVerify(() => !network.waitingForResponse, 10000)
            tryCompare(view, "loadingCounter", 0, 5000)
            verify(highest > 0)

            // Game network requests run the line too, also one the server answers with a 5xx or
            // without a body, which the transport drops.
            const counts = []
            view.loadingCounterChanged.connect(() => counts.push(view.loadingCounter))
            network.getUsers([network.user.userId], () => {})
            tryVerify(() => !network.waitingForResponse, 10000)
            networkEmulator.control("POST", "faults", { action: "get_users", fault: "status", status: 500 })
            network.getUsers([network.user.userId], () => {})
            tryVerify(() => !network.waitingForResponse, 10000)
            networkEmulator.control("POST", "faults", { action: "get_users", fault: "empty" })
            network.getUsers([network.user.userId], () => {})
            tryVerify(() => !network.waitingForResponse, 10000)
            compare(networkEmulator.control("GET", "requests").filter(entry => entry.action === "get_users").length, 3)
            compare(counts, [1, 0, 1, 0, 1, 0])
            compare(view.navbar.loading, false)

            multiplayer.leaveGame()
            roomServer.stop()
            networkEmulator.stop()
        }
    }

    // The room server refuses to let the player in: the matchmaking screen gives the reason
    // with the buttons to try again, and back leaves the screens without a room.
    TestCase {
        name: "MultiplayerViewRefusedByTheRoomServer"
        when: windowShown

        function test_a_refused_join_shows_the_reason_and_back_leaves_data() {
            return [
                { tag: "new game", operation: "createRoom", start: multiplayer => multiplayer.createGame() },
                { tag: "invited room", operation: "joinRoom", start: multiplayer => {
                    multiplayer.room = "room of the host"
                    multiplayer.joinGame()
                } },
            ]
        }

        function test_a_refused_join_shows_the_reason_and_back_leaves(data) {
            verify(networkEmulator.start(false, true))
            verify(roomServer.start())
            const network = createTemporaryObject(networkComponent, root, {
                gameId: networkEmulator.demoGameId, secret: networkEmulator.demoSecret,
                hostingUrl: networkEmulator.address + "/api/" })
            tryVerify(() => network.authenticated && !network.waitingForResponse, 10000)
            const host = roomServer.control("POST", "actors", { appId: "app-view", appVersion: "1.0.0", region: "eu",
                                                                name: "host", properties: { zmgn: 99 } })
            compare(roomServer.control("POST", "actors/" + host.id, {
                op: "createRoom", name: "room of the host", maxPlayers: 2, lobbyName: "LOBBY",
                customGameProperties: { leader: 99, allPlayerIdsIncludingAutoOnServer: [99, -2],
                                        playersEnabledOnServer: [true, true] } }).errorCode, 0)
            const view = createTemporaryObject(viewComponent, root, { gameNetworkItem: network })
            const multiplayer = createTemporaryObject(multiplayerComponent, root, { gameNetworkItem: network,
                                                                                    multiplayerView: view })
            network.multiplayerItem = multiplayer
            compare(view.matchmakingView.multiplayerItem, multiplayer)
            backSpy.target = view
            backSpy.clear()
            roomServer.control("POST", "faults", { type: "refuse", operation: data.operation, code: 32765, count: 1 })
            view.visible = true
            view.show("match")
            data.start(multiplayer)
            tryCompare(multiplayer, "state", "4", 5000)
            const status = findChild(view.matchmakingView, "statusLine")
            compare(status.text, "Failed to make match, please try again later")
            verify(findChild(view.matchmakingView, "createButton").visible)
            tryCompare(view, "loadingCounter", 0, 5000)
            mouseClick(view.navbar, 8, view.navbar.height / 2)
            compare(backSpy.count, 1)
            const rooms = roomServer.control("GET", "rooms")
            compare(rooms.map(room => room.actors.length), [1], "only the host's room, with the host alone")
            roomServer.stop()
            networkEmulator.stop()
        }
    }

    // As shipped, the fonts come from the resources. Without a client the screens warn.
    TestCase {
        name: "MultiplayerViewShipped"
        when: windowShown

        function test_the_shipped_view_loads_its_fonts() {
            const shipped = createTemporaryObject(shippedComponent, root)
            tryCompare(shipped.headerFont, "status", FontLoader.Ready)
            tryCompare(shipped.iconFont, "status", FontLoader.Ready)
            verify(shipped.iconFont.name !== "")
            compare(shipped.iconFontName, shipped.iconFont.name)
            compare(testCase.findText(shipped.navbar, shipped.navbar.titleText).font.family, shipped.headerFont.name)
        }
    }
}
