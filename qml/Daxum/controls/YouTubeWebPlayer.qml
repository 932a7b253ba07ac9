import QtQuick
import QtWebView
import DaxumInternal 4
import "youtubeplayer.js" as PlayerPage

// Shows a video of the video site in a page of its own inside a web view and drives
// the site's player through the page's functions. The player is known to be ready by
// polling the page; every call but runJavaScript waits for that. Where the web engine
// cannot start (System.webEngineCanStart()), the player stays empty and never ready.
Item {
    id: player

    property string videoId: ""
    property bool autoplay: false
    property var playerVars
    property string playerReadyScript: ""
    property string playerStateChangeScript: ""
    property string playerPlaybackQualityChangeScript: ""
    property string playerPlaybackRateChangeScript: ""
    property string playerErrorScript: ""
    property string playerApiChangeScript: ""
    property string customHTML: ""
    readonly property bool loading: !!_.webView && _.webView.loading
    property alias playerIsReady: _.playerReady

    // The page's base URL and the address of the site's player API script.
    property url _webOrigin: _.configValue("youTubeWebOrigin", "https://www.youtube.com")
    property url _apiScriptUrl: _.configValue("youTubeApiScriptUrl", "https://www.youtube.com/iframe_api")

    signal loadingFinished()
    signal playerReady()

    clip: true
    implicitWidth: parent ? parent.width : 0
    implicitHeight: width / 16 * 9

    function preparePlayerConfig() {
        return PlayerPage.preparePlayerConfig(playerVars, autoplay)
    }

    function loadVideo(videoId, autoplay, options) {
        if (!_.ready())
            return
        _.handleVideoChange = false
        player.videoId = videoId
        _.handleVideoChange = true
        const settings = PlayerPage.loadVideoSettings(videoId, autoplay, options)
        _.run(PlayerPage.pageCallText("loadVideoById", [settings, !!autoplay]))
    }

    function play() {
        if (_.ready())
            _.run("playVideo()")
    }

    function pause() {
        if (_.ready())
            _.run("pauseVideo()")
    }

    function stop() {
        if (_.ready())
            _.run("stopVideo()")
    }

    function seekTo(seconds, allowSeekAhead) {
        if (_.ready())
            _.run(PlayerPage.pageCallText("seekTo", [seconds, allowSeekAhead]))
    }

    // Calls the player's function `targetFunction` with the arguments (one value, or
    // an array of them), each written as a literal; `callback` gets the result.
    function runPlayerScript(targetFunction, args, callback) {
        if (!_.ready())
            return
        if (typeof args === "function" && callback === undefined) {
            callback = args
            args = undefined
        }
        const argumentList = PlayerPage.argumentText(args)
        _.run(argumentList === null ? null : PlayerPage.playerCallText(targetFunction, argumentList), callback)
    }

    function runJavaScript(code, callback) {
        if (_.webView)
            _.webView.runJavaScript(code, callback)
    }

    onVideoIdChanged: {
        if (_.completed && _.handleVideoChange)
            loadVideo(videoId, autoplay, preparePlayerConfig())
    }
    onPlayerVarsChanged: {
        if (_.completed)
            loadVideo(videoId, autoplay, preparePlayerConfig())
    }
    onPlayerIsReadyChanged: {
        if (!playerIsReady)
            return
        playerReady()
        if (autoplay)
            play()
    }

    Loader {
        id: webViewLoader
        anchors.fill: parent
        active: System.webEngineCanStart()
        sourceComponent: webViewComponent
    }

    Component {
        id: webViewComponent

        WebView {
            id: webView

            property url baseUrl: player._webOrigin
            property string videoId: ""
            property var fullPlayerVars: ({})
            property string youTubePlayerHTML: PlayerPage.pageHtml({
                apiScriptUrl: player._apiScriptUrl,
                videoId: webView.videoId,
                playerVars: webView.fullPlayerVars,
                scripts: {
                    onReady: player.playerReadyScript,
                    onStateChange: player.playerStateChangeScript,
                    onPlaybackQualityChange: player.playerPlaybackQualityChangeScript,
                    onPlaybackRateChange: player.playerPlaybackRateChangeScript,
                    onError: player.playerErrorScript,
                    onApiChange: player.playerApiChangeScript
                },
                customHTML: player.customHTML
            })

            onLoadingChanged: {
                if (!loading)
                    player.loadingFinished()
            }
            onYouTubePlayerHTMLChanged: {
                if (!_.completed)
                    return
                loadHtml(youTubePlayerHTML, baseUrl)
                _.playerReady = false
            }

            Component.onCompleted: {
                videoId = player.videoId
                fullPlayerVars = player.preparePlayerConfig()
                loadHtml(youTubePlayerHTML, baseUrl)
                _.completed = true
            }
        }
    }

    Timer {
        id: playerReadyTimer
        interval: 100
        repeat: true
        running: _.completed && _.webView.loadProgress === 100 && !_.playerReady
        onTriggered: _.webView.runJavaScript("isPlayerReady()", result => _.playerReady = !!result)
    }

    QtObject {
        id: _

        readonly property WebView webView: webViewLoader.item
        // The web view is made and has its page.
        property bool completed: false
        property bool playerReady: false
        property bool handleVideoChange: true

        function configValue(key, fallback) {
            const configured = System.getConfigValue(key)
            return configured ? String(configured) : fallback
        }

        function ready() {
            if (!player.playerIsReady)
                console.warn("Player is not ready.")
            return player.playerIsReady
        }

        // A script without a text (an argument without a literal) is refused.
        function run(script, callback) {
            if (script === null) {
                console.warn("YouTubeWebPlayer: refused a call with an argument that cannot be written")
                return
            }
            _.webView.runJavaScript(script, callback)
        }
    }
}
