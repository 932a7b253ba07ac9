import QtQuick
import QtTest
import Daxum
import "../fixture"

// The text cursor: shown only with focus and no selection, solid while moving,
// two dp wide on iOS.
AppTestCase {
    id: testCase
    name: "AppCursorDelegate"

    AppTextInput {
        id: input
        width: 200
        text: "some text"
    }

    TextInput {
        id: other
        width: 10
        height: 10
    }

    Component {
        id: cursorComponent
        AppCursorDelegate {}
    }

    function cursor() {
        for (let i = 0; i < input.children.length; i++) {
            const child = input.children[i]
            if (child.cursorColor !== undefined && child.input === input)
                return child
        }
        return null
    }

    function cleanup() {
        useLook("desktop")
    }

    function test_visibility() {
        input.forceActiveFocus()
        const item = cursor()
        verify(item)
        verify(item.visible)
        compare(item.color, Theme.inputCursorColor)
        input.select(0, 4)
        compare(item.visible, false)
        input.deselect()
        verify(item.visible)
        other.forceActiveFocus()
        compare(item.visible, false)
    }

    function test_solidAfterMove() {
        input.forceActiveFocus()
        const item = cursor()
        tryCompare(item, "state", "off")
        input.cursorPosition = 2
        compare(item.state, "on")
        compare(item.opacity, 1)
    }

    function test_widthByPlatform_data() {
        return [
            { tag: "ios", look: "ios", width: 2 },
            { tag: "android", look: "android", width: 1 },
            { tag: "desktop", look: "desktop", width: 1 }
        ]
    }

    function test_widthByPlatform(data) {
        useLook(data.look)
        const item = createTemporaryObject(cursorComponent, input)
        compare(item.width, dp(data.width))
    }
}
