.pragma library

// Rows of the friends screens made from the game network's user records, and the row
// actions. An action carries its type, by which the screens tell actions apart; its
// text is only the button's label.

var accept = "accept"
var addFriend = "addFriend"
var unfriend = "unfriend"

function action(type) {
    switch (type) {
    case accept:
        return {"type": accept, "text": qsTr("Accept")}
    case addFriend:
        return {"type": addFriend, "text": qsTr("Add as Friend")}
    case unfriend:
        return {"type": unfriend, "text": qsTr("Unfriend")}
    }
    return undefined
}

// The shown name of a user record's name; empty when the record has none.
function displayName(gn, name) {
    if (name === undefined || name === null)
        return ""
    return gn.getDisplayNameFromUserName(String(name))
}

function isMe(gn, user) {
    return user.id === gn.user.userId
}

// {text, value, profile_picture, locale, action, subText} of a user record; actionType
// and subText may be undefined.
function row(gn, user, subText, actionType) {
    return {
        "text": displayName(gn, user.name),
        "value": user.id,
        "profile_picture": user.profile_picture || "",
        "locale": user.locale || "",
        "action": action(actionType),
        "subText": subText
    }
}

// A request of another player can be accepted, one of the local user's is marked; rest(user)
// gives [subText, action type] for every other record.
function requestRow(gn, user, rest) {
    if (user.status === "pending")
        return row(gn, user, undefined, accept)
    if (user.status === "requested")
        return row(gn, user, qsTr("Already Requested"), undefined)
    var content = rest(user)
    return row(gn, user, content[0], content[1])
}

// A row of the friends list: friends can be removed.
function friendsListRow(gn, user) {
    return requestRow(gn, user, function(other) {
        return other.status === "confirmed" ? [undefined, unfriend] : []
    })
}

// A row of the search for new friends: the row itself asks for a friendship where none
// exists or the other asked.
function addFriendsRow(gn, user) {
    return requestRow(gn, user, function(other) {
        if (other.status === "confirmed")
            return [qsTr("Already Friends")]
        return isMe(gn, other) ? [qsTr("This is you")] : []
    })
}

// {subText, action} of a row of the players to invite.
function selectorRow(gn, user) {
    switch (user.status) {
    case "confirmed":
        return {"subText": qsTr("You are friends!"), "action": undefined}
    case "pending":
        return {"subText": qsTr("Waiting for friendship confirmation"), "action": action(accept)}
    case "requested":
        return {"subText": qsTr("Friendship already requested"), "action": undefined}
    }
    if (isMe(gn, user))
        return {"subText": qsTr("This is you"), "action": undefined}
    return {"subText": "", "action": action(addFriend)}
}

// Sorted in place, then rowOf(user) for each record.
function rows(gn, users, rowOf) {
    gn.sortUserListByStatusAndName(users)
    return users.map(function(user) { return rowOf(user) })
}
