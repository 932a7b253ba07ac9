import QtQuick
import QtTest
import Daxum 4.0
import DaxumTest
import "../../../qml/Daxum/core/EncryptionHandler.js" as EncryptionHandler

// Requests encrypted by the script are read by the game network emulator, and its
// encrypted replies are read by the script; with encryption disabled both directions
// are plain text, as a development server expects.
TestCase {
    name: "EncryptionHandler"

    readonly property string arabicName: "لاعب عربي"

    GameNetworkEmulator {
        id: emulator
    }

    function init() {
        verify(emulator.start(false, true))
        EncryptionHandler.encryptionDisabled = false
    }

    function cleanup() {
        EncryptionHandler.encryptionDisabled = false
        emulator.stop()
    }

    // Posts the request as the form part "data" to the game's API path; the reply text.
    function post(path, request) {
        const data = EncryptionHandler.encrypt(JSON.stringify(request), emulator.demoSecret)
        let reply = null
        HttpRequest.post(emulator.address + path + emulator.demoGameId).field("data", data).end(function(err, res) {
            reply = res
        })
        tryVerify(function() { return reply !== null }, 10000)
        compare(reply.status, 200)
        return reply.text
    }

    function lastLogged() {
        const log = emulator.control("GET", "requests")
        return log[log.length - 1]
    }

    function test_the_emulator_reads_requests_and_we_read_its_replies() {
        const request = {"action": "no_such_action", "screen_name": arabicName}
        const replyText = post("/api/", request)
        verify(replyText.startsWith("U2FsdGVkX1"))
        compare(lastLogged().request, request)
        // Its reply is encrypted with the same secret: the unknown action's error.
        const reply = JSON.parse(EncryptionHandler.decrypt(replyText, emulator.demoSecret))
        compare(reply.status, "error")
        compare(reply.data.code, 21)
    }

    function test_equal_texts_encrypt_differently_and_decrypt_alike() {
        const first = EncryptionHandler.encrypt(arabicName, "secret")
        const second = EncryptionHandler.encrypt(arabicName, "secret")
        verify(first !== second)
        compare(EncryptionHandler.decrypt(first, "secret"), arabicName)
        // Replies may carry their Base64 in lines.
        compare(EncryptionHandler.decrypt(second.replace(/(.{16})/g, "$1\n"), "secret"), arabicName)
        compare(EncryptionHandler.decrypt(first, "another secret"), "")
    }

    function test_disabled_encryption_talks_plain_to_a_development_server() {
        EncryptionHandler.encryptionDisabled = true
        compare(EncryptionHandler.encrypt("{\"a\":1}", "secret"), "{\"a\":1}")
        const replyText = post("/api_dev/", {"action": "no_such_action"})
        const reply = JSON.parse(EncryptionHandler.decrypt(replyText, emulator.demoSecret))
        compare(reply.data.code, 21)
        // The development path takes only plain JSON: an encrypted part would be refused.
        compare(lastLogged().request, {"action": "no_such_action"})
    }
}
