import QtQuick
import QtTest
import Daxum
import "../fixture"

// The plain text input: height per platform and its placeholder.
AppTestCase {
    id: testCase
    name: "AppTextInput"

    Component {
        id: inputComponent
        AppTextInput { width: 200 }
    }

    function cleanup() {
        useLook("desktop")
    }

    function test_heightByPlatform_data() {
        return [
            { tag: "ios", look: "ios", height: 50 },
            { tag: "android", look: "android", height: 40 }
        ]
    }

    function test_heightByPlatform(data) {
        useLook(data.look)
        const input = createTemporaryObject(inputComponent, testCase)
        input.font.pixelSize = 20
        compare(input.height, data.height)
    }

    function test_placeholder() {
        const input = createTemporaryObject(inputComponent, testCase)
        const hint = input.placeholderTextItem
        compare(hint.visible, false)
        input.hintText = "Search"
        compare(input.placeholderText, "Search")
        verify(hint.visible)
        input.forceActiveFocus()
        typeText("a")
        compare(hint.visible, false)
        keyClick(Qt.Key_Backspace)
        verify(hint.visible)
        compare(hint.verticalAlignment, Text.AlignVCenter)
        compare(input.font.pixelSize, Math.round(sp(17)))
    }
}
