// Encryption of game network requests and replies with the game's secret (AES-256-CBC
// in OpenSSL's salted Base64 format); the cipher itself is native. Every file that
// imports this script has its own switch: while encryptionDisabled is true (a
// development server) both functions hand back their input.
.import Daxum.impl 4.0 as Internal

var encryptionDisabled = false

function encrypt(plainText, password) {
    if (encryptionDisabled)
        return plainText
    return Internal.GameNetworkCipher.encrypt(plainText, password)
}

// Line breaks in the Base64 are ignored; a damaged text gives "".
function decrypt(encryptedText, password) {
    if (encryptionDisabled)
        return encryptedText
    return Internal.GameNetworkCipher.decrypt(encryptedText, password)
}
