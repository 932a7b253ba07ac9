// A stand-in for the video site's player API script: a player that records every
// call in window.fakePlayerCalls and reports ready a moment after it is created.
window.fakePlayerCalls = [];
window.YT = {
    Player: function (elementId, options) {
        var player = this;
        var record = function (name) {
            return function () {
                window.fakePlayerCalls.push({ name: name, args: Array.prototype.slice.call(arguments) });
            };
        };
        window.fakePlayerOptions = options;
        player.playVideo = record("playVideo");
        player.pauseVideo = record("pauseVideo");
        player.stopVideo = record("stopVideo");
        player.seekTo = record("seekTo");
        player.loadVideoById = record("loadVideoById");
        player.getDuration = function () {
            record("getDuration")();
            return 212;
        };
        setTimeout(function () { options.events.onReady({ target: player }); }, 300);
    }
};
onYouTubeIframeAPIReady();
