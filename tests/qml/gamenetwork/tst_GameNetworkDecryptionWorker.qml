import QtQuick
import QtTest
import Daxum.impl 4.0
import "../../../qml/Daxum/core/EncryptionHandler.js" as EncryptionHandler

// Replies posted to the worker come back decrypted, with their request, in the order
// they were posted; its own switch lets them through unchanged.
TestCase {
    name: "GameNetworkDecryptionWorker"

    GameNetworkDecryptionWorker {
        id: worker
    }

    SignalSpy {
        id: answers
        target: worker
        signalName: "message"
    }

    function init() {
        answers.clear()
        worker.sendMessage({"__type": "toggleEncryptionDisabled", "payload": {"encryptionDisabled": false}})
    }

    function decrypt(serverResponse, request) {
        worker.sendMessage({"__type": "decrypt",
                            "payload": {"serverResponse": serverResponse, "password": "secret", "request": request}})
    }

    function test_replies_come_back_in_order_with_their_requests() {
        const texts = ["{\"status\":\"success\"}", "{\"name\":\"لاعب\"}", "x".repeat(100000)]
        for (let i = 0; i < texts.length; ++i)
            decrypt(EncryptionHandler.encrypt(texts[i], "secret"), {"action": "get_scores", "timestamp": i + 1,
                                                                   "callback": function() {}})
        tryCompare(answers, "count", texts.length)
        for (let i = 0; i < texts.length; ++i) {
            const answer = answers.signalArguments[i][0]
            compare(answer.reply, texts[i])
            compare(answer.request.timestamp, i + 1)
            compare(answer.request.action, "get_scores")
        }
    }

    function test_damaged_replies_answer_empty() {
        decrypt("U2FsdGVkX1" + "A".repeat(30) + "==", {"action": "login"})
        decrypt(EncryptionHandler.encrypt("{}", "another secret"), {"action": "login"})
        tryCompare(answers, "count", 2)
        compare(answers.signalArguments[0][0].reply, "")
        compare(answers.signalArguments[1][0].reply, "")
    }

    function test_the_switch_passes_replies_unchanged_and_other_messages_get_no_answer() {
        worker.sendMessage({"__type": "toggleEncryptionDisabled", "payload": {"encryptionDisabled": true}})
        decrypt("{\"status\":\"error\"}", {"action": "login"})
        worker.sendMessage({"__type": "encrypt", "payload": {"serverResponse": "{}"}})
        tryCompare(answers, "count", 1)
        wait(50)
        compare(answers.count, 1)
        compare(answers.signalArguments[0][0].reply, "{\"status\":\"error\"}")
    }
}
