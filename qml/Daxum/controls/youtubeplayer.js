.pragma library

// The page and the script texts of the web video player, built without a web engine.

// The player parameters: the defaults, then every one of `playerVars`, then
// "autoplay" from the control's own flag.
function preparePlayerConfig(playerVars, autoplay) {
    const config = { controls: 1, disablekb: 0, fs: 1, showinfo: 1, playsinline: 1 }
    if (playerVars && typeof playerVars === "object") {
        for (const key in playerVars)
            config[key] = playerVars[key]
    }
    config.autoplay = autoplay ? 1 : 0
    return config
}

// The settings for loading a video: the options' properties with "autoplay" from the
// argument, and the video id.
function loadVideoSettings(videoId, autoplay, options) {
    const settings = {}
    if (options && typeof options === "object") {
        for (const key in options)
            settings[key] = options[key]
        settings.autoplay = autoplay ? 1 : 0
    }
    settings.videoId = videoId
    return settings
}

// A value as a JavaScript literal: its JSON text, safe inside a script element of a
// page too. A number that is not finite has none: null.
function literal(value) {
    if (typeof value === "number" && !isFinite(value))
        return null
    if (typeof value === "function")
        return null
    const text = JSON.stringify(value)
    if (text === undefined)
        return "undefined"
    return text.replace(/</g, "\\u003c").replace(/\u2028/g, "\\u2028").replace(/\u2029/g, "\\u2029")
}

// The argument list of a call: empty without arguments, each element of a non-empty
// array in turn, or the one value. Null when a value has no literal.
function argumentText(args) {
    if (args === undefined || args === null)
        return ""
    const values = Array.isArray(args) && args.length > 0 ? args : [args]
    const texts = values.map(literal)
    return texts.indexOf(null) >= 0 ? null : texts.join(",")
}

// A call of the player's function `name` with the argument text; null for a name
// that is not a plain identifier.
function playerCallText(name, argumentList) {
    if (!/^[A-Za-z_$][A-Za-z0-9_$]*$/.test(String(name)))
        return null
    return "player." + name + "(" + argumentList + ")"
}

// A call of one of the page's own functions with the arguments written as literals;
// null when an argument has none.
function pageCallText(name, args) {
    const argumentList = argumentText(args)
    return argumentList === null ? null : name + "(" + argumentList + ")"
}

// The player's page: the element the site's player replaces, the script that loads
// the site's API script and creates the player, and the application's own HTML.
// `page`: apiScriptUrl, videoId, playerVars and the scripts onReady, onStateChange,
// onPlaybackQualityChange, onPlaybackRateChange, onError, onApiChange (texts), customHTML.
function pageHtml(page) {
    const scripts = page.scripts || {}
    const script = text => text ? String(text) : ""
    return "<html><head></head><body style=\"margin:0; padding:0; width: 100%; height: 100%\">\n"
        + "<div id=\"player\"></div>\n"
        + "<script>\n"
        + "var player;\n"
        + "var playerIsReady = false;\n"
        + "function loadYouTubeIframeAPI() {\n"
        + "  var tag = document.createElement(\"script\");\n"
        + "  tag.src = " + literal(String(page.apiScriptUrl)) + ";\n"
        + "  var firstScript = document.getElementsByTagName(\"script\")[0];\n"
        + "  firstScript.parentNode.insertBefore(tag, firstScript);\n"
        + "}\n"
        + "function onYouTubeIframeAPIReady() {\n"
        + "  player = new YT.Player(\"player\", {\n"
        + "    height: \"100%\",\n"
        + "    width: \"100%\",\n"
        + "    videoId: " + literal(String(page.videoId || "")) + ",\n"
        + "    playerVars: " + literal(page.playerVars || {}) + ",\n"
        + "    events: {\n"
        + "      \"onReady\": onPlayerReady,\n"
        + "      \"onStateChange\": onPlayerStateChange,\n"
        + "      \"onPlaybackQualityChange\": onPlayerPlaybackQualityChange,\n"
        + "      \"onPlaybackRateChange\": onPlayerPlaybackRateChange,\n"
        + "      \"onError\": onPlayerError,\n"
        + "      \"onApiChange\": onPlayerApiChange\n"
        + "    }\n"
        + "  });\n"
        + "}\n"
        + "function onPlayerReady(event) {\n"
        + "  playerIsReady = true;\n"
        + script(scripts.onReady) + "\n"
        + "}\n"
        + "function onPlayerStateChange(event) {\n" + script(scripts.onStateChange) + "\n}\n"
        + "function onPlayerPlaybackQualityChange(event) {\n" + script(scripts.onPlaybackQualityChange) + "\n}\n"
        + "function onPlayerPlaybackRateChange(event) {\n" + script(scripts.onPlaybackRateChange) + "\n}\n"
        + "function onPlayerError(event) {\n" + script(scripts.onError) + "\n}\n"
        + "function onPlayerApiChange(event) {\n" + script(scripts.onApiChange) + "\n}\n"
        + "function playVideo() { player.playVideo(); }\n"
        + "function pauseVideo() { player.pauseVideo(); }\n"
        + "function stopVideo() { player.stopVideo(); }\n"
        + "function loadVideoById(settings, autoplay) {\n"
        + "  player.loadVideoById(settings);\n"
        + "  if (autoplay) playVideo(); else stopVideo();\n"
        + "}\n"
        + "function seekTo(seconds, allowSeekAhead) { player.seekTo(seconds, allowSeekAhead); }\n"
        + "function isPlayerReady() { return player && playerIsReady; }\n"
        + "loadYouTubeIframeAPI();\n"
        + "</script>\n"
        + script(page.customHTML) + "\n"
        + "</body></html>\n"
}
