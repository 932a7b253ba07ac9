import QtQuick
import QtMultimedia
import QtTest
import "qrc:/qml/DaxumGames/video"

// The alpha video, reached through the directory of its file, with real players on a
// 200 x 400 Theora clip (colour half above its mask half): the size taken from the
// frame, a side given by the game, the player settings handed to the seen player, and
// seeking. The module "Daxum" has no such type.
TestCase {
    id: testCase
    name: "AlphaVideo"
    width: 400
    height: 400

    Component {
        id: videoComponent
        AlphaVideo {
            source: Qt.resolvedUrl("media/stripes.ogv")
        }
    }

    function playerOf(video, name) {
        const player = findChild(video, name)
        verify(player, name)
        return player
    }

    function test_size_data() {
        return [
            { tag: "none given: one half of the frame", given: {}, width: 200, height: 200 },
            { tag: "width given", given: { width: 100 }, width: 100, height: 100 },
            { tag: "height given", given: { height: 50 }, width: 50, height: 50 }
        ]
    }

    function test_size(data) {
        const video = createTemporaryObject(videoComponent, testCase, data.given)
        video.play()
        tryCompare(video, "width", data.width)
        tryCompare(video, "height", data.height)
    }

    // The whole frame is drawn at the fitted size, its colour half centred in the window.
    function test_pictureFitsAWiderWindow() {
        const video = createTemporaryObject(videoComponent, testCase, { width: 300, height: 100 })
        const videoItem = findChild(video, "videoItem")
        video.play()
        tryCompare(videoItem, "width", 100)
        compare(videoItem.height, 200)
        compare(videoItem.x, 100)
        compare(videoItem.y, 0)
        compare(video.fillMode, VideoOutput.PreserveAspectFit)
    }

    function test_playerSettingsReachTheSeenPlayer() {
        const video = createTemporaryObject(videoComponent, testCase, { muted: true, volume: 0.25, autoPlay: true })
        const seen = playerOf(video, "mediaPlayer")
        compare(seen.audioOutput.muted, true)
        compare(seen.audioOutput.volume, 0.25)
        compare(playerOf(video, "mediaPlayer2").audioOutput, null)
        tryCompare(seen, "playbackState", MediaPlayer.PlayingState)
    }

    function test_noTypeOfTheModule() {
        const moduleItem = Qt.createQmlObject("import QtQuick; import Daxum 4.0; Item {}", testCase)
        verify(moduleItem, "the module loads")
        moduleItem.destroy()
        let refused = ""
        try {
            Qt.createQmlObject("import QtQuick; import Daxum 4.0; AlphaVideo {}", testCase)
        } catch (error) {
            refused = error.qmlErrors.map(qmlError => qmlError.message).join("\n")
        }
        compare(refused, "AlphaVideo is not a type")
    }

    function test_seekMovesOnlyTheSeenPlayer() {
        const video = createTemporaryObject(videoComponent, testCase)
        const seen = playerOf(video, "mediaPlayer")
        const sizing = playerOf(video, "mediaPlayer2")
        video.play()
        tryCompare(sizing, "playbackState", MediaPlayer.PlayingState)
        video.pause()
        tryVerify(() => video.seekable)
        video.seek(2500)
        tryVerify(() => video.position >= 2000, 5000, "seen player at " + video.position)
        verify(sizing.position < 2000, "second player at " + sizing.position)
    }
}
