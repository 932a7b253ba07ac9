import QtQuick
import QtTest
import Daxum
import "../fixture"

// Logical size from the file's folder: "+hd2" files count a quarter, "+hd" half.
AppTestCase {
    id: testCase
    name: "MultiResolutionImage"

    Component {
        id: imageComponent
        MultiResolutionImage {}
    }

    Component {
        id: backgroundComponent
        BackgroundImage {}
    }

    function test_logicalSize_data() {
        return [
            { tag: "+hd2", source: Qt.resolvedUrl("images/+hd2/wide.png"), factor: 0.25, width: 100, height: 50 },
            { tag: "+hd", source: Qt.resolvedUrl("images/+hd/wide.png"), factor: 0.5, width: 200, height: 100 },
            { tag: "plain", source: Qt.resolvedUrl("images/wide.png"), factor: 1, width: 400, height: 200 }
        ]
    }

    function test_logicalSize(data) {
        const image = createTemporaryObject(imageComponent, testCase, { source: Qt.resolvedUrl(data.source) })
        tryCompare(image, "status", Image.Ready)
        compare(image.contentScaleFactor, data.factor)
        tryCompare(image, "width", data.width)
        compare(image.height, data.height)
    }

    function test_setWidthStretches() {
        const image = createTemporaryObject(imageComponent, testCase, { width: 150, source: Qt.resolvedUrl("images/+hd/wide.png") })
        tryCompare(image, "status", Image.Ready)
        compare(image.width, 150)
        compare(image.image.width, 300)
        compare(image.image.scale, 0.5)
    }

    function test_zeroWidthStays() {
        const image = createTemporaryObject(imageComponent, testCase, { width: 0, source: Qt.resolvedUrl("images/wide.png") })
        tryCompare(image, "status", Image.Ready)
        compare(image.width, 0)
        compare(image.height, 200)
    }

    function test_centreAnchorAndSecondName() {
        const image = createTemporaryObject(backgroundComponent, testCase,
                                            { source: Qt.resolvedUrl("images/+hd/wide.png"), translateToCenterAnchor: true })
        tryCompare(image, "width", 200)
        compare(image.x, -100)
        compare(image.y, -50)
    }
}
