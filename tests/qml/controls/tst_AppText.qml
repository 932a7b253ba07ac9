import QtQuick
import QtTest
import Daxum
import "../fixture"

// The themed label: size in sp units, a directly set pixel size wins, wrapping needs a width.
AppTestCase {
    id: testCase
    name: "AppText"

    AppText { id: label; text: "Hello" }

    Component {
        id: textComponent
        AppText {}
    }

    function test_defaults() {
        compare(label.font.pixelSize, Math.round(sp(16)))
        compare(label.font.family, Theme.normalFont.name)
        compare(label.color, Theme.textColor)
        label.fontSize = 20
        compare(label.font.pixelSize, Math.round(sp(20)))
    }

    function test_pixelSizeReplacesFontSize() {
        const text = createTemporaryObject(textComponent, testCase, { text: "Fixed" })
        text.font.pixelSize = 33
        text.fontSize = 40
        compare(text.font.pixelSize, 33)
    }

    function test_wrapsOnlyWithWidth() {
        const sentence = "A rather long sentence that takes more than one line at this width"
        const text = createTemporaryObject(textComponent, testCase, { text: sentence })
        compare(text.lineCount, 1)
        text.width = 100
        verify(text.lineCount > 1)
    }
}
