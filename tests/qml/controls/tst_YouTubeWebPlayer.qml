import QtQuick
import QtTest
import Daxum
import "../fixture"
import "../../../qml/Daxum/controls/youtubeplayer.js" as PlayerPage

// The web video player's page and script texts, built without a web engine: the
// player parameters, the page in its order, and arguments written as literals that
// no argument text can break out of.
AppTestCase {
    id: testCase
    name: "YouTubeWebPlayer"

    function test_playerConfig_data() {
        return [
            { tag: "defaults", vars: undefined, autoplay: false,
              expected: { controls: 1, disablekb: 0, fs: 1, showinfo: 1, playsinline: 1, autoplay: 0 } },
            { tag: "controls 0", vars: { controls: 0 }, autoplay: false,
              expected: { controls: 0, disablekb: 0, fs: 1, showinfo: 1, playsinline: 1, autoplay: 0 } },
            { tag: "autoplay only from the flag", vars: { autoplay: 1, start: 30 }, autoplay: false,
              expected: { controls: 1, disablekb: 0, fs: 1, showinfo: 1, playsinline: 1, autoplay: 0, start: 30 } },
            { tag: "autoplay", vars: { autoplay: 0 }, autoplay: true,
              expected: { controls: 1, disablekb: 0, fs: 1, showinfo: 1, playsinline: 1, autoplay: 1 } }
        ]
    }

    function test_playerConfig(data) {
        compare(PlayerPage.preparePlayerConfig(data.vars, data.autoplay), data.expected)
    }

    function test_loadVideoSettings() {
        compare(PlayerPage.loadVideoSettings("abc", true, { autoplay: 0, startSeconds: 5 }),
                { autoplay: 1, startSeconds: 5, videoId: "abc" })
        compare(PlayerPage.loadVideoSettings("abc", true), { videoId: "abc" })
    }

    function test_argumentText_data() {
        return [
            { tag: "none", args: undefined, expected: "" },
            { tag: "a number", args: [20], expected: "20" },
            { tag: "two values", args: [20, true], expected: "20,true" },
            { tag: "a string", args: ["it's"], expected: "\"it's\"" },
            { tag: "a single string", args: "it's", expected: "\"it's\"" },
            { tag: "a string that ends the call", args: ["x'); alert(1); ('"],
              expected: "\"x'); alert(1); ('\"" },
            { tag: "a string that ends the script element", args: ["</script>"], expected: "\"\\u003c/script>\"" },
            { tag: "an object", args: { a: 1, b: "c" }, expected: "{\"a\":1,\"b\":\"c\"}" },
            { tag: "false", args: false, expected: "false" },
            { tag: "not finite", args: [Infinity], expected: null },
            { tag: "NaN alone", args: NaN, expected: null }
        ]
    }

    function test_argumentText(data) {
        compare(PlayerPage.argumentText(data.args), data.expected)
    }

    function test_callTexts() {
        compare(PlayerPage.playerCallText("getDuration", ""), "player.getDuration()")
        compare(PlayerPage.playerCallText("setVolume", PlayerPage.argumentText([20])), "player.setVolume(20)")
        compare(PlayerPage.playerCallText("getDuration();alert", ""), null, "only a function's name")
        compare(PlayerPage.pageCallText("seekTo", [12, true]), "seekTo(12,true)")
        compare(PlayerPage.pageCallText("seekTo", [NaN, true]), null)
    }

    function test_pageInItsOrder() {
        const page = PlayerPage.pageHtml({
            apiScriptUrl: "https://example.test/api.js", videoId: "v1\"</script><b>",
            playerVars: { controls: 0 }, customHTML: "<p id=\"custom\"></p>",
            scripts: { onReady: "readyHook();", onStateChange: "stateHook();", onPlaybackQualityChange: "qualityHook();",
                       onPlaybackRateChange: "rateHook();", onError: "errorHook();", onApiChange: "apiHook();" }
        })
        const order = [
            "<head></head><body style=\"margin:0; padding:0; width: 100%; height: 100%\">",
            "<div id=\"player\"></div>", "<script>", "var player;", "var playerIsReady = false;",
            "function loadYouTubeIframeAPI()", "tag.src = \"https://example.test/api.js\"",
            "insertBefore(tag, firstScript)", "function onYouTubeIframeAPIReady()", "new YT.Player(\"player\"",
            "height: \"100%\"", "width: \"100%\"", "videoId: \"v1\\\"\\u003c/script>\\u003cb>\"",
            "playerVars: {\"controls\":0}", "\"onReady\": onPlayerReady", "\"onApiChange\": onPlayerApiChange",
            "function onPlayerReady(event)", "playerIsReady = true;", "readyHook();",
            "function onPlayerStateChange(event)", "stateHook();",
            "function onPlayerPlaybackQualityChange(event)", "qualityHook();",
            "function onPlayerPlaybackRateChange(event)", "rateHook();",
            "function onPlayerError(event)", "errorHook();", "function onPlayerApiChange(event)", "apiHook();",
            "function playVideo()", "function pauseVideo()", "function stopVideo()",
            "function loadVideoById(settings, autoplay)", "function seekTo(seconds, allowSeekAhead)",
            "function isPlayerReady() { return player && playerIsReady; }", "loadYouTubeIframeAPI();",
            "</script>", "<p id=\"custom\"></p>", "</body>"
        ]
        let at = 0
        for (const part of order) {
            const found = page.indexOf(part, at)
            verify(found >= 0, "\"" + part + "\" follows in the page")
            at = found + part.length
        }
        compare(page.split("</script>").length, 2, "the video id cannot end the script")
    }
}
