.pragma library

// Achievements of the game network client: progress is counted on the device first, so
// that unlocking works offline and is announced at once, then sent to the server, whose
// progress replaces the local one when it arrives. The functions take the client (gn).
//
// A progress entry: {achievement: {key, ...}, counter, awarded_at}. Entries made on the
// device carry the achievement's key too, so that later increments and the server's
// reply find them.

var storageKey = "userAchievements"

function registerResponseHandlers(gn) {
    gn.responseHandlers["get_achievement_progress"] = function(request, response) {
        takeServerProgress(gn, response.data)
    }
    gn.responseHandlers["add_achievement_progress"] = function(request, response) {
        takeIncrementReply(gn, response.data)
    }
    gn.responseHandlers["save_achievement"] = function() {
        gn.api.getAchievementProgress()
    }
}

function achievementFromKey(gn, key) {
    var declared = gn.achievements || []
    for (var i = 0; i < declared.length; ++i) {
        if (declared[i].key === key)
            return declared[i]
    }
    return undefined
}

function entryKey(entry) {
    return entry && entry.achievement ? entry.achievement.key : undefined
}

// The current UTC time as "yyyy-MM-ddThh:mm:ssZ".
function utcTimeText(date) {
    return date.toISOString().replace(/\.\d{3}Z$/, "Z")
}

// Position of the key's entry, -1 when there is none. The search stops at an entry
// without a key, which only data stored by an older version can hold.
function indexOfKey(entries, key) {
    for (var i = 0; i < entries.length; ++i) {
        if (entryKey(entries[i]) === undefined) {
            console.debug("ERROR: localAchievements are not set correctly:", JSON.stringify(entries[i]))
            return -1
        }
        if (entryKey(entries[i]) === key)
            return i
    }
    return -1
}

function setProgress(gn, entries) {
    gn.userStorage.setValue(storageKey, entries)
    gn.userAchievements = entries
}

function increment(gn, key, amount, bannerVisible) {
    var achievement = achievementFromKey(gn, key)
    if (!achievement) {
        console.debug("ERROR: ZMGN: reportAchievement: the achievement with key", key,
                      "was not found in the achievements property!")
        return
    }
    amount = amount || 1
    var entries = (gn.userAchievements || []).slice()
    var index = indexOfKey(entries, key)
    var entry = index >= 0 ? Object.assign({}, entries[index]) : {"achievement": {"key": key}}
    if (typeof entry.awarded_at === "string") {
        console.debug("ZMGN: incrementAchievement() was called for an already awarded achievement;"
                      + " thus the achievement is not updated on the server")
        return
    }
    var counter = entry.counter === undefined || entry.counter === null ? amount : entry.counter + amount
    entry.counter = Math.min(counter, achievement.target)
    var unlockedNow = entry.counter >= achievement.target
    if (unlockedNow) {
        entry.awarded_at = utcTimeText(new Date())
        console.debug("ZMGN: achievement", key, "unlocked at", entry.awarded_at)
    }
    if (index >= 0)
        entries[index] = entry
    else
        entries.push(entry)
    setProgress(gn, entries)
    if (unlockedNow)
        gn.achievementUnlocked(key)
    if (gn.askForWritePermissionsAtScoreOrAchievementSubmit)
        gn.showWritePermissionDialogIfNotGrantedYet(false)
    gn.api.incrementAchievement(key, amount)
    var gameCenter = gn.gameCenterItem
    if (gameCenter && gameCenter.authenticated)
        gameCenter.reportAchievement(key, achievement.percent * 100, bannerVisible === true)
}

function unlock(gn, key, bannerVisible) {
    var achievement = achievementFromKey(gn, key)
    if (!achievement) {
        console.debug("ERROR: ZMGN: unlockAchievement was called for key", key, "which is not in the achievements")
        return
    }
    increment(gn, key, achievement.target, bannerVisible)
}

function takeServerProgress(gn, entries) {
    gn.userStorage.setValue(storageKey, entries)
    if (gn.achievementView)
        gn.achievementView.updateServerAchievementsFromClientAchievements(entries)
    else
        console.debug("ERROR: no achievementDelegate found in handleServerResponse")
    gn.userAchievements = entries
}

// The reply's entry replaces the local one of its key; an entry the device does not
// have is not added.
function takeIncrementReply(gn, reply) {
    var key = entryKey(reply)
    var entries = gn.userStorage.getValue(storageKey) || []
    var damaged = entries.some(function(entry) { return entryKey(entry) === undefined })
    if (damaged) {
        console.debug("ERROR: ZMGN: localAchievements has incorrect value, clearing it")
        gn.userStorage.clearValue(storageKey)
        gn.userAchievements = undefined
    } else {
        var index = indexOfKey(entries, key)
        if (index >= 0) {
            entries[index] = reply
            setProgress(gn, entries)
        }
    }
    if (reply.just_awarded === true)
        gn.achievementUnlockedAfterServerApproval(key)
}

function showAchievements(gn) {
    gn.api.getAchievementProgress()
    if (gn.achievementView)
        gn.achievementView.visible = true
    else
        console.debug("ERROR: DaxumGameNetwork: no achievementDelegate set, but showAchievements is called")
    if (gn.gameNetworkView)
        gn.gameNetworkView.show("achievement")
}
