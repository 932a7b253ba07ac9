.pragma library

// Keeps a game's declared achievements and the server's in step. A server progress
// entry: {achievement: {key, name, description, ...}, counter, awarded_at, icon,
// picture_id}. The functions take the game network client (gn) for its value parsers.

// Local names of the server's fields where they differ.
var localNames = {"updated_at": "updatedAt", "created_at": "createdAt",
                  "registered_on_facebook": "registerOnFacebook", "picture_id": "pictureId"}

// The server's achievement of an entry together with the player's progress of the entry.
function serverAchievementOf(gn, entry) {
    var achievement = Object.assign({}, entry.achievement, {"counter": entry.counter,
                                                            "icon": gn.__parseString(entry.icon),
                                                            "pictureId": gn.__parseInt(entry.picture_id)})
    if (typeof entry.awarded_at === "string")
        achievement.awardedAt = entry.awarded_at
    return achievement
}

// Whether the server lacks the declared achievement or holds other values for it;
// `declared` is an achievement's server request object.
function differsOnServer(gn, declared, entries) {
    if (!entries)
        return true
    for (var i = 0; i < entries.length; ++i) {
        var server = serverAchievementOf(gn, entries[i])
        if (server.key === declared.key)
            return Object.keys(declared).some(function(field) { return declared[field] !== server[field] })
    }
    return true
}

function declaredWithKey(achievements, key) {
    for (var i = 0; i < achievements.length; ++i) {
        if (achievements[i].key === key)
            return achievements[i]
    }
    return undefined
}

// A missing value or one the achievement cannot hold resets its property by type; a
// field the achievement has no property for (the server's "icon") is left out.
function copyField(achievement, name, value) {
    if (!(name in achievement))
        return
    if (value !== undefined && typeof value !== "object") {
        achievement[name] = value
        return
    }
    var type = typeof achievement[name]
    if (type === "string")
        achievement[name] = ""
    else if (type === "number")
        achievement[name] = 0
    else if (type === "boolean")
        achievement[name] = false
    else
        console.debug("ERROR: unknown type of server property", name, ", serverData:", value, ", clientData:", type)
}

// Copies the server's progress entries into the declared achievements of the same key.
function copyProgress(gn, achievements, entries) {
    for (var i = 0; i < entries.length; ++i) {
        var entry = entries[i]
        if (!entry || !entry.achievement)
            return
        var achievement = declaredWithKey(achievements, entry.achievement.key)
        if (!achievement)
            continue
        var server = Object.assign({}, entry.achievement, {"counter": entry.counter,
                                                           "awardedAt": gn.__parseString(entry.awarded_at)})
        for (var field in server)
            copyField(achievement, localNames[field] || field, server[field])
    }
}

// No progress at all (another user signed in): nothing earned.
function resetProgress(achievements) {
    achievements.forEach(function(achievement) {
        achievement.counter = 0
        achievement.awardedAt = ""
        achievement.updatedAt = ""
        achievement.createdAt = ""
        achievement.pictureId = 0
    })
}
