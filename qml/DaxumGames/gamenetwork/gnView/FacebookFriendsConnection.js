.pragma library

// Connects the client with Facebook asking for the friends list even when the game's
// configured read permissions leave it out; the configured list is the same afterwards.
function connectAskingForFriends(client) {
    const facebookItem = client.facebookItem
    const configured = facebookItem.readPermissions || []
    if (configured.indexOf("user_friends") >= 0) {
        client.connectFacebookUser()
        return
    }
    facebookItem.readPermissions = configured.concat(["user_friends"])
    client.connectFacebookUser()
    facebookItem.readPermissions = configured
}
