import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest

// Invitations of the multiplayer item against the room server and the game network
// emulator: preparing invited slots before a game, the invitation messages, withdrawing
// invitations in the room, and the leader-only rule. The other players of a room are the
// room server's scripted actors.
TestCase {
    id: testCase
    name: "Invitations"

    readonly property string appKey: "app-invitations"

    GameNetworkEmulator {
        id: networkEmulator
    }

    RealtimeEmulator {
        id: roomServer
    }

    // The parent of the client's sockets.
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
            appKey: testCase.appKey
            gameNetworkItem: testCase.network
        }
    }

    SignalSpy {
        id: invitesSentSpy
        signalName: "invitesSent"
    }

    property var network: null
    // Seeded game network users by reference.
    property var users: ({})
    property var multiplayer: null

    function initTestCase() {
        verify(networkEmulator.start(false, true))
        users = networkEmulator.control("POST", "seed", { users: [
            { ref: "ann", screenName: "Ann" }, { ref: "bo", screenName: "Bo" }, { ref: "cy", screenName: "Cy" },
            { ref: "dee", screenName: "Dee" }] }).users
        network = networkComponent.createObject(testCase, { gameId: networkEmulator.demoGameId,
                                                            secret: networkEmulator.demoSecret,
                                                            hostingUrl: networkEmulator.address + "/api/" })
        tryVerify(() => network.authenticated && network.user.userId > 0, 10000)
        verify(roomServer.start())
    }

    function cleanupTestCase() {
        roomServer.stop()
        network.destroy()
        networkEmulator.stop()
    }

    function init() {
        roomServer.control("POST", "reset")
        tryVerify(() => !network.waitingForResponse, 10000)
        networkEmulator.control("DELETE", "requests")
        networkEmulator.control("DELETE", "faults")
    }

    function cleanup() {
        // Slot details the game network still fetches land in live slots.
        tryVerify(() => !network.waitingForResponse, 10000)
        if (multiplayer)
            multiplayer.destroy()
        multiplayer = null
        for (let i = 0; i < gameWindow.data.length; ++i)
            gameWindow.data[i].destroy()
        wait(0)
    }

    function create(properties) {
        multiplayer = multiplayerComponent.createObject(testCase, properties)
        invitesSentSpy.target = multiplayer
        invitesSentSpy.clear()
        return multiplayer
    }

    function invitee(ref) {
        return { userId: users[ref], name: ref.charAt(0).toUpperCase() + ref.slice(1) }
    }

    function ids() {
        return multiplayer.players.map(slot => slot.userId)
    }

    // The invitation messages the game network received, once the requests sent so far
    // have been answered (the transport sends one request at a time).
    function sentInvitations() {
        let answered = false
        network.getUsers([users.ann], () => answered = true)
        tryVerify(() => answered, 10000)
        return networkEmulator.control("GET", "requests").map(entry => entry.request)
            .filter(request => request.action === "send_message" && request.type === "invite")
    }

    function enterRoom(playerCount, sendInvites) {
        multiplayer.createGame(sendInvites)
        tryCompare(multiplayer, "state", "5", 5000)
        tryVerify(() => multiplayer.localPlayer.connected, 5000)
    }

    function scriptedJoin(ref) {
        return roomServer.control("POST", "actors", { appId: appKey, appVersion: "1.0.0", region: "eu",
                                                      name: ref, properties: { zmgn: users[ref] },
                                                      room: multiplayer.room })
    }

    // The contents of the messages with that code a scripted actor received.
    function eventsReceived(actor, code) {
        const peer = roomServer.control("GET", "actors").find(entry => entry.id === actor.id)
        return peer.received.filter(message => message.event === "custom" && message.code === code)
            .map(message => message.content)
    }

    function test_beforeAnyJoinOnlyTheSlotsChange() {
        create({ playerCount: 3 })
        const me = network.user.userId
        LogMessages.clear()
        multiplayer.invitePlayers([invitee("ann"), invitee("bo")])
        compare(ids(), [me, users.bo, users.ann])
        compare(multiplayer.players.map(slot => slot.nickName), [network.user.nickName, "Bo", "Ann"])
        compare(multiplayer.players.map(slot => slot.invited), [false, true, true])
        verify(LogMessages.texts.indexOf("setCustomGameProperty() called, but no room exists yet -> call ignored!") >= 0,
               LogMessages.texts.join("\n"))
        // Only Bo stays invited; Ann's slot is an Auto slot again.
        multiplayer.invitePlayers([invitee("bo")])
        compare(ids(), [me, users.bo, -3])
        compare(multiplayer.players[2].nickName, "Auto")
        compare(multiplayer.players.map(slot => slot.invited), [false, true, false])
        compare(sentInvitations(), [])
        compare(invitesSentSpy.count, 0)
    }

    function test_uninvitePlayer_data() {
        return [
            { tag: "an invited slot", index: 1, ids: [-2, -3], names: ["Auto", "Auto"] },
            { tag: "below the slots", index: -1, log: "ERROR: DaxumMultiplayer.uninvitePlayer(): invalid index" },
            { tag: "beyond the slots", index: 3, log: "ERROR: DaxumMultiplayer.uninvitePlayer(): invalid index" },
            { tag: "no index", index: undefined, log: "ERROR: DaxumMultiplayer.uninvitePlayer(): invalid index" },
            { tag: "between two slots", index: 1.5, log: "ERROR: DaxumMultiplayer.uninvitePlayer(): invalid index" },
            { tag: "a slot not invited", index: 2,
              log: "WARNING: DaxumMultiplayer.uninvitePlayer(): player not invited" }
        ]
    }

    function test_uninvitePlayer(data) {
        create({ playerCount: 3 })
        multiplayer.invitePlayers([invitee("bo")])
        const slot = multiplayer.players[1]
        LogMessages.clear()
        multiplayer.uninvitePlayer(data.index)
        if (data.log) {
            verify(LogMessages.texts.indexOf(data.log) >= 0, LogMessages.texts.join("\n"))
            compare(ids().slice(1), [users.bo, -3])
            verify(slot.invited)
            return
        }
        compare(multiplayer.players[1], slot)
        compare(ids().slice(1), data.ids)
        compare(multiplayer.players.slice(1).map(slot => slot.nickName), data.names)
        verify(!slot.invited)
    }

    function test_invitationsWhenTheGameIsCreated() {
        create({ playerCount: 4 })
        multiplayer.invitePlayers([invitee("ann"), invitee("bo")])
        enterRoom()
        tryCompare(invitesSentSpy, "count", 1, 5000)
        const sent = sentInvitations()
        compare(sent.length, 1)
        compare(sent[0].receiver.slice().sort(), [users.ann, users.bo].sort())
        compare(sent[0].message, { room: multiplayer.room, inviteText: "Let's Play a Game!",
                                   additionalData: { playerCount: 4 } })
    }

    function test_inTheRoomOnlyNewPlayersAreInvitedAndDroppedOnesWithdrawn() {
        create({ playerCount: 4 })
        multiplayer.invitePlayers([invitee("ann"), invitee("bo")])
        enterRoom()
        tryCompare(invitesSentSpy, "count", 1, 5000)
        const cy = scriptedJoin("cy")
        tryVerify(() => multiplayer.connectedPlayers.length === 2, 5000)
        const annIndex = multiplayer.players.indexOf(multiplayer.getPlayerForUserId(users.ann))
        networkEmulator.control("DELETE", "requests")

        // Cy is in the room already, Bo stays invited, Ann is dropped: only Dee is new.
        multiplayer.invitePlayers([invitee("bo"), invitee("cy"), invitee("dee")])
        tryCompare(invitesSentSpy, "count", 2, 5000)
        const sent = sentInvitations()
        compare(sent.map(request => request.receiver), [[users.dee]])
        // Ann's invitation is withdrawn in the room; her slot is free again, and Dee fills it.
        tryVerify(() => eventsReceived(cy, multiplayer.playerUninvitedMessageId).length === 1, 5000)
        compare(eventsReceived(cy, multiplayer.playerUninvitedMessageId),
                [{ userId: users.ann, autoUserId: -(annIndex + 1) }])
        compare(multiplayer.getPlayerForUserId(users.ann), null)
        compare(multiplayer.players[annIndex].userId, users.dee)
        compare(multiplayer.players.filter(slot => slot.invited).map(slot => slot.userId).sort(),
                [users.bo, users.dee].sort())
        tryVerify(() => {
            const invited = multiplayer.getCustomGamePropertyOrElse("invited", [])
            return invited.map(entry => entry.userId).sort().join() === [users.bo, users.cy, users.dee].sort().join()
        }, 5000)

        // Bo alone: Dee's invitation is withdrawn and Bo is sent nothing again.
        networkEmulator.control("DELETE", "requests")
        multiplayer.invitePlayers([invitee("bo")])
        compare(sentInvitations(), [])
        compare(multiplayer.players.filter(slot => slot.invited).map(slot => slot.userId), [users.bo])
        tryVerify(() => eventsReceived(cy, multiplayer.playerUninvitedMessageId).length === 2, 5000)
        compare(eventsReceived(cy, multiplayer.playerUninvitedMessageId)[1].userId, users.dee)
        compare(invitesSentSpy.count, 2)
    }

    function test_onlyTheLeaderInvitesInARoom() {
        create({ playerCount: 3, room: "ann's" })
        // Ann's room with Bo in it, which the local user joins; Ann leaves the lead to Bo, whose id is below
        // the local user's.
        const ann = roomServer.control("POST", "actors", { appId: appKey, appVersion: "1.0.0", region: "eu",
                                                           name: "ann", properties: { zmgn: users.ann } })
        roomServer.control("POST", "actors/" + ann.id, { op: "createRoom", name: "ann's", maxPlayers: 3,
            customGameProperties: { leader: users.ann, allPlayerIdsIncludingAutoOnServer: [users.ann, users.bo, -3],
                                    playersEnabledOnServer: [true, true, true] } })
        scriptedJoin("bo")
        multiplayer.joinGame()
        tryCompare(multiplayer, "state", "5", 5000)
        tryVerify(() => multiplayer.connectedPlayers.length === 3, 5000)
        compare(multiplayer.leaderPlayer.userId, users.ann)
        roomServer.control("DELETE", "actors/" + ann.id)
        tryVerify(() => multiplayer.connectedPlayers.length === 2, 5000)
        verify(users.bo < network.user.userId)
        verify(!multiplayer.amLeader)
        compare(multiplayer.leaderPlayer.userId, users.bo)
        const before = ids()
        networkEmulator.control("DELETE", "requests")
        LogMessages.clear()
        multiplayer.invitePlayers([invitee("cy")])
        multiplayer.uninvitePlayer(-1)
        compare(LogMessages.texts.filter(text => text.indexOf("DaxumMultiplayer.") >= 0), [
            "ERROR: DaxumMultiplayer.invitePlayers(): only the leader can invite and uninvite players",
            "ERROR: DaxumMultiplayer.uninvitePlayer(): only the leader can invite and uninvite players"])
        compare(ids(), before)
        compare(sentInvitations(), [])
    }

    function test_sendInvitesWithoutARoomTakesTheServersRoom() {
        create({ playerCount: 2 })
        multiplayer.sendInvites([invitee("ann")])
        tryCompare(invitesSentSpy, "count", 1, 5000)
        verify(multiplayer.room.length > 0)
        const sent = sentInvitations()
        compare(sent.length, 1)
        verify(!("room" in sent[0].message))
        compare(sent[0].message.additionalData, { playerCount: 2 })
        const reply = networkEmulator.control("GET", "requests").find(entry => entry.request.action === "send_message")
        compare(multiplayer.room, reply.reply.data.data.room)
    }

    function test_noInvitationsSentWithoutUsersOrOnAFailedRequest() {
        create({ playerCount: 2, room: "room-x" })
        multiplayer.sendInvites([])
        multiplayer.sendInvites([{ name: "nobody" }])
        compare(sentInvitations(), [])
        networkEmulator.control("POST", "faults", { action: "send_message", fault: "error", code: 104 })
        multiplayer.sendInvites([invitee("ann")])
        tryVerify(() => networkEmulator.control("GET", "requests").some(entry => entry.request.action === "send_message"),
                  5000)
        tryVerify(() => !network.waitingForResponse, 5000)
        compare(invitesSentSpy.count, 0)
        compare(multiplayer.room, "room-x")
    }
}
