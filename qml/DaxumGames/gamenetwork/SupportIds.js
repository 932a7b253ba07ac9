.pragma library

// The ids a player gives the game's developer when the game services fail. The device
// id signs the device in, so it is never shown: only its fingerprint, the first 8 hex
// characters of its MD5, followed by the user id in parentheses.
function of(user) {
    return Qt.md5(user.deviceId).slice(0, 8) + "(" + user.userId + ")"
}
