import QtQuick
import QtMultimedia
import Daxum

// A game's music track, looping without end by default. It obeys the music switch of
// the window's `settings`, may start by itself once the stored settings are loaded,
// and pauses while the application is in the background (on mobile platforms by
// default). Switching music off and on again resumes exactly what the game wanted to
// play; a track the game paused or stopped itself stays so.
Item {
    id: backgroundMusic

    property alias source: player.source
    property alias loops: player.loops
    property bool autoPlay: true
    property bool autoPauseInBackground: !System.desktopPlatform
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
    property alias muted: output.muted
    property alias volume: output.volume
    readonly property alias status: player.mediaStatus
    readonly property alias bufferProgress: player.bufferProgress
    readonly property alias duration: player.duration
    readonly property alias error: player.error
    readonly property alias errorString: player.errorString
    readonly property alias hasAudio: player.hasAudio
    readonly property alias hasVideo: player.hasVideo
    readonly property alias metaData: player.metaData
    property alias playbackRate: player.playbackRate
    readonly property alias playbackState: player.playbackState
    readonly property alias position: player.position
    readonly property alias seekable: player.seekable
    readonly property alias audio: player

    // The game wants the track to play: set by play() and by every automatic pause.
    property bool __wasAutoPausedBefore: false
    // The game paused or stopped the track itself.
    property bool __explicitlyStoppedOrPaused: false
    // play() came before the stored settings were loaded.
    property bool __playWhenSettingsCompleted: false

    signal started()
    signal paused()
    signal stopped()

    readonly property var _settings: typeof settings !== "undefined" ? settings : null
    readonly property bool _musicEnabled: !_settings || _settings.musicEnabled

    function play() {
        __wasAutoPausedBefore = true
        __explicitlyStoppedOrPaused = false
        if (!_settings) {
            console.debug("BackgroundMusic: Warning: no settings known, i.e. there is no GameWindow as root item - thus the musicEnabled property could not be found")
            player.play()
        } else if (!_settings.fullyCompleted) {
            __playWhenSettingsCompleted = true
        } else if (_settings.musicEnabled) {
            player.play()
        } else {
            console.debug("BackgroundMusic: did not play sound because it is disabled in GameWindow.settings")
        }
    }

    function pause() {
        _forgetWish()
        player.pause()
    }

    function stop() {
        _forgetWish()
        player.stop()
    }

    function seek(offset) {
        if (player.seekable)
            player.position = offset
    }

    function _forgetWish() {
        __wasAutoPausedBefore = false
        __playWhenSettingsCompleted = false
        __explicitlyStoppedOrPaused = true
    }

    function _settingsLoaded() {
        if (__playWhenSettingsCompleted) {
            play()
            __playWhenSettingsCompleted = false
        } else if (autoPlay && _settings.musicEnabled) {
            player.play()
        } else if (autoPlay) {
            console.debug("BackgroundMusic: the BackgroundMusic was intended to autoPlay, but settings.musicEnabled is false (so the user did set the musicEnabled settings property in a previous app launch) ... thus do not play this music source:", source)
            player.stop()
        }
    }

    function _musicSwitched() {
        if (!_settings.fullyCompleted)
            return
        if (!_settings.musicEnabled) {
            if (playing) {
                __wasAutoPausedBefore = true
                player.pause()
            }
        } else if (__wasAutoPausedBefore || (autoPlay && !__explicitlyStoppedOrPaused)) {
            console.debug("BackgroundMusic: play this audio file again after musicEnabled got true:", source)
            __wasAutoPausedBefore = false
            player.play()
        }
    }

    MediaPlayer {
        id: player
        loops: MediaPlayer.Infinite
        audioOutput: AudioOutput {
            id: output
        }

        onPlaybackStateChanged: {
            if (playbackState === MediaPlayer.PlayingState)
                backgroundMusic.started()
            else if (playbackState === MediaPlayer.PausedState)
                backgroundMusic.paused()
            else
                backgroundMusic.stopped()
        }
        onErrorOccurred: (error, errorString) => console.debug(
                             "ERROR: BackgroundMusic.onErrorOccurred received - error enum:", error,
                             ", errorString:", errorString, " - for source:", backgroundMusic.source)
    }

    Connections {
        target: backgroundMusic._settings
        ignoreUnknownSignals: true
        function onFullyCompletedChanged() {
            if (backgroundMusic._settings.fullyCompleted)
                backgroundMusic._settingsLoaded()
        }
        function onMusicEnabledChanged() { backgroundMusic._musicSwitched() }
    }

    Connections {
        target: typeof gameWindow !== "undefined" ? gameWindow : null
        ignoreUnknownSignals: true
        function onApplicationPaused() {
            if (backgroundMusic._musicEnabled && backgroundMusic.playing && backgroundMusic.autoPauseInBackground) {
                backgroundMusic.__wasAutoPausedBefore = true
                player.pause()
            }
        }
        function onApplicationResumed() {
            if (backgroundMusic._musicEnabled && backgroundMusic.__wasAutoPausedBefore)
                player.play()
        }
    }
}
