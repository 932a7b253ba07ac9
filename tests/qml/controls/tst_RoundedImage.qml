import QtQuick
import QtTest
import Daxum
import "../fixture"

// Rounded images draw through their mask only when ready and rounded.
AppTestCase {
    id: testCase
    name: "RoundedImage"

    Component {
        id: imageComponent
        RoundedImage { width: 48; height: 48 }
    }

    function mask(image) {
        return image.children[2]
    }

    function test_maskedOnceReady() {
        const image = createTemporaryObject(imageComponent, testCase, { source: Qt.resolvedUrl("images/fallback.png"), radius: 48 })
        compare(image.children[0].visible, false)
        tryCompare(mask(image), "visible", true)
    }

    function test_squareWithBorder() {
        const image = createTemporaryObject(imageComponent, testCase, { source: Qt.resolvedUrl("images/fallback.png"), radius: 0 })
        image.border.width = 2
        tryCompare(image.img, "status", Image.Ready)
        compare(image.children[0].visible, true)
        compare(mask(image).visible, false)
        compare(image.border.color, Qt.color("white"))
    }

    function test_nothingWithoutImage() {
        const image = createTemporaryObject(imageComponent, testCase, { source: Qt.resolvedUrl("images/missing.png"), radius: 10 })
        tryVerify(() => image.img.status !== Image.Loading)
        wait(20)
        compare(image.children[0].visible, false)
        compare(mask(image).visible, false)
    }
}
