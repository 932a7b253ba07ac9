import QtQuick
import QtMultimedia
import QtTest
import Daxum 4.0
import DaxumTest 1.0

// Music with real players: the music switch of the settings at start and later, the
// game's own pause, play() before the settings are loaded, and the background.
TestCase {
    id: testCase
    name: "BackgroundMusic"

    readonly property url track: Qt.resolvedUrl("media/tone.wav")

    // A game with the stored settings store.
    Component {
        id: storedSettingsGame
        Item {
            property alias settings: settings
            property alias music: music
            AppSettings {
                id: settings
            }
            BackgroundMusic {
                id: music
                source: testCase.track
            }
        }
    }

    // A game whose settings are loaded when the test says so.
    Component {
        id: game
        Item {
            property alias settings: settings
            property alias gameWindow: gameWindow
            property alias music: music
            QtObject {
                id: settings
                property bool musicEnabled: true
                property bool fullyCompleted: false
            }
            Item {
                id: gameWindow
                signal applicationPaused()
                signal applicationResumed()
            }
            BackgroundMusic {
                id: music
                source: testCase.track
            }
        }
    }

    Component {
        id: settingsStore
        AppSettings {}
    }

    function cleanup() {
        createTemporaryObject(settingsStore, testCase).clearAll()
    }

    function loadedGame(properties) {
        const created = createTemporaryObject(game, testCase)
        for (const name in properties)
            created.music[name] = properties[name]
        created.settings.fullyCompleted = true
        return created
    }

    function test_musicSwitchedOffInAnEarlierRunWaitsForTheSwitch() {
        const earlierRun = createTemporaryObject(settingsStore, testCase)
        earlierRun.musicEnabled = false
        earlierRun.destroy()
        LogMessages.clear()
        const started = createTemporaryObject(storedSettingsGame, testCase)
        verify(started.music.autoPlay)
        compare(started.settings.musicEnabled, false)
        compare(started.music.playbackState, MediaPlayer.StoppedState)
        verify(LogMessages.texts.some(text => text.includes("intended to autoPlay")), LogMessages.texts.join("\n"))
        started.settings.musicEnabled = true
        tryCompare(started.music, "playing", true)
    }

    function test_musicOnAtStartPlaysByItself() {
        const started = createTemporaryObject(storedSettingsGame, testCase)
        tryCompare(started.music, "playing", true)
    }

    function test_musicOffAndOn_data() {
        return [
            { tag: "paused by the game stays paused", pausedByGame: true, playsAgain: false },
            { tag: "paused by the switch resumes", pausedByGame: false, playsAgain: true }
        ]
    }

    function test_musicOffAndOn(data) {
        const started = loadedGame({})
        tryCompare(started.music, "playing", true)
        if (data.pausedByGame)
            started.music.pause()
        started.settings.musicEnabled = false
        compare(started.music.playbackState, MediaPlayer.PausedState)
        started.settings.musicEnabled = true
        compare(started.music.playing, data.playsAgain)
        tryCompare(started.music, "playbackState", data.playsAgain ? MediaPlayer.PlayingState : MediaPlayer.PausedState)
    }

    function test_playBeforeTheSettingsAreLoaded_data() {
        return [
            { tag: "music on at load", musicEnabled: true },
            { tag: "music off at load", musicEnabled: false }
        ]
    }

    function test_playBeforeTheSettingsAreLoaded(data) {
        const started = createTemporaryObject(game, testCase)
        started.music.autoPlay = false
        started.music.play()
        compare(started.music.playbackState, MediaPlayer.StoppedState)
        started.settings.musicEnabled = data.musicEnabled
        started.settings.fullyCompleted = true
        compare(started.music.playing, data.musicEnabled)
        if (!data.musicEnabled) {
            started.settings.musicEnabled = true
            compare(started.music.playing, true)
        }
    }

    function test_playerErrorIsLogged() {
        const started = loadedGame({ autoPlay: false })
        LogMessages.clear()
        started.music.source = Qt.resolvedUrl("media/missing.wav")
        started.music.play()
        tryVerify(() => LogMessages.texts.some(text => text.startsWith("ERROR: BackgroundMusic.onErrorOccurred received")
                                               && text.includes("missing.wav")))
    }

    function test_background_data() {
        return [
            { tag: "desktop default", autoPause: undefined, pausedInBackground: false },
            { tag: "paused in the background", autoPause: true, pausedInBackground: true }
        ]
    }

    function test_background(data) {
        const started = loadedGame(data.autoPause === undefined ? {} : { autoPauseInBackground: data.autoPause })
        tryCompare(started.music, "playing", true)
        started.gameWindow.applicationPaused()
        compare(started.music.playing, !data.pausedInBackground)
        started.gameWindow.applicationResumed()
        compare(started.music.playing, true)
    }
}
