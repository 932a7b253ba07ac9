import QtQuick
import QtTest
import DaxumTest
import "../../../qml/DaxumGames/gamenetwork"
import "../fixture/warnings.js" as Warnings

// The request layer against the game network emulator: one request in flight, the
// counter and token the server checks, dropped replies, going offline and the package link.
TestCase {
    id: testCase
    name: "MipsoGameNetworkAPI"

    property var client: null

    GameNetworkEmulator {
        id: emulator
    }

    Component {
        id: clientComponent

        // Stands for the game network client, whose "initialized" flag the layer reads.
        Item {
            property bool initialized: true
            property alias api: api

            MipsoGameNetworkAPI {
                id: api
            }
        }
    }

    SignalSpy {
        id: replies
        target: client ? client.api : null
        signalName: "responseFinished"
    }

    SignalSpy {
        id: drops
        target: client ? client.api : null
        signalName: "requestDropped"
    }

    SignalSpy {
        id: errors
        target: client ? client.api : null
        signalName: "error"
    }

    function init() {
        verify(emulator.startOrReset(false, true))
        client = createTemporaryObject(clientComponent, testCase)
        client.api.gameId = emulator.demoGameId
        client.api.password = emulator.demoSecret
        client.api.hostingUrl = emulator.address + "/api/"
        replies.clear()
        drops.clear()
        errors.clear()
    }

    function logged() {
        return emulator.control("GET", "requests").map(entry => entry.request)
    }

    function signIn() {
        client.api.sendRequest({"action": "login", "device_id": "device-1", "platform": "desktop"})
        tryVerify(() => client.api.authenticated, 10000)
        tryVerify(() => !client.api.waitingForResponse)
    }

    function test_sign_in_stamps_token_and_counter() {
        signIn()
        verify(client.api.__authenticationToken.length > 0)
        const answered = []
        client.api.sendRequest({"action": "get_friend_count", "page": undefined,
                                "callback": (request, response) => answered.push(response)})
        tryCompare(answered, "length", 1, 10000)
        compare(answered[0].status, "success")
        const sent = logged()
        verify(!("timestamp" in sent[0]))
        compare(sent[1].timestamp, 1)
        compare(sent[1].token, client.api.__authenticationToken)
        verify(!("page" in sent[1]))
        compare(client.api.timestamp, 2)
    }

    function test_one_request_in_flight_in_counter_order() {
        signIn()
        const order = []
        client.api.sendRequest({"action": "get_friend_count", "callback": (request) => order.push(request.timestamp)})
        client.api.sendRequest({"action": "get_friend_count", "callback": (request) => order.push(request.timestamp)})
        compare(client.api.getSendRequestQueue().length, 1)
        tryCompare(order, "length", 2, 10000)
        compare(order, [1, 2])
        compare(errors.count, 0)
    }

    // A callback that fails (its object went while the request was out) does not stop
    // the queue: the next request is sent and the client stops waiting.
    function test_a_failing_callback_does_not_stop_the_queue() {
        signIn()
        const order = []
        client.api.sendRequest({"action": "get_friend_count", "callback": () => { throw new TypeError("gone") }})
        client.api.sendRequest({"action": "get_friend_count", "callback": (request) => order.push(request.timestamp)})
        tryCompare(order, "length", 1, 10000)
        compare(order, [2])
        tryVerify(() => !client.api.waitingForResponse)
    }

    function test_ignore_token_and_a_plain_401_reply() {
        signIn()
        let answer = null
        client.api.sendRequest({"action": "get_friend_count", "ignoreToken": true,
                                "callback": (request, response) => answer = response})
        tryVerify(() => answer !== null, 10000)
        verify(!("token" in logged()[1]))
        // The server refuses it unencrypted (401); it is handled like any reply.
        compare(answer.status, "error")
        compare(answer.data.code, 11)
        compare(replies.count, 2)
    }

    // Unencrypted replies come before the game's secret applies: anyone on the way could
    // have written them, so they are error replies whatever they claim, and sign no one in.
    function test_plain_replies_are_errors_data() {
        const forged = JSON.stringify({"status": "success", "data": {"token": "forged-token"}})
        return [
            {"tag": "401 claiming a sign-in", "status": 401, "body": forged, "code": undefined},
            {"tag": "403 claiming a sign-in", "status": 403, "body": forged, "code": undefined},
            {"tag": "401 with its error code", "status": 401, "code": 12,
             "body": JSON.stringify({"status": "error", "data": {"code": 12, "message": "token not found"}})},
            {"tag": "400 that is not JSON", "status": 400, "body": "<html>", "code": undefined},
        ]
    }

    function test_plain_replies_are_errors(data) {
        emulator.control("POST", "faults", {"action": "login", "fault": "status", "status": data.status,
                                            "body": data.body})
        let answer = null
        client.api.sendRequest({"action": "login", "device_id": "device-1", "platform": "desktop",
                                "callback": (request, response) => answer = response})
        tryVerify(() => answer !== null, 10000)
        compare(answer.status, "error")
        compare(answer.data.code, data.code)
        verify(!("token" in answer.data))
        verify(!client.api.authenticated)
        compare(client.api.__authenticationToken, "")
        compare(errors.count, 0)
    }

    // A server that never answers, or answers a byte at a time, fails its request as a
    // lost connection once a limit passes, so that the requests behind it go on.
    function test_time_limits_data() {
        return [
            {"tag": "silent", "fault": {"fault": "delay", "delayMs": 60000}},
            {"tag": "a byte at a time", "fault": {"fault": "trickle", "intervalMs": 50}},
        ]
    }

    function test_time_limits(data) {
        signIn()
        client.api.requestTimeLimit = 500
        client.api.requestInactivityLimit = 300
        const fault = data.fault
        fault.action = "get_friend_count"
        emulator.control("POST", "faults", fault)
        client.api.sendRequest({"action": "get_friend_count"})
        client.api.sendRequest({"action": "inbox"})
        tryCompare(errors, "count", 1, 10000)
        const failure = errors.signalArguments[0][0]
        compare([failure.code, failure.serverRequest.action], [1, "get_friend_count"])
        verify(client.api.connectionError)
        tryVerify(() => client.api.currentlySendingRequest === undefined, 10000)
    }

    // The server may have carried out a request whose reply is too large: it ends as a
    // failed reply and is not kept for later as an outage's requests are.
    function test_a_reply_past_the_size_limit_is_a_failed_reply() {
        signIn()
        client.api.maxReplySize = 10
        const answers = []
        client.api.sendRequest({"action": "submit_score", "key": "k", "value": 3,
                                "callback": (request, response) => answers.push(response)})
        tryCompare(drops, "count", 1, 10000)
        compare(answers.length, 1)
        compare(answers[0].code, 2)
        compare(errors.count, 0)
        verify(!client.api.connectionError)
    }

    function test_dropped_replies_data() {
        return [
            {"tag": "503", "fault": {"fault": "status", "status": 503}},
            {"tag": "empty 200", "fault": {"fault": "empty"}},
            {"tag": "damaged", "fault": {"fault": "undecryptable"}},
            {"tag": "not JSON", "fault": {"fault": "notJson"}},
            // Large replies are read off the GUI thread.
            {"tag": "large, not JSON", "fault": {"fault": "notJson",
                                                  "text": '{"status": "success", "data": "' + "x".repeat(300000)}},
        ]
    }

    function test_dropped_replies(data) {
        signIn()
        const fault = data.fault
        fault.action = "get_friend_count"
        emulator.control("POST", "faults", fault)
        const answers = []
        client.api.sendRequest({"action": "get_friend_count", "callback": (request, response) => answers.push(response)})
        client.api.sendRequest({"action": "get_friend_count", "callback": (request, response) => answers.push(response)})
        tryCompare(replies, "count", 2, 10000)
        compare(drops.count, 1)
        compare(drops.signalArguments[0][0].timestamp, 1)
        compare(errors.count, 0)
        compare(answers[answers.length - 1].status, "success")
        // A reply that does not decrypt or parse tells its callback; plain drops do not.
        const damaged = data.fault.fault === "undecryptable" || data.fault.fault === "notJson"
        compare(answers.length, damaged ? 2 : 1)
        if (damaged)
            compare(answers[0].code, 2)
    }

    // A game may drop its client (a page closed, the game quitting) while a reply is on its way.
    function test_a_reply_after_the_client_is_gone_is_ignored() {
        signIn()
        emulator.control("POST", "faults", {"action": "get_friend_count", "fault": "delay", "delayMs": 300})
        client.api.sendRequest({"action": "get_friend_count"})
        tryVerify(() => logged().some(request => request.action === "get_friend_count"))
        failOnWarning(Warnings.unexpected)
        client.destroy()
        client = null
        // The reply leaves the emulator 300 ms after the request came; the warning would come with it.
        wait(1000)
    }

    function test_offline_reports_each_request_once() {
        signIn()
        LogMessages.clear()
        emulator.control("POST", "down")
        client.api.sendRequest({"action": "get_friend_count"})
        tryCompare(errors, "count", 1, 10000)
        verify(client.api.connectionError)
        const first = errors.signalArguments[0][0]
        compare(first.code, 1)
        compare(first.errorType, "connectionError")
        compare(first.firstTimeConnectionErrorOccured, true)

        client.api.sendRequest({"action": "inbox"})
        compare(errors.count, 2)
        compare(errors.signalArguments[1][0].firstTimeConnectionErrorOccured, false)
        compare(errors.signalArguments[1][0].serverRequest.action, "inbox")
        // A lost connection is waited out, no failure: nothing is logged as an error or warning,
        // which a published game would print.
        const failures = LogMessages.texts.filter(text => /^(\[[^\]]*\] )?\[?(ERROR|WARNING)\b/.test(text))
        compare(failures, [])
        // The probe it sent again fails silently.
        tryVerify(() => client.api.currentlySendingRequest === undefined, 10000)
        wait(100)
        compare(errors.count, 2)

        // Back online: the next request still fails, but the probe gets through.
        emulator.control("POST", "up")
        client.api.sendRequest({"action": "inbox"})
        tryVerify(() => !client.api.connectionError, 10000)
        tryVerify(() => client.api.currentlySendingRequest === undefined && !client.api.waitingForResponse, 10000)
        compare(errors.count, 3)
    }

    function test_paused_requests_go_in_order() {
        signIn()
        client.api.pauseRequests = true
        const order = []
        for (const action of ["get_friend_count", "inbox", "get_friend_count"])
            client.api.sendRequest({"action": action, "callback": (request) => order.push(request.action)})
        wait(100)
        compare(logged().length, 1)
        client.api.pauseRequests = false
        tryCompare(order, "length", 3, 10000)
        compare(order, ["get_friend_count", "inbox", "get_friend_count"])
        compare(logged().slice(1).map(request => request.timestamp), [1, 2, 3])
    }

    function test_a_queued_upload_keeps_its_file() {
        signIn()
        const picture = Qt.resolvedUrl("../controls/images/wide.png")
        let saved = null
        client.api.sendRequest({"action": "get_friend_count"})
        client.api.sendRequest({"action": "save_picture", "callback": (request, response) => saved = response},
                               picture)
        compare(client.api.getSendRequestQueue()[0].contentFileUrl, picture.toString())
        tryVerify(() => saved !== null, 10000)
        compare(saved.status, "success")
        const entry = emulator.control("GET", "requests")[2]
        compare(entry.parts.content.filename, "image.jpg")
        verify(entry.parts.content.size > 0)
    }

    function test_a_development_server_is_spoken_to_plainly() {
        client.api.hostingUrl = emulator.address + "/api_dev/"
        verify(client.api.__encryptionDisabled)
        signIn()
        const entry = emulator.control("GET", "requests")[0]
        verify(entry.plain)
        compare(JSON.parse(entry.parts.data.text).action, "login")
        client.api.hostingUrl = emulator.address + "/api/"
        verify(!client.api.__encryptionDisabled)
    }

    function test_package_link_carries_the_encrypted_request() {
        const link = client.api.getUrlForPackageKey("level-pack")
        verify(link !== client.api.getUrlForPackageKey("level-pack"))
        verify(link.startsWith(emulator.address + "/api/" + emulator.demoGameId + "?data=U2FsdGVkX1"))
        verify(!/[+/=]/.test(link.split("?data=")[1]))
        emulator.call("GET", link.substring(emulator.address.length))
        compare(logged(), [{"action": "get_package", "key": "level-pack"}])
    }
}
