import QtQuick
import QtQuick.Window
import QtMultimedia
import QtTest
import "qrc:/qml/DaxumGames/video"

// The alpha video drawn in a real window over green: the clip's stripes are black on
// a black mask, red on a white mask, red on a blue mask and black on a yellow mask, so
// only a mask with blue lets its colour through.
TestCase {
    name: "AlphaVideoRendering"

    Component {
        id: windowComponent
        Window {
            property alias video: video
            width: 200
            height: 200
            color: "#00ff00"

            AlphaVideo {
                id: video
                source: Qt.resolvedUrl("../qml/games/media/stripes.ogv")
            }
        }
    }

    function near(actual, expected) {
        return Math.abs(actual.r - expected.r) < 0.15 && Math.abs(actual.g - expected.g) < 0.15
                && Math.abs(actual.b - expected.b) < 0.15
    }

    // Waits for the first frame and checks each stripe against its mask. Grabs only once
    // the frame has reached the output: a grab holds up the GUI thread, which a starting
    // player waits for.
    function verifyStripes(shownWindow) {
        const output = findChild(shownWindow.video, "videoOutput")
        tryVerify(() => output.sourceRect.width > 0, 10000, "no frame reached the output")
        const green = Qt.rgba(0, 1, 0, 1)
        const red = Qt.rgba(1, 0, 0, 1)
        const stripes = [
            { mask: "black", x: 25, colour: green },
            { mask: "white", x: 75, colour: red },
            { mask: "blue", x: 125, colour: red },
            { mask: "yellow", x: 175, colour: green }
        ]
        let image
        tryVerify(() => {
            image = grabImage(shownWindow.contentItem)
            return near(image.pixel(75, 100), red)
        }, 10000, "the video never showed a frame")
        for (const stripe of stripes) {
            const pixel = image.pixel(stripe.x, 100)
            verify(near(pixel, stripe.colour), stripe.mask + " mask: " + pixel)
        }
    }

    function test_maskDecidesTheOpacity() {
        const shownWindow = createTemporaryObject(windowComponent, null)
        shownWindow.show()
        shownWindow.video.play()
        tryCompare(shownWindow.video, "width", 200)
        verifyStripes(shownWindow)
    }

    // Asked to play before its window shows, the video starts once the window has drawn
    // it: a player started while the window sets up its outputs loses its picture.
    function test_playAskedBeforeTheWindowShows() {
        const shownWindow = createTemporaryObject(windowComponent, null)
        const seen = findChild(shownWindow.video, "mediaPlayer")
        shownWindow.video.play()
        compare(seen.playbackState, MediaPlayer.StoppedState)
        shownWindow.show()
        tryCompare(seen, "playbackState", MediaPlayer.PlayingState)
        verifyStripes(shownWindow)
    }
}
