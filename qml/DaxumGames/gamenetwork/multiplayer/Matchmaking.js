// Random matchmaking of the multiplayer item: the ranking window of each random join
// attempt, the lobby filter text that the room server evaluates, and the count of open
// rooms in the lobby's room list. `multiplayer` is the multiplayer item whose settings
// (maxJoinTries, joinRankingIncrease, filterByValues, ...) apply.
.pragma library

// The game's own filterable room properties.
var customColumn = /^C[2-9]$/

// The ranking window for the attempt counter `tryNumber`; -1 when the attempts are over.
// The window widens five times as fast while the lobby lists few rooms.
function variance(multiplayer, tryNumber) {
    if (tryNumber > multiplayer.maxJoinTries)
        return -1
    const listedRooms = multiplayer.rooms ? multiplayer.rooms.length : 0
    const fewRooms = listedRooms < multiplayer.fewRoomsThreshold
    return multiplayer.joinRankingIncrease * (fewRooms ? 5 : 1) * tryNumber
}

// A value as an SQL literal: finite numbers as written, texts quoted with their quotes
// doubled; undefined for anything else.
function sqlLiteral(value) {
    if (typeof value === "number")
        return isFinite(value) ? String(value) : undefined
    if (typeof value === "string")
        return "'" + value.replace(/'/g, "''") + "'"
    return undefined
}

// " AND key = value" for each custom property in the object's order. Entries that are
// not a custom column with a number or text are left out, so that the game's values
// can only filter.
function valueFilter(properties) {
    let filter = ""
    for (const key in properties || {}) {
        const literal = sqlLiteral(properties[key])
        if (!customColumn.test(key) || literal === undefined) {
            console.debug("WARNING: DaxumMultiplayer: custom filter property " + key
                          + " left out of the lobby filter: keys must be C2 to C9, values numbers or texts")
            continue
        }
        filter += " AND " + key + " = " + literal
    }
    return filter
}

// The extra filter after "C1 = 1 ": the game's filterSqlQuery as written (beginning with
// a connective), or the one built from its custom properties.
function extraFilter(multiplayer) {
    if (multiplayer.filterByValues)
        return valueFilter(multiplayer.customFilterProperties)
    return multiplayer.filterSqlQuery || ""
}

// The lobby filter of a random join with the player's ranking and the attempt's window.
function filterText(multiplayer, ranking, variance) {
    let filter = "C1 = 1 " + extraFilter(multiplayer)
    if (multiplayer.useRankingBasedMatchmaking)
        filter += " AND C0 >= " + (ranking - variance) + " AND " + "C0 <= " + (ranking + variance)
    return filter
}

// The open rooms of `rooms` whose custom properties equal every member of `properties`.
function countOpenRooms(rooms, properties) {
    const wanted = properties || {}
    const keys = Object.keys(wanted)
    return (rooms || []).filter(function(room) {
        const custom = room._customProperties || {}
        return room.isOpen && keys.every(function(key) { return custom[key] === wanted[key] })
    }).length
}
