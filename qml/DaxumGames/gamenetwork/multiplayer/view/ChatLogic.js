.pragma library
.import Daxum.impl 4.0 as Internal

// The rules of a chat with one user, for every screen that shows one: the list built from
// a get_messages reply, its time sections, the pending messages (sent here, not yet listed
// by the service), sending, and the loading mark that lets one get_messages per user out.
//
// Every function takes a chat object, made by the screen:
//   state            {get(userId, name), set(userId, name, value)}: the per-user values
//                    "cachedMessages" (list of the last reply), "tempMessages" (pending records in
//                    send order), "lastValidMessageId", "currentlyLoading" (the time the request went
//                    out), "lastSectionData" (the latest section: {date, dateText, timeText, dayEnd})
//                    and "builtFrom" (what the cached list was built from, so that an unchanged
//                    reply is not built again). get yields undefined when absent; false, 0 and ""
//                    may read back as absent.
//   api              the transport: getMessagesWithUser, markMessagesRead, sendTextMessage.
//   context          the translation context of the texts ("Play", "Accept", the message texts, "Today").
//   prettyDate(utcDateStr) -> {time, date}: the screen's date and time texts.
//   displayName(userName) -> the name shown in message texts.
//   lateJoin() -> whether a closed invitation still offers Play.
//   playParam(data) -> what a Play action carries for an invitation's data.
//   changed(userId, scroll, listChanged): the user's list was processed; listChanged tells whether
//                    the cached or pending list changed; scroll asks to bring the bottom into view.
//   now() -> ms      optional clock, Date.now by default.
//   sectionFor(userId, utcDateStr) -> {time, date}: optional; the screen's own section rule in
//                    place of sectionData.
//
// Chat message record: {key, id, author ("me" or the other user's id), approved, text, actions,
// date, time}; pending records also carry a `pendingKey`. `key` names the entry for as long as it
// is shown: "p" and the pending key for a pending message, "m" and the id for one of the service.
// Action record: {name, param, type ("play" or "confirm")}.
//
// refresh(chat, userId, scroll)  asks for the conversation; false when no request went out.
// requestEnded(chat, request)    for the transport's requestDropped and error (its serverRequest):
//                                clears the loading mark of a chat's get_messages request.
// send(chat, userId, text)       sends a text; false when nothing was sent.
// shownList(chat, userId)        the cached list followed by the pending messages.
// sectionData(chat, userId, utcDateStr) -> {time, date}, opening a section where due.
// sameList(a, b), hasNewEntries(oldList, newList): for the screens' scrolling.

// A get_messages request out longer than this no longer blocks the next one (ms).
var loadingLimit = 30000
// A section lasts this long after the message that opened it (ms).
var sectionLength = 3600000

var lastPendingKey = 0

function now(chat) {
    return chat.now ? chat.now() : Date.now()
}

// A user id that names a user: digits only, greater than 0.
function isValidUserId(userId) {
    var text = userId === undefined || userId === null ? "" : String(userId)
    return /^[0-9]+$/.test(text) && Number(text) > 0
}

function isLoading(chat, userId) {
    var since = chat.state.get(userId, "currentlyLoading")
    return typeof since === "number" && now(chat) - since < loadingLimit
}

function text(value) {
    return typeof value === "string" ? value : ""
}

// Puts values into %1, %2 ... in one pass, so that a value holding "%2" or "$&" stays as it is.
function fill(template, values) {
    return template.replace(/%([1-9])/g, function(match, digit) {
        var value = values[Number(digit) - 1]
        return value === undefined ? match : value
    })
}

function translated(chat, source, values) {
    return fill(qsTranslate(chat.context, source), values || [])
}

function senderName(chat, message) {
    var name = message.user ? message.user.name : undefined
    return name ? text(chat.displayName(String(name))) : ""
}

// The first instant within the last week by the date texts' rule: midnight UTC six days
// before the current UTC day.
function weekStart(chat) {
    var msPerDay = 24 * 60 * 60 * 1000
    return (Math.floor(now(chat) / msPerDay) - 6) * msPerDay
}

// Whether a message at time (ms) has the date text of the latest section: the same local
// day, on the same side of the week's start. Saves the date texts' local time reads.
function sameDateText(chat, latest, time) {
    var week = weekStart(chat)
    return time < latest.dayEnd && (time < week) === (latest.date < week)
}

function sectionData(chat, userId, utcDateStr) {
    var empty = {"time": "", "date": ""}
    var moment = utcDateStr instanceof Date ? utcDateStr : new Date(utcDateStr)
    if (utcDateStr === undefined || utcDateStr === null || utcDateStr === "" || isNaN(moment.getTime()))
        return empty
    var time = moment.getTime()
    var latest = chat.state.get(userId, "lastSectionData")
    if (latest && time - latest.date <= sectionLength && sameDateText(chat, latest, time))
        return empty
    var pretty = chat.prettyDate(utcDateStr)
    var opens = !latest || time - latest.date > sectionLength || pretty.date !== latest.dateText
    if (!opens)
        return empty
    var showDate = !latest || pretty.date !== qsTranslate(chat.context, "Today") || latest.dateText !== pretty.date
    var dayEnd = new Date(time)
    dayEnd.setHours(24, 0, 0, 0)
    chat.state.set(userId, "lastSectionData", {"date": time, "dateText": pretty.date, "timeText": pretty.time,
                                               "dayEnd": dayEnd.getTime()})
    return {"time": pretty.time, "date": showDate ? pretty.date : ""}
}

// The section line of a message at utcDateStr by the screen's rule; texts only.
function sectionOf(chat, userId, utcDateStr) {
    var section = (chat.sectionFor ? chat.sectionFor(userId, utcDateStr) : sectionData(chat, userId, utcDateStr)) || {}
    return {"time": text(section.time), "date": text(section.date)}
}

// messages: a reply's list, newest first. Returns {list (oldest first), unread (count)}.
function buildList(chat, userId, messages) {
    var list = []
    var lastPlay = null
    var lastAccept = null
    var unread = 0
    for (var i = messages.length - 1; i >= 0; --i) {
        var message = messages[i] || {}
        var mine = message.sent_by_me === true
        var data = message.data || {}
        var record = {"key": "m" + message.id, "id": message.id,
                      "author": mine ? "me" : (message.user ? message.user.id : undefined), "approved": true,
                      "actions": undefined}
        var listed = true
        if (message.type === "invite") {
            record.text = text(data.inviteText)
            if (!mine && (data.closed !== true || chat.lateJoin())) {
                record.actions = [{"name": translated(chat, "Play"), "param": chat.playParam(data), "type": "play"}]
                if (lastPlay)
                    lastPlay.actions = undefined
                lastPlay = record
            }
        } else if (message.type === "friend_request") {
            var customText = text(data.text) || translated(chat, "Please add me as a friend.")
            record.text = translated(chat, mine ? "Friend request to %1 sent:\n%2" : "%1 sent a friend request:\n%2",
                                     [senderName(chat, message), customText])
            if (!mine && data.state === "requested") {
                record.actions = [{"name": translated(chat, "Accept"),
                                   "param": message.user ? message.user.id : undefined, "type": "confirm"}]
                if (lastAccept)
                    lastAccept.actions = undefined
                lastAccept = record
            }
        } else if (message.type === "friend_response") {
            record.text = translated(chat, mine ? "Friend request from %1 accepted." : "%1 accepted your friend request.",
                                     [senderName(chat, message)])
        } else if (message.type === "text") {
            record.text = text(data.text)
        } else {
            listed = false
        }
        if (message.status === "unread")
            unread++
        var section = sectionOf(chat, userId, message.timestamp)
        record.date = section.date
        record.time = section.time
        if (listed)
            list.push(record)
    }
    return {"list": list, "unread": unread}
}

// Drops the pending messages the reply lists, searching down to the last valid id; whether
// one was dropped.
function reconcilePending(chat, userId, messages) {
    var newest = messages.length > 0 && messages[0] ? messages[0].id : -1
    var lastValid = chat.state.get(userId, "lastValidMessageId")
    var pending = (chat.state.get(userId, "tempMessages") || []).slice()
    var dropped = false
    if (lastValid !== undefined && newest > lastValid && pending.length > 0) {
        for (var i = 0; i < messages.length; ++i) {
            var message = messages[i] || {}
            if (message.id === lastValid)
                break
            if (message.sent_by_me !== true || message.type !== "text")
                continue
            var index = pending.findIndex(function(record) { return record.id === message.id })
            if (index >= 0) {
                pending.splice(index, 1)
                dropped = true
            }
        }
        if (dropped)
            chat.state.set(userId, "tempMessages", pending)
    }
    if (pending.length === 0)
        chat.state.set(userId, "lastValidMessageId", newest)
    return dropped
}

function clearLoading(chat, userId, since) {
    if (since === undefined || chat.state.get(userId, "currentlyLoading") === since)
        chat.state.set(userId, "currentlyLoading", false)
}

// What a list built from a reply depends on besides the reply: the day and the week (the
// date texts), the language, the late-join setting and the display names.
function buildConditions(chat) {
    var today = new Date(now(chat))
    return [today.getFullYear(), today.getMonth(), today.getDate(), weekStart(chat),
            qsTranslate(chat.context, "Today"), chat.lateJoin(), chat.displayName("1")].join("\n")
}

// What a reply's list is built from, as kept in "builtFrom": the reply's messages, the build
// conditions, the unread count and the latest section after the build.
function unchangedBuild(chat, userId, messages) {
    var built = chat.state.get(userId, "builtFrom")
    if (!built || built.messages.length !== messages.length || built.conditions !== buildConditions(chat)
            || !Internal.JsonValues.equal(built.messages, messages))
        return undefined
    return built
}

function refresh(chat, userId, scroll) {
    var user = String(userId)
    if (!isValidUserId(user) || isLoading(chat, user))
        return false
    var since = now(chat)
    chat.state.set(user, "currentlyLoading", since)
    chat.api.getMessagesWithUser(user, function(request, response) {
        try {
            var messages = response && response.status === "success" && response.data ? response.data.messages
                                                                                       : undefined
            if (!Array.isArray(messages))
                return
            // A reply like the last one keeps the list built from that; the sections stand as
            // that build left them, also after a send opened one since.
            var built = unchangedBuild(chat, user, messages)
            var listChanged = !built
            if (built) {
                chat.state.set(user, "lastSectionData", built.sectionData)
            } else {
                chat.state.set(user, "lastSectionData", undefined)
                var list = buildList(chat, user, messages)
                built = {"messages": messages.slice(), "conditions": buildConditions(chat), "unread": list.unread,
                         "sectionData": chat.state.get(user, "lastSectionData"), "list": list.list}
            }
            listChanged = reconcilePending(chat, user, messages) || listChanged
            if (listChanged) {
                chat.state.set(user, "cachedMessages", built.list)
                chat.state.set(user, "builtFrom", built)
            }
            chat.changed(user, scroll === true, listChanged)
            if (built.unread > 0)
                chat.api.markMessagesRead(user, function() {})
        } finally {
            clearLoading(chat, user, since)
        }
    })
    return true
}

// The user a get_messages request of a chat asked for, else undefined.
function requestedUser(request) {
    if (!request || request.action !== "get_messages" || request.include_sent !== true)
        return undefined
    return isValidUserId(request.user) ? String(request.user) : undefined
}

function requestEnded(chat, request) {
    var user = requestedUser(request)
    if (user !== undefined)
        clearLoading(chat, user)
}

function send(chat, userId, message) {
    var user = String(userId)
    var body = text(message)
    if (body.trim() === "" || !isValidUserId(user) || chat.state.get(user, "lastValidMessageId") === undefined)
        return false
    var section = sectionOf(chat, user, new Date(now(chat)))
    var pendingKey = ++lastPendingKey
    var record = {"key": "p" + pendingKey, "author": "me", "text": body, "approved": false, "time": section.time,
                  "date": section.date, "actions": undefined, "pendingKey": pendingKey}
    chat.state.set(user, "tempMessages", (chat.state.get(user, "tempMessages") || []).concat([record]))
    chat.changed(user, false, true)
    chat.api.sendTextMessage(user, body, function(request, response) {
        var pending = (chat.state.get(user, "tempMessages") || []).slice()
        var index = pending.findIndex(function(entry) { return entry.pendingKey === pendingKey })
        if (index >= 0) {
            if (response && response.status === "success" && response.data) {
                pending[index] = Object.assign({}, pending[index], {"id": response.data.id, "approved": true})
            } else {
                pending.splice(index, 1)
            }
            chat.state.set(user, "tempMessages", pending)
        }
        chat.changed(user, false, true)
    })
    return true
}

function shownList(chat, userId) {
    var user = String(userId)
    return (chat.state.get(user, "cachedMessages") || []).concat(chat.state.get(user, "tempMessages") || [])
}

function sameEntry(a, b) {
    return a.id === b.id && a.author === b.author && a.approved === b.approved && a.text === b.text
            && a.date === b.date && a.time === b.time && a.pendingKey === b.pendingKey
            && (a.actions === b.actions || JSON.stringify(a.actions) === JSON.stringify(b.actions))
}

function sameList(a, b) {
    if (a.length !== b.length)
        return false
    for (var i = 0; i < a.length; ++i) {
        if (!sameEntry(a[i], b[i]))
            return false
    }
    return true
}

// The names an entry goes by: its pending key while it is pending, its id once the service gave one.
function entryKeys(entry) {
    var keys = []
    if (entry.pendingKey !== undefined)
        keys.push("p" + entry.pendingKey)
    if (entry.id !== undefined)
        keys.push("m" + entry.id)
    return keys
}

// Whether newList holds an entry that oldList lacks by every name; a pending message and the
// service's copy of it are one entry.
function hasNewEntries(oldList, newList) {
    var known = {}
    oldList.forEach(function(entry) {
        entryKeys(entry).forEach(function(key) { known[key] = true })
    })
    return newList.some(function(entry) {
        return !entryKeys(entry).some(function(key) { return known[key] })
    })
}
