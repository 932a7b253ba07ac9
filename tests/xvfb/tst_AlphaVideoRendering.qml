import QtQuick
import QtQuick.Window
import QtTest
import "qrc:/qml/DaxumGames/video"

// The alpha video drawn in a real window over green: the clip's stripes are black on
// a black mask, red on a white mask, red on a blue mask and black on a yellow mask, so
// only a mask with blue lets its colour through.
TestCase {
    name: "AlphaVideoRendering"

    Window {
        id: window
        width: 200
        height: 200
        color: "#00ff00"

        AlphaVideo {
            id: video
            source: Qt.resolvedUrl("../qml/games/media/stripes.ogv")
        }
    }

    function near(actual, expected) {
        return Math.abs(actual.r - expected.r) < 0.15 && Math.abs(actual.g - expected.g) < 0.15
                && Math.abs(actual.b - expected.b) < 0.15
    }

    function test_maskDecidesTheOpacity() {
        window.show()
        video.play()
        tryCompare(video, "width", 200)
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
            image = grabImage(window.contentItem)
            return near(image.pixel(75, 100), red)
        }, 10000, "the video never showed a frame")
        for (const stripe of stripes) {
            const pixel = image.pixel(stripe.x, 100)
            verify(near(pixel, stripe.colour), stripe.mask + " mask: " + pixel)
        }
    }
}
