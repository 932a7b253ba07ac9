import QtQuick
import QtQuick.Window
import QtTest
import Daxum
import DaxumTest

// The web video player in a real web view against a fake player script served on
// 127.0.0.1: readiness, the control calls reaching the player, a new video without a
// reload, a reload for new page content, and results handed to callbacks.
TestCase {
    id: testCase
    name: "YouTubeWebPlayer"
    when: windowShown

    property var calls: null

    TestHttpServer {
        id: server
    }

    Window {
        id: window
        width: 320
        height: 240
        visible: true
    }

    Component {
        id: playerComponent
        YouTubeWebPlayer {
            width: 320
            videoId: "first"
            _webOrigin: server.url("/")
            _apiScriptUrl: server.url("/iframe_api.js")
        }
    }

    SignalSpy {
        id: loadedSpy
        signalName: "loadingFinished"
    }

    SignalSpy {
        id: readySpy
        signalName: "playerReady"
    }

    function initTestCase() {
        const request = new XMLHttpRequest()
        request.open("GET", Qt.resolvedUrl("webplayer/fakeplayer.js"), false)
        request.send()
        verify(request.responseText.indexOf("YT") > 0, "the fake player script is read")
        server.respond("/iframe_api.js", 200, request.responseText, "text/javascript")
    }

    function createReadyPlayer(properties) {
        const player = createTemporaryObject(playerComponent, window.contentItem, properties || {})
        loadedSpy.target = player
        readySpy.target = player
        loadedSpy.clear()
        readySpy.clear()
        loadedSpy.wait(30000)
        tryCompare(readySpy, "count", 1, 30000, "the player reports ready")
        verify(player.playerIsReady)
        return player
    }

    // The calls the fake player recorded, read from the page.
    function recordedCalls(player) {
        calls = null
        player.runJavaScript("JSON.stringify(window.fakePlayerCalls)", result => calls = JSON.parse(result))
        tryVerify(() => calls !== null, 5000)
        return calls
    }

    function callNames(player) {
        return recordedCalls(player).map(call => call.name)
    }

    function test_frame() {
        const player = createTemporaryObject(playerComponent, window.contentItem)
        compare(player.implicitHeight, 180)
    }

    function test_callsBeforeReadyRunNothing() {
        const player = createTemporaryObject(playerComponent, window.contentItem)
        LogMessages.clear()
        player.play()
        player.seekTo(3, true)
        verify(LogMessages.texts.some(text => text.indexOf("Player is not ready.") >= 0), LogMessages.texts)
        readySpy.target = player
        readySpy.clear()
        tryCompare(readySpy, "count", 1, 30000)
        compare(callNames(player), [])
    }

    function test_controlCallsReachThePlayer() {
        const player = createReadyPlayer()
        player.play()
        player.pause()
        player.stop()
        player.seekTo(12, true)
        tryVerify(() => recordedCalls(player).length === 4, 5000)
        compare(calls.map(call => call.name), ["playVideo", "pauseVideo", "stopVideo", "seekTo"])
        compare(calls[3].args, [12, true])
    }

    function test_argumentsArriveAsWritten() {
        const player = createReadyPlayer()
        const text = "x'); window.injected = 1; ('"
        player.runPlayerScript("seekTo", [text, 2])
        tryVerify(() => recordedCalls(player).length === 1, 5000)
        compare(calls[0].args, [text, 2])
        player.runJavaScript("window.injected === undefined", result => calls = result)
        tryCompare(testCase, "calls", true, 5000, "the argument ran no script")
        LogMessages.clear()
        player.seekTo(Infinity, true)
        verify(LogMessages.texts.length > 0, "a seek to no number is refused")
        player.play()
        tryVerify(() => recordedCalls(player).length === 2, 5000)
        compare(calls[1].name, "playVideo", "the refused seek never reached the player")
    }

    function test_newVideoWithoutReload_data() {
        return [{ tag: "stops", autoplay: false, last: "stopVideo" }, { tag: "plays", autoplay: true, last: "playVideo" }]
    }

    function test_newVideoWithoutReload(data) {
        const player = createReadyPlayer({ autoplay: data.autoplay })
        const before = recordedCalls(player).length
        loadedSpy.clear()
        player.videoId = "second"
        tryVerify(() => recordedCalls(player).length === before + 2, 5000)
        compare(calls[before].name, "loadVideoById")
        compare(calls[before].args[0].videoId, "second")
        compare(calls[before + 1].name, data.last)
        compare(loadedSpy.count, 0, "no reload")
        verify(player.playerIsReady)
    }

    function test_customHtmlReloads() {
        const player = createReadyPlayer()
        loadedSpy.clear()
        readySpy.clear()
        player.customHTML = "<p id=\"extra\">extra</p>"
        verify(!player.playerIsReady)
        loadedSpy.wait(30000)
        tryCompare(readySpy, "count", 1, 30000, "ready again")
        player.runJavaScript("document.getElementById('extra').textContent", result => calls = result)
        tryCompare(testCase, "calls", "extra", 5000)
    }

    function test_runPlayerScriptHandsTheResultOn() {
        const player = createReadyPlayer()
        let duration = null
        player.runPlayerScript("getDuration", result => duration = result)
        tryVerify(() => duration !== null, 5000)
        compare(duration, 212)
    }
}
