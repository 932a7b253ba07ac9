import QtQuick
import QtQuick.Window
import QtTest
import Daxum 4.0

// The social user picture drawn in a real window: its area shows only inside the round
// mask, also where the area is laid out at twice the resolution and scaled back.
TestCase {
    id: testCase
    name: "SocialUserImageRendering"
    when: windowShown

    // The screen's image scale, read by name: 1 on a standard screen, 0.5 on a double-density one.
    property real internalContentScaleFactorForImages: 1

    Window {
        id: window

        width: 200
        height: 200
        color: "white"

        SocialUserImage {
            id: image

            x: 50
            y: 50
            width: 100
            height: 100
            placeholderImage: ""
            placeholderBackgroundColor: "red"
        }
    }

    function isRed(x, y) {
        const pixel = grabImage(window.contentItem).pixel(x, y)
        return pixel.r > 0.9 && pixel.g < 0.1 && pixel.b < 0.1
    }

    function isWhite(x, y) {
        const pixel = grabImage(window.contentItem).pixel(x, y)
        return pixel.r > 0.9 && pixel.g > 0.9 && pixel.b > 0.9
    }

    function test_round_mask_data() {
        return [
            {"tag": "standard screen", "scale": 1},
            {"tag": "double density", "scale": 0.5},
        ]
    }

    function test_round_mask(data) {
        internalContentScaleFactorForImages = data.scale
        window.show()
        waitForRendering(window.contentItem)
        verify(isRed(100, 100), "the centre")
        verify(isRed(100, 53), "just inside the top")
        verify(isRed(53, 100), "just inside the left")
        verify(isRed(130, 130), "inside, towards the lower right")
        for (const corner of [[52, 52], [148, 52], [52, 148], [148, 148], [60, 60]])
            verify(isWhite(corner[0], corner[1]), "the corner at " + corner + " lies outside the circle")
    }
}
