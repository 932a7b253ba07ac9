// Game messages and turns of the multiplayer item (`multiplayer` in the importing
// document's scope, with its private state in `multiplayer.internal`).
//
// A message is a code and a JSON value sent to the other players of the room. The
// item keeps the codes from 127 up for its own protocol: the leader announces whose
// turn it is, any player may ask the leader to move the turn, restart or end the
// game, and the leader tells the room about enabled, disabled and invited slots.
// The leader's announcements are obeyed only when they come from the leader and
// carry values of the right types; every message still reaches `messageReceived`.
.import "MultiplayerLogic.js" as Logic

var timerComponent = null

function logError(text) {
    console.debug("ERROR: DaxumMultiplayer." + text)
}

function logWarning(text) {
    console.debug("WARNING: DaxumMultiplayer." + text)
}

function isId(value) {
    return typeof value === "number" && Number.isInteger(value)
}

function slots() {
    return multiplayer.internal.players || []
}

// --- sending -----------------------------------------------------------------------------------

function sendMessage(code, message) {
    const internal = multiplayer.internal
    if (internal.singlePlayer)
        return
    const client = internal.client
    if (!client) {
        console.debug("DaxumMultiplayer: no room joined, message", code, "is dropped")
        return
    }
    if (multiplayer.latencySimulationTime <= 0)
        client.sendMessage(code, message)
    else
        delay(multiplayer.latencySimulationTime, function() { client.sendMessage(code, message) })
}

// One single-shot timer per call, a child of the multiplayer item that destroys itself
// once it fired: equal delays keep the order of the calls.
function delay(milliseconds, callback) {
    const timer = createTimer(milliseconds)
    timer.triggered.connect(function() {
        callback()
        timer.destroy()
    })
    timer.start()
}

function createTimer(milliseconds) {
    if (!timerComponent)
        timerComponent = Qt.createComponent(Qt.resolvedUrl("photon/Timer.qml"))
    return timerComponent.createObject(multiplayer, { objectName: "latencyTimer", interval: milliseconds,
                                                      repeat: false })
}

function sendNextTurnMessage(message) {
    sendMessage(multiplayer.nextTurnMessageId, message)
    if (multiplayer.amLeader)
        triggerNextTurn()
}

function sendPreviousTurnMessage(message) {
    sendMessage(multiplayer.previousTurnMessageId, message)
    if (multiplayer.amLeader)
        triggerPreviousTurn()
}

function restartGame() {
    sendMessage(multiplayer.restartGameMessageId, multiplayer.localPlayer.userId)
    if (multiplayer.amLeader)
        multiplayer.gameStarted(true)
}

function endGame() {
    sendMessage(multiplayer.endGameMessageId, multiplayer.localPlayer.userId)
    if (multiplayer.amLeader)
        multiplayer.gameEnded()
}

// --- turns -------------------------------------------------------------------------------------

function triggerNextTurn(playerId) {
    moveTurn(playerId, 1)
}

function triggerPreviousTurn(playerId) {
    moveTurn(playerId, -1)
}

// The leader gives the turn to `playerId`, or walks from the active slot by `step` to the
// next enabled one; the others ask the leader to do so.
function moveTurn(playerId, step) {
    if (multiplayer.internal.gameStopped)
        return
    if (!multiplayer.amLeader) {
        if (step > 0)
            sendNextTurnMessage()
        else
            sendPreviousTurnMessage()
        return
    }
    let id = playerId !== undefined && playerId !== null ? playerId : walkFromActivePlayer(step)
    // No one has the turn when there is nobody to walk from.
    if (id === undefined)
        id = null
    sendMessage(multiplayer.turnMessageResponseId, id)
    startTurn(id)
}

// The user id of the first enabled slot after (step 1) or before (step -1) the active
// player's slot; when that player left, after or before the slot it left; undefined
// without an active player.
function walkFromActivePlayer(step) {
    const active = multiplayer.internal.activePlayer
    if (!active)
        return undefined
    const players = slots()
    let from = players.findIndex(function(slot) { return slot.userId === active.userId })
    if (from < 0)
        from = players.findIndex(function(slot) { return slot.oldUserId === active.userId })
    if (from < 0)
        return undefined
    const count = players.length
    for (let offset = 1; offset <= count; ++offset) {
        const slot = players[((from + step * offset) % count + count) % count]
        if (slot.enabled)
            return slot.userId
    }
    return undefined
}

function startTurn(id) {
    setPlayerTurnId(id)
    multiplayer.turnStarted(id)
    if (multiplayer.internal.myTurn)
        multiplayer.myTurnStarted()
}

function setPlayerTurnId(id) {
    const internal = multiplayer.internal
    let match = null
    slots().forEach(function(slot) {
        slot.activeTurn = slot.userId === id
        if (slot.activeTurn && !match)
            match = slot
    })
    if (match)
        internal.activePlayer = match
    internal.myTurn = !!internal.activePlayer && internal.localPlayer.userId === internal.activePlayer.userId
}

// --- slots -------------------------------------------------------------------------------------

// The slot at `index` that may be enabled (`enabling` true) or disabled, else null with
// the reason logged for `functionName`: only the leader changes slots, connected ones
// are never disabled.
function slotToChange(functionName, index, enabling) {
    if (!multiplayer.amLeader) {
        logError(functionName + "(): only the leader can enable or disable players")
        return null
    }
    const players = slots()
    if (!(index >= 0 && index < multiplayer.playerCount && index < players.length)) {
        logError(functionName + "(): invalid index")
        return null
    }
    const slot = players[index]
    if (!enabling && slot.connected) {
        logError(functionName + "(): cannot disable connected player")
        return null
    }
    if (slot.enabled === enabling) {
        logWarning(functionName + "(): player already " + (enabling ? "enabled" : "disabled"))
        return null
    }
    return slot
}

// Tells the room, then changes the slot and the number of enabled slots.
function changeEnabled(slot, enabled) {
    sendMessage(multiplayer.playerEnabledChangedMessageId, { enabled: enabled, userId: slot.userId })
    slot.enabled = enabled
    multiplayer.internal.enabledPlayerCount += enabled ? 1 : -1
}

function disablePlayer(index) {
    const slot = slotToChange("disablePlayer", index, false)
    if (!slot)
        return
    if (slot.invited) {
        multiplayer.invitees = (multiplayer.invitees || []).filter(function(invitee) {
            return invitee.userId !== slot.userId
        })
    }
    changeEnabled(slot, false)
    // Withdraws the slot's invitation; for a slot without one this only warns.
    multiplayer.uninvitePlayer(index)
    Logic.publishSlots()
    // A game waiting for players may now be complete.
    Logic.startIfReady()
}

function enablePlayer(index) {
    const slot = slotToChange("enablePlayer", index, true)
    if (slot) {
        changeEnabled(slot, true)
        Logic.publishSlots()
    }
}

// --- receiving ---------------------------------------------------------------------------------

// The adapter's report of a message from the actor with that number.
function onMessage(actorNr, code, content) {
    const client = multiplayer.internal.client
    const sender = client ? client.getActorWithActorNr(actorNr) : undefined
    multiplayer.messageReceived(sender, code, content)
    if (code === multiplayer.nextTurnMessageId) {
        if (multiplayer.amLeader)
            triggerNextTurn()
    } else if (code === multiplayer.previousTurnMessageId) {
        if (multiplayer.amLeader)
            triggerPreviousTurn()
    } else if (code === multiplayer.restartGameMessageId) {
        multiplayer.gameStarted(true)
    } else if (code === multiplayer.endGameMessageId) {
        multiplayer.gameEnded()
    } else if (isLeaderCode(code)) {
        if (!fromLeader(client, sender)) {
            console.debug("WARNING: DaxumMultiplayer: message", code, "is taken from the leader only, ignored")
            return
        }
        if (!handleLeaderMessage(code, content))
            console.debug("WARNING: DaxumMultiplayer: message", code, "with invalid content ignored")
    }
}

function isLeaderCode(code) {
    return code === multiplayer.turnMessageResponseId || code === multiplayer.playerEnabledChangedMessageId
        || code === multiplayer.playerInvitedMessageId || code === multiplayer.playerUninvitedMessageId
}

// Whether the sender joined the room with the leader's id.
function fromLeader(client, sender) {
    if (!client || !sender)
        return false
    return sender.joinedId !== undefined && sender.joinedId === client.getLeaderId()
}

// Handles a leader's message; false when its content has the wrong types.
function handleLeaderMessage(code, content) {
    if (code === multiplayer.turnMessageResponseId) {
        if (!isId(content) && content !== null)
            return false
        startTurn(content)
        return true
    }
    if (typeof content !== "object" || content === null)
        return false
    if (code === multiplayer.playerEnabledChangedMessageId) {
        if (typeof content.enabled !== "boolean" || !isId(content.userId))
            return false
        onPlayerEnabledChanged(content.enabled, content.userId)
    } else if (code === multiplayer.playerInvitedMessageId) {
        if (!isId(content.oldUserId) || !isId(content.userId) || typeof content.name !== "string")
            return false
        onPlayerInvited(content.oldUserId, content.userId, content.name)
    } else {
        if (!isId(content.userId) || !isId(content.autoUserId))
            return false
        onPlayerUninvited(content.userId, content.autoUserId)
    }
    return true
}

// The local player's id as the leader knows it: its user id once the leader's slot order
// holds it, else the auto id of the slot it took when joining.
function localIdOfLeader() {
    const user = multiplayer.localPlayer
    const known = multiplayer.getCustomGamePropertyOrElse("allPlayerIdsIncludingAutoOnServer", [])
    return known.indexOf(user.userId) >= 0 ? user.userId : user.serverAutoId
}

function onPlayerEnabledChanged(enabled, userId) {
    if (!multiplayer.amLeader && !enabled && userId === localIdOfLeader()) {
        console.debug("WARNING: DaxumMultiplayer: the leader disabled the local player's slot! Must leave the game.")
        Logic.leaveGame(true)
        return
    }
    let change = 0
    slots().forEach(function(slot) {
        if (slot.userId !== userId && slot.oldUserId !== userId && slot.autoUserId !== userId)
            return
        if (slot.enabled !== enabled)
            change += enabled ? 1 : -1
        slot.enabled = enabled
    })
    multiplayer.internal.enabledPlayerCount += change
}

function onPlayerInvited(oldUserId, userId, name) {
    const slot = slots().find(function(candidate) { return candidate.userId === oldUserId })
    if (slot)
        Logic.inviteToSlot(slot, userId, name)
}

function onPlayerUninvited(userId, autoUserId) {
    const slot = slots().find(function(candidate) { return candidate.userId === userId })
    if (slot)
        Logic.uninviteFromSlot(slot, autoUserId)
}
