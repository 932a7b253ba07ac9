import QtQuick
import QtTest
import Daxum 4.0
import "../../../fixture/gamenetwork"
import "../../../../../qml/DaxumGames/gamenetwork/multiplayer/view"

// The matchmaking screen against the multiplayer client: status line and buttons by
// state, host flag and slots; what each button asks of the client; failure reasons;
// pressing slots; the language switch; its plain-pixel layout inside a scene.
MultiplayerScope {
    id: scope

    width: 640
    height: 400

    FakeGameNetwork {
        id: network

        multiplayerItem: client
    }

    FakeMultiplayer {
        id: client

        gameNetworkItem: network
    }

    Component {
        id: viewComponent

        MatchMakingView {
            width: scope.width
            height: scope.height
            gameNetworkItem: network
        }
    }

    Component {
        id: sceneComponent

        Scene {
            property alias view: sceneView

            width: scope.width
            height: scope.height

            MatchMakingView {
                id: sceneView

                anchors.fill: parent
                gameNetworkItem: network
            }
        }
    }

    SignalSpy {
        id: slotSpy

        signalName: "slotSelected"
    }

    TestCase {
        id: testCase

        name: "MatchMakingView"
        when: windowShown

        readonly property string hostText:
            "You are the host of the new game.\nWait for other players or press \"Start Game\" to begin."
        readonly property var buttonNames: ["friendsButton", "joinButton", "createButton", "startButton"]

        property var view

        function init() {
            client.state = client.stateEnum.uninitialized
            client.amLeader = false
            client.initialized = false
            client.playerCount = 0
            client.playerCount = 2
            client.calls = []
            view = createTemporaryObject(viewComponent, scope)
            slotSpy.target = view
            slotSpy.clear()
        }

        function cleanup() {
            translation.selectLanguage("en_EN")
        }

        function statusText() {
            return findChild(view, "statusLine").text
        }

        function shownButtons() {
            return buttonNames.filter(name => findChild(view, name).visible)
        }

        // The remote slot views, in order.
        function remoteSlots() {
            const row = findChild(view, "slotRow")
            waitForItemPolished(row)
            return Array.prototype.filter.call(row.children, item => item.player !== undefined).slice(1)
        }

        function test_status_and_buttons_data() {
            const choose = "Please select the Players you want to play with."
            return [
                {tag: "uninitialized", state: "0", leader: false, players: 2, invited: false, text: choose,
                 buttons: ["friendsButton", "joinButton", "createButton"]},
                {tag: "uninitialized, players[1] invited", state: "0", leader: false, players: 2, invited: true,
                 text: choose, buttons: ["friendsButton", "createButton"]},
                {tag: "uninitialized, one player", state: "0", leader: false, players: 1, invited: false,
                 text: choose, buttons: ["friendsButton", "createButton"]},
                {tag: "init", state: "1", leader: false, players: 2, invited: false, text: "Connecting...",
                 buttons: []},
                {tag: "lobby with host flag of an old game", state: "3", leader: true, players: 2, invited: false,
                 text: "Connecting...", buttons: []},
                {tag: "room, host", state: "5", leader: true, players: 2, invited: true, text: hostText,
                 buttons: ["startButton"]},
                {tag: "room, not host", state: "5", leader: false, players: 3, invited: false,
                 text: "Waiting for the host to start the game.", buttons: []},
                {tag: "game, host", state: "2", leader: true, players: 2, invited: false, text: "Starting game...",
                 buttons: []},
                {tag: "unknown state", state: "9", leader: true, players: 2, invited: false, text: "", buttons: []},
            ]
        }

        function test_status_and_buttons(data) {
            client.playerCount = data.players
            if (data.invited)
                client.players[1].invited = true
            client.state = data.state
            client.amLeader = data.leader
            compare(statusText(), data.text)
            compare(shownButtons(), data.buttons)
        }

        // The client's state may change under the view; the line follows it.
        function test_status_follows_the_state() {
            client.state = client.stateEnum.init
            compare(statusText(), "Connecting...")
            client.amLeader = true
            client.state = client.stateEnum.room
            compare(statusText(), hostText)
            client.amLeader = false
            compare(statusText(), "Waiting for the host to start the game.")
            compare(shownButtons(), [])
        }

        function test_each_button_makes_one_call_data() {
            return [
                {tag: "Players", state: "0", leader: false, button: "friendsButton", fn: "showFriendSelector"},
                {tag: "Join Game", state: "0", leader: false, button: "joinButton", fn: "joinOrCreateGame"},
                {tag: "Create Game", state: "0", leader: false, button: "createButton", fn: "createGame"},
                {tag: "Start Game", state: "5", leader: true, button: "startButton", fn: "forceStartGame"},
            ]
        }

        function test_each_button_makes_one_call(data) {
            client.state = data.state
            client.amLeader = data.leader
            mouseClick(findChild(view, data.button))
            compare(client.calls, [{fn: data.fn, args: []}])
        }

        // After a failed attempt the player can try again from the same screen.
        function test_failed_offers_the_buttons_under_the_reason() {
            client.state = client.stateEnum.failed
            client.initFailed("Failed to join lobby, please try again later")
            compare(statusText(), "Failed to join lobby, please try again later")
            compare(shownButtons(), ["friendsButton", "joinButton", "createButton"])
            mouseClick(findChild(view, "createButton"))
            compare(client.callsOf("createGame").length, 1)
        }

        function test_a_reasonless_failure_keeps_the_reason() {
            client.state = client.stateEnum.failed
            compare(statusText(), "")
            client.initFailed("")
            compare(statusText(), "")
            client.initFailed("Failed to make match, please try again later")
            client.initFailed("")
            client.initFailed(undefined)
            compare(view.lastFailedReason, "Failed to make match, please try again later")
            compare(statusText(), "Failed to make match, please try again later")
            // The reason shows only in the failed state.
            client.state = client.stateEnum.init
            compare(statusText(), "Connecting...")
        }

        // The line changes language at once, without a change of state.
        function test_language_switch() {
            client.state = client.stateEnum.room
            client.amLeader = true
            translation.selectLanguage("de_DE")
            compare(statusText(), "Du bist der Leiter des neuen Spiels.\n"
                    + "Warte auf andere Spieler oder wähle \"Spiel starten\" um zu beginnen.")
            compare(findChild(view, "startButton").text, "Spiel starten")
            client.amLeader = false
            compare(statusText(), "Warte auf den Spielleiter um das Spiel zu starten.")
            translation.selectLanguage("en_EN")
            compare(statusText(), "Waiting for the host to start the game.")
            client.state = client.stateEnum.uninitialized
            translation.selectLanguage("de_DE")
            compare(statusText(), "Bitte wähle deine Mitspieler aus.")
            compare(["friendsButton", "joinButton", "createButton"].map(name => findChild(view, name).text),
                    ["Spieler", "Spiel beitreten", "Spiel erstellen"])
        }

        function test_writing_the_text_replaces_the_status() {
            view.text = "Own text"
            client.state = client.stateEnum.init
            compare(statusText(), "Own text")
        }

        function test_slots() {
            client.playerCount = 3
            const row = findChild(view, "slotRow")
            compare(row.children[0].player, client.localPlayer)
            verify(!row.children[0].clickable)
            compare(row.children[1].height, 72)
            compare(remoteSlots().map(item => item.player), client.players.slice(1))
            client.playerCount = 1
            compare(remoteSlots(), [])
        }

        function test_pressing_a_slot_selects_it() {
            client.playerCount = 3
            mouseClick(remoteSlots()[1])
            compare(slotSpy.count, 1)
            compare(slotSpy.signalArguments[0][0], 1)
            compare(slotSpy.signalArguments[0][1], client.players[2])
            client.players[1].invited = true
            mouseClick(remoteSlots()[0])
            compare(slotSpy.count, 2)
            compare(slotSpy.signalArguments[1][0], 0)
        }

        function test_no_selection_of_connected_slots_or_once_a_game_exists() {
            client.playerCount = 3
            client.players[1].connected = true
            mouseClick(remoteSlots()[0])
            compare(slotSpy.count, 0)
            client.initialized = true
            mouseClick(remoteSlots()[1])
            compare(slotSpy.count, 0)
            verify(remoteSlots().every(item => item.ready))
        }

        function test_slots_show_status_once_a_game_exists() {
            client.playerCount = 2
            client.players[1].invited = true
            compare(findChild(remoteSlots()[0], "status").text, " ")
            client.initialized = true
            compare(findChild(remoteSlots()[0], "status").text, "Invited")
        }

        function test_without_a_client() {
            const bare = createTemporaryObject(viewComponent, scope, {gameNetworkItem: undefined})
            compare(findChild(bare, "statusLine").text, "")
            verify(buttonNames.every(name => !findChild(bare, name).visible))
        }

        function test_plain_pixel_layout_in_a_scene() {
            const sceneView = createTemporaryObject(sceneComponent, scope).view
            const row = findChild(sceneView, "slotRow")
            waitForItemPolished(row)
            compare(row.spacing, 20)
            fuzzyCompare(row.x + row.width / 2, sceneView.width / 2, 1)
            const status = findChild(sceneView, "statusLine")
            compare(status.x, 50)
            compare(status.font.pixelSize, 13)
            compare(status.color, scope.bodyColor)
            fuzzyCompare(status.y, row.y / 2 - status.height / 2 + 5, 0.5)
            const create = findChild(sceneView, "createButton")
            const join = findChild(sceneView, "joinButton")
            const friends = findChild(sceneView, "friendsButton")
            compare(create.x + create.width, sceneView.width - 30)
            compare(create.y + create.height, sceneView.height - 30)
            compare(join.x + join.width, create.x - 10)
            compare(join.width, create.width)
            compare(friends.x, 30)
            compare(create.textSize, 14)
            compare(create.radius, 3)
            compare([create.paddingHorizontal, create.paddingVertical, friends.paddingVertical], [8, 8, 8])
            compare(create.color, scope.tintColor)
            compare(friends.color, scope.tintLightColor)
        }
    }
}
