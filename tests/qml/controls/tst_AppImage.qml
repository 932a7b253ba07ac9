import QtQuick
import QtTest
import Daxum
import "../fixture"

// Images with a fallback: a missing source falls back to the default for good.
AppTestCase {
    id: testCase
    name: "AppImage"

    Component {
        id: imageComponent
        AppImage {}
    }

    function test_fallbackAfterError() {
        const image = createTemporaryObject(imageComponent, testCase,
                                            { defaultSource: Qt.resolvedUrl("images/fallback.png"), source: Qt.resolvedUrl("images/missing.png") })
        tryCompare(image, "status", Image.Ready)
        compare(image.source, Qt.resolvedUrl("images/fallback.png"))
        compare(image.implicitWidth, 16)
        verify(image.error)
        // the fallback was assigned: later defaults no longer reach it
        image.defaultSource = Qt.resolvedUrl("images/wide.png")
        compare(image.source, Qt.resolvedUrl("images/fallback.png"))
    }

    function test_errorFlag_data() {
        return [
            { tag: "own source", properties: { defaultSource: Qt.resolvedUrl("images/fallback.png"), source: Qt.resolvedUrl("images/wide.png") }, error: false },
            { tag: "only a default", properties: { defaultSource: Qt.resolvedUrl("images/fallback.png") }, error: true },
            { tag: "nothing", properties: {}, error: true }
        ]
    }

    function test_errorFlag(data) {
        const image = createTemporaryObject(imageComponent, testCase, data.properties)
        tryVerify(() => image.status !== Image.Loading)
        compare(image.error, data.error)
    }
}
