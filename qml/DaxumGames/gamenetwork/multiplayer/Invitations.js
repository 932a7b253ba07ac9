// The multiplayer item's invitations: the invited player slots, the room property
// "invited", the invitation messages through the game network and the withdrawal of an
// invitation in the room. Runs in the scope of DaxumMultiplayer.qml (`multiplayer`).
.import "MultiplayerLogic.js" as Logic

function fail(text) {
    console.debug("ERROR: " + text)
}

// In a room only the leader invites; before a room is joined anyone prepares slots.
function mayInvite(functionName) {
    if (multiplayer.initialized && !multiplayer.amLeader) {
        fail("DaxumMultiplayer." + functionName + "(): only the leader can invite and uninvite players")
        return false
    }
    return true
}

function idsOf(list) {
    return list.map(function(entry) { return entry.userId })
}

function invitePlayers(inviteeList) {
    if (!mayInvite("invitePlayers"))
        return
    const list = inviteeList || []
    // The room keeps plain entries, whatever the game passed in.
    multiplayer.setCustomGameProperty("invited", list.map(function(entry) {
        return { name: entry.name, userId: entry.userId }
    }))
    const players = multiplayer.players
    const taken = idsOf(players.filter(function(slot) { return slot.invited || slot.connected }))
    multiplayer.invitees = list.filter(function(entry) { return taken.indexOf(entry.userId) < 0 })
    const wanted = idsOf(list)
    players.forEach(function(slot, index) {
        if (slot.invited && !slot.connected && wanted.indexOf(slot.userId) < 0)
            uninvitePlayer(index)
    })
    if (multiplayer.initialized)
        sendInvites(multiplayer.invitees)
    Logic.initialisePlayers()
    Logic.publishSlots()
}

function uninvitePlayer(index) {
    if (!mayInvite("uninvitePlayer"))
        return
    const slot = multiplayer.players[index]
    if (!(index >= 0 && index < multiplayer.playerCount) || !slot) {
        fail("DaxumMultiplayer.uninvitePlayer(): invalid index")
        return
    }
    if (!slot.invited) {
        console.debug("WARNING: DaxumMultiplayer.uninvitePlayer(): player not invited")
        return
    }
    const userId = slot.userId
    const autoUserId = -(index + 1)
    const invited = multiplayer.getCustomGamePropertyOrElse("invited", []) || []
    multiplayer.setCustomGameProperty("invited", invited.filter(function(entry) { return entry.userId !== userId }))
    if (multiplayer.initialized)
        multiplayer.sendMessage(multiplayer.playerUninvitedMessageId, { userId: userId, autoUserId: autoUserId })
    Logic.uninviteFromSlot(slot, autoUserId)
}

// One invitation message to every listed user; without a room name the server names one.
function sendInvites(inviteeList) {
    const userIds = idsOf(inviteeList || []).filter(function(userId) { return userId !== undefined })
    if (userIds.length === 0)
        return
    const room = multiplayer.room !== "" ? multiplayer.room : undefined
    multiplayer.gameNetworkItem.api.invitePlayerToGame(userIds, room, multiplayer.inviteMessage,
                                                       function(request, response) {
        if (!response || response.status !== "success")
            return
        const message = response.data && response.data.data ? response.data.data : {}
        if (multiplayer.room === "" && message.room)
            multiplayer.room = message.room
        multiplayer.invitesSent()
    }, { playerCount: multiplayer.playerCount })
}
