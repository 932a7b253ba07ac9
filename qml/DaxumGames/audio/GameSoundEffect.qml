import QtQuick
import QtMultimedia
import Daxum

// A short, uncompressed game sound played with low latency. It obeys the sound switch
// of the window's `settings` and stops while the application is in the background (on
// mobile platforms by default). Only an endlessly looping sound starts again when sound
// is switched back on or the application returns; a one-shot sound is not repeated.
Item {
    id: gameSoundEffect

    property alias source: effect.source
    property alias loops: effect.loops
    property bool autoPlay: false
    property bool autoPauseInBackground: !System.desktopPlatform
    readonly property alias playing: effect.playing
    property alias muted: effect.muted
    property alias volume: effect.volume
    readonly property alias status: effect.status
    readonly property alias loopsRemaining: effect.loopsRemaining

    // The game wants the sound to play: set by play() and by every automatic stop.
    property bool __wasAutoPausedBefore: false

    readonly property var _settings: typeof settings !== "undefined" ? settings : null
    readonly property bool _soundEnabled: !_settings || _settings.soundEnabled
    readonly property bool _loopsEndlessly: effect.loops === SoundEffect.Infinite

    function play() {
        __wasAutoPausedBefore = true
        if (!_settings || (_settings.soundEnabled && _settings.fullyCompleted))
            effect.play()
    }

    function stop() {
        __wasAutoPausedBefore = false
        effect.stop()
    }

    function isLoaded() {
        return effect.status === SoundEffect.Ready
    }

    function _stopAutomatically() {
        if (effect.playing) {
            __wasAutoPausedBefore = true
            effect.stop()
        }
    }

    SoundEffect {
        id: effect
        onStatusChanged: {
            if (status === SoundEffect.Ready && gameSoundEffect.autoPlay)
                play()
        }
    }

    Connections {
        target: gameSoundEffect._settings
        ignoreUnknownSignals: true
        function onSoundEnabledChanged() {
            if (!gameSoundEffect._settings.soundEnabled) {
                gameSoundEffect._stopAutomatically()
            } else if (gameSoundEffect._loopsEndlessly && gameSoundEffect.__wasAutoPausedBefore) {
                gameSoundEffect.__wasAutoPausedBefore = false
                effect.play()
            }
        }
    }

    Connections {
        target: typeof gameWindow !== "undefined" ? gameWindow : null
        ignoreUnknownSignals: true
        function onApplicationPaused() {
            if (gameSoundEffect._soundEnabled && gameSoundEffect.autoPauseInBackground)
                gameSoundEffect._stopAutomatically()
        }
        function onApplicationResumed() {
            if (gameSoundEffect._soundEnabled && gameSoundEffect._loopsEndlessly && gameSoundEffect.__wasAutoPausedBefore)
                effect.play()
        }
    }
}
