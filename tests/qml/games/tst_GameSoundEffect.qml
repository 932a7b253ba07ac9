import QtQuick
import QtMultimedia
import QtTest
import Daxum 4.0

// Sound effects with a real player: the sound switch, the automatic start once
// loaded, and the background on a mobile platform. Only an endlessly looping sound
// starts again by itself; a one-shot sound is never replayed.
TestCase {
    id: testCase
    name: "GameSoundEffect"

    Component {
        id: game
        Item {
            property int soundLoops: 1
            property bool soundAutoPlay: false
            property alias settings: settings
            property alias gameWindow: gameWindow
            property alias sound: sound
            QtObject {
                id: settings
                property bool soundEnabled: true
                property bool fullyCompleted: true
            }
            Item {
                id: gameWindow
                signal applicationPaused()
                signal applicationResumed()
            }
            GameSoundEffect {
                id: sound
                source: Qt.resolvedUrl("media/tone.wav")
                loops: parent.soundLoops
                autoPlay: parent.soundAutoPlay
            }
        }
    }

    function loadedGame(loops) {
        const started = createTemporaryObject(game, testCase, { soundLoops: loops })
        tryCompare(started.sound, "status", SoundEffect.Ready)
        verify(started.sound.isLoaded())
        return started
    }

    function soundKinds() {
        return [
            { tag: "one-shot", loops: 1, startsAgain: false },
            { tag: "endless loop", loops: SoundEffect.Infinite, startsAgain: true }
        ]
    }

    function test_playWhileSoundIsOff_data() {
        return soundKinds()
    }

    function test_playWhileSoundIsOff(data) {
        const started = loadedGame(data.loops)
        started.settings.soundEnabled = false
        started.sound.play()
        compare(started.sound.playing, false)
        started.settings.soundEnabled = true
        compare(started.sound.playing, data.startsAgain)
    }

    function test_switchedOffWhilePlaying_data() {
        return soundKinds()
    }

    function test_switchedOffWhilePlaying(data) {
        const started = loadedGame(data.loops)
        started.sound.play()
        compare(started.sound.playing, true)
        started.settings.soundEnabled = false
        compare(started.sound.playing, false)
        started.settings.soundEnabled = true
        compare(started.sound.playing, data.startsAgain)
    }

    function test_backgroundOnAMobilePlatform_data() {
        return soundKinds()
    }

    function test_backgroundOnAMobilePlatform(data) {
        const started = loadedGame(data.loops)
        started.sound.autoPauseInBackground = true
        started.sound.play()
        started.gameWindow.applicationPaused()
        compare(started.sound.playing, false)
        started.gameWindow.applicationResumed()
        compare(started.sound.playing, data.startsAgain)
    }

    function test_desktopIgnoresTheBackground() {
        const started = loadedGame(SoundEffect.Infinite)
        started.sound.play()
        started.gameWindow.applicationPaused()
        compare(started.sound.playing, true)
    }

    function test_autoPlayStartsOnceLoaded() {
        const started = createTemporaryObject(game, testCase, { soundLoops: SoundEffect.Infinite, soundAutoPlay: true })
        tryCompare(started.sound, "playing", true)
    }

    function test_soundStaysSilentUntilTheSettingsAreLoaded() {
        const started = loadedGame(1)
        started.settings.fullyCompleted = false
        started.sound.play()
        compare(started.sound.playing, false)
    }
}
