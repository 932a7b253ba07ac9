import QtQuick
import QtTest
import Daxum 4.0 as Daxum
import DaxumTest
import "../../../fixture/gamenetwork"
import "qrc:/qml/DaxumGames/gamenetwork/multiplayer/view"

// The invitations screen: the heading over one row per open invitation of the client,
// 2 px apart, following the client's list; replaceable parts; and, against the game network
// and room server emulators, a seeded invitation accepted through the multiplayer screens
// takes the player into the inviter's room.
MultiplayerScope {
    id: root

    width: 480
    height: 400

    FakeGameNetwork {
        id: fakeNetwork
    }

    InvitesView {
        id: invitesView

        anchors.fill: parent
        gameNetworkItem: fakeNetwork
    }

    Component {
        id: plainRow

        Rectangle {
            width: 100
            height: 10
        }
    }

    function invitation(name, room, closed) {
        return {"type": "invite", "sent_by_me": false, "user": {"id": room.length, "name": name},
                "data": {"inviteText": "Let's Play a Game!", "room": room, "closed": closed}}
    }

    TestCase {
        name: "InvitesView"
        when: windowShown

        function init() {
            fakeNetwork.invites = undefined
            invitesView.debugMode = false
        }

        function rows() {
            return Array.from(invitesView.invitesList.column.children).filter(child => child.visible && child.height > 0
                                                                    && child.width > 0 && child !== footer())
        }

        function footer() {
            return Array.from(invitesView.invitesList.column.children).find(child => child.sourceComponent !== undefined)
        }

        function heading() {
            return invitesView.children[0].children[0]
        }

        function test_one_row_per_open_invitation() {
            compare(rows().length, 0)
            verify(heading().item.height > 0)
            compare(invitesView.invitesList.y, heading().height)
            compare(invitesView.invitesList.height, invitesView.height - heading().height)
            verify(invitesView.invitesList.clip)

            fakeNetwork.invites = [invitation("Bob", "r1", false), invitation("Cy", "r2", true),
                                   invitation("Ann", "r3", false)]
            waitForItemPolished(invitesView.invitesList.column)
            const shown = rows()
            compare(shown.length, 2)
            compare(shown.map(row => Array.from(row.children).find(child => child.subtextItem).text), ["Bob", "Ann"])
            compare(shown[0].height, root.dp(48))
            compare(shown[1].y - shown[0].y, root.dp(48) + 2)

            fakeNetwork.invites = undefined
            compare(rows().length, 0)
        }

        function test_debug_mode_shows_the_background() {
            verify(!invitesView.invitesList.backgroundRect.visible)
            invitesView.debugMode = true
            verify(invitesView.invitesList.backgroundRect.visible)
        }

        function test_parts_are_replaceable() {
            invitesView.inviteItemDelegate = plainRow
            invitesView.inviteHeaderDelegate = plainRow
            fakeNetwork.invites = [invitation("Bob", "r1", false)]
            compare(rows().map(row => row.height), [10])
            compare(heading().height, 10)
        }
    }

    // Real clients.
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

        Daxum.DaxumGameNetwork {}
    }

    Component {
        id: multiplayerComponent

        Daxum.DaxumMultiplayer {
            appKey: "app-invites-view"
        }
    }

    Component {
        id: screensComponent

        MultiplayerView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "InvitesViewAgainstEmulators"
        when: windowShown

        function test_a_seeded_invitation_accepted_joins_its_room() {
            verify(networkEmulator.start(false, true))
            verify(roomServer.start())
            const host = networkEmulator.control("POST", "seed", {users: [{ref: "host", screenName: "Hostess"}]})
                .users.host
            const network = createTemporaryObject(networkComponent, root, {
                gameId: networkEmulator.demoGameId, secret: networkEmulator.demoSecret,
                hostingUrl: networkEmulator.address + "/api/"})
            tryVerify(() => network.authenticated && network.user.userId > 0 && !network.waitingForResponse, 10000)

            // The host's room, and its invitation to the local player.
            const actor = roomServer.control("POST", "actors", {appId: "app-invites-view", appVersion: "1.0.0",
                                                               region: "eu", name: "host", properties: {zmgn: host}})
            const created = roomServer.control("POST", "actors/" + actor.id, {
                op: "createRoom", name: "room of host", maxPlayers: 4, lobbyName: "LOBBY",
                customGameProperties: {leader: host, allPlayerIdsIncludingAutoOnServer: [host, -2, -3, -4],
                                       playersEnabledOnServer: [true, true, true, true]},
                propsListedInLobby: []})
            compare(created.errorCode, 0, created.errorMessage)
            networkEmulator.control("POST", "seed", {messages: [{from: host, to: [network.user.userId], type: "invite",
                message: {inviteText: "Let's Play a Game!", room: "room of host", closed: false,
                          additionalData: {playerCount: 4}}}]})

            const screens = createTemporaryObject(screensComponent, root, {gameNetworkItem: network})
            const multiplayer = createTemporaryObject(multiplayerComponent, root, {gameNetworkItem: network,
                                                                                 multiplayerView: screens})
            screens.multiplayerItem = multiplayer
            screens.show("invites")
            network.api.getInvites()
            tryVerify(() => network.invites !== undefined && network.invites.length === 1, 10000)

            const list = screens.invitesView.invitesList.column
            waitForItemPolished(list)
            const row = Array.from(list.children).find(child => child.visible && child.subtextItem === undefined
                                            && Array.from(child.children).some(part => part.subtextItem))
            compare(Array.from(row.children).find(part => part.subtextItem).subtext, "Let's Play a Game!")
            const accept = Array.from(row.children).find(part => part.paddingHorizontal !== undefined)
            mouseClick(accept)

            compare(multiplayer.room, "room of host")
            compare(multiplayer.playerCount, 4)
            tryCompare(multiplayer, "state", "5", 10000)
            const rooms = roomServer.control("GET", "rooms")
            const joined = rooms.find(room => room.name === "room of host")
            verify(joined.actors.some(entry => entry.properties.zmgn === network.user.userId), JSON.stringify(rooms))

            multiplayer.leaveGame()
            tryVerify(() => !network.waitingForResponse, 10000)
            roomServer.stop()
            networkEmulator.stop()
        }
    }
}
