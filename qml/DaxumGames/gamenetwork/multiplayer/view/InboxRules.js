.pragma library

// The rules of an inbox of conversations, shared by the inbox screens.
//
// Rows, for one conversation record {user, last_message, unread_count}; every text is ""
// where the record lacks what it is made of:
//   partnerName(client, conversation)   the client's display name of the partner's user name,
//                                       a bare id as "Player 42", never "Me"; a partner without a
//                                       name is the default user name with his id ("Player 42")
//   lastMessageText(conversation)       the last message's text, else its invitation text
//   pictureSource(conversation)         the partner's picture address
//   partnerLocale(conversation)         the partner's locale (its country gives the flag)
//   isUnread(conversation)              whether unread_count is a number other than 0
//   suffixText(dateAndTimeOf, conversation, context)
//                                       the time of the last message when it is of today, else
//                                       its date, then "\n%n unread" while unread;
//                                       dateAndTimeOf: the container's getPrettyDateAndTimeFromUtc;
//                                       context: the row's translation context
//
// Refreshes of one screen:
//   newRefreshes(changed)               the screen's record of its outstanding inbox requests;
//                                       changed() is called whenever one of them ends
//   refresh(refreshes, api, now)        sends one inbox request through the transport `api`;
//                                       its reply ends it
//   settle(refreshes, request)          ends that request when it is one of the screen's (the
//                                       transport's requestDropped, or error's serverRequest)
//   expire(refreshes, now)              ends the requests sent pendingLimitMs or more before now
//   pendingCount(refreshes)             the number of outstanding requests
//   nextDeadline(refreshes)             when the oldest outstanding request expires, or -1
// A request ends once, whichever comes first; a reply after its end changes nothing.

const pendingLimitMs = 30000

function textOf(value) {
    return typeof value === "string" || typeof value === "number" ? String(value) : ""
}

function partnerName(client, conversation) {
    const user = conversation && conversation.user ? conversation.user : {}
    const id = textOf(user.id)
    const name = textOf(user.name) || (id !== "" ? client.defaultUserName.arg(id) : "")
    return name === "" ? "" : client.getDisplayNameFromUserName(name)
}

function lastMessageText(conversation) {
    const message = conversation ? conversation.last_message : undefined
    const data = message && message.data ? message.data : {}
    return textOf(data.text) || textOf(data.inviteText)
}

function pictureSource(conversation) {
    return textOf(conversation && conversation.user ? conversation.user.profile_picture : undefined)
}

function partnerLocale(conversation) {
    return textOf(conversation && conversation.user ? conversation.user.locale : undefined)
}

function isUnread(conversation) {
    const count = conversation ? conversation.unread_count : undefined
    return typeof count === "number" && count !== 0
}

function suffixText(dateAndTimeOf, conversation, context) {
    const message = conversation ? conversation.last_message : undefined
    const dateAndTime = dateAndTimeOf(textOf(message ? message.timestamp : undefined))
    const day = dateAndTime.date === qsTranslate(context, "Today") ? dateAndTime.time : dateAndTime.date
    if (!conversation || !(conversation.unread_count > 0))
        return day
    return day + qsTranslate(context, "\n%n unread", "", conversation.unread_count)
}

function newRefreshes(changed) {
    return {"outstanding": [], "changed": changed}
}

function end(refreshes, entry) {
    const index = refreshes.outstanding.indexOf(entry)
    if (index < 0)
        return
    refreshes.outstanding.splice(index, 1)
    refreshes.changed()
}

function refresh(refreshes, api, now) {
    const entry = {"sentAt": now}
    entry.handler = function() { end(refreshes, entry) }
    refreshes.outstanding.push(entry)
    api.inbox(entry.handler)
}

function settle(refreshes, request) {
    if (!request)
        return
    const entry = refreshes.outstanding.find(function(candidate) { return candidate.handler === request.callback })
    if (entry)
        end(refreshes, entry)
}

function expire(refreshes, now) {
    refreshes.outstanding.filter(function(entry) { return now - entry.sentAt >= pendingLimitMs })
        .forEach(function(entry) { end(refreshes, entry) })
}

function pendingCount(refreshes) {
    return refreshes.outstanding.length
}

function nextDeadline(refreshes) {
    return refreshes.outstanding.length > 0 ? refreshes.outstanding[0].sentAt + pendingLimitMs : -1
}
