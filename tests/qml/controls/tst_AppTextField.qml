import QtQuick
import QtTest
import Daxum
import "../fixture"

// The text field: what each input mode presets, the validators, the clear and
// show-password buttons, the click mode and the platform looks.
AppTestCase {
    id: testCase
    name: "AppTextField"

    Component {
        id: fieldComponent
        AppTextField { width: 300 }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    function cleanup() {
        useLook("desktop")
        clickSpy.clear()
    }

    function test_modes_data() {
        return [
            { tag: "default", mode: 0, placeholder: "", validator: "", password: false, clear: false, eye: false },
            { tag: "username", mode: 1, placeholder: "Username", validator: "", password: false, clear: true, eye: false },
            { tag: "email", mode: 2, placeholder: "Email", validator: "emailValidator", password: false, clear: true, eye: false },
            { tag: "url", mode: 3, placeholder: "Url", validator: "urlValidator", password: false, clear: true, eye: false },
            { tag: "password", mode: 4, placeholder: "Password", validator: "", password: true, clear: false, eye: true },
            { tag: "unknown", mode: 7, placeholder: "", validator: "", password: false, clear: true, eye: false }
        ]
    }

    function test_modes(data) {
        const field = createTemporaryObject(fieldComponent, testCase, { inputMode: data.mode })
        compare(field.placeholderText, data.placeholder)
        compare(field.validator, data.validator ? field[data.validator] : null)
        compare(field.echoMode, data.password ? TextInput.Password : TextInput.Normal)
        compare(field.showClearButton, data.clear)
        compare(field.showPasswordVisibleButton, data.eye)
        compare(field.passwordVisibleButton.visible, data.eye)
        // passwordVisible only matters in the password mode
        field.passwordVisible = true
        compare(field.echoMode, TextInput.Normal)
    }

    function test_acceptableInput_data() {
        return [
            { tag: "email a@b", mode: 2, text: "a@b", acceptable: false },
            { tag: "email a@b.c", mode: 2, text: "a@b.c", acceptable: true },
            { tag: "email with dots", mode: 2, text: "first.last@mail.example.org", acceptable: true },
            { tag: "url plain", mode: 3, text: "example.com", acceptable: true },
            { tag: "url with scheme", mode: 3, text: "https://example.com", acceptable: true },
            { tag: "url with path", mode: 3, text: "https://jira.example.com/browse/ABC-1", acceptable: true },
            { tag: "url without dot", mode: 3, text: "localhost", acceptable: false }
        ]
    }

    function test_acceptableInput(data) {
        const field = createTemporaryObject(fieldComponent, testCase, { inputMode: data.mode })
        field.forceActiveFocus()
        typeText(data.text)
        compare(field.text, data.text)
        compare(field.acceptableInput, data.acceptable)
    }

    function test_refusedKeystroke() {
        const field = createTemporaryObject(fieldComponent, testCase, { inputMode: 2 })
        field.forceActiveFocus()
        typeText("a b")
        compare(field.text, "ab")
    }

    function test_clearButton() {
        const field = createTemporaryObject(fieldComponent, testCase, { inputMode: 1 })
        const inset = field.rightPadding
        compare(field.clearButton.visible, false)
        field.forceActiveFocus()
        typeText("user")
        verify(field.clearButton.visible)
        compare(field.rightPadding, inset + field.clearButton.width - dp(15))
        // it acts on press already
        mousePress(field.clearButton)
        compare(field.text, "")
        mouseRelease(field.clearButton)
        verify(field.activeFocus)
        typeText("x")
        field.focus = false
        compare(field.clearButton.visible, false)
    }

    function test_passwordButton() {
        const field = createTemporaryObject(fieldComponent, testCase, { inputMode: 4, text: "secret" })
        const button = field.passwordVisibleButton
        compare(field.echoMode, TextInput.Password)
        compare(button.iconType, IconType.eye)
        mouseClick(button)
        compare(field.passwordVisible, true)
        compare(field.echoMode, TextInput.Normal)
        compare(button.iconType, IconType.eyeslash)
        mouseClick(button)
        compare(field.echoMode, TextInput.Password)
    }

    function test_callerEchoModeWins() {
        const field = createTemporaryObject(fieldComponent, testCase, { inputMode: 4, echoMode: TextInput.PasswordEchoOnEdit })
        field.passwordVisible = true
        compare(field.echoMode, TextInput.PasswordEchoOnEdit)
    }

    function test_clickMode() {
        const field = createTemporaryObject(fieldComponent, testCase, { clickEnabled: true, text: "2024-05-03" })
        clickSpy.target = field
        verify(field.readOnly)
        mouseClick(field)
        compare(clickSpy.count, 1)
        compare(field.activeFocus, false)
        typeText("x")
        compare(field.text, "2024-05-03")
        // in normal mode a click places the cursor and emits nothing
        field.clickEnabled = false
        mouseClick(field)
        compare(clickSpy.count, 1)
        verify(field.activeFocus)
    }

    function test_clearsOnBeginEditing() {
        const field = createTemporaryObject(fieldComponent, testCase, { clearsOnBeginEditing: true, text: "old" })
        field.forceActiveFocus()
        compare(field.text, "")
    }

    function test_platformLooks_data() {
        return [
            { tag: "android", look: "android", font: 18, factor: 2, underline: true },
            { tag: "ios", look: "ios", font: 14, factor: 2.5, underline: false },
            { tag: "desktop", look: "desktop", font: 14, factor: 2.5, underline: false }
        ]
    }

    function test_platformLooks(data) {
        useLook(data.look)
        const field = createTemporaryObject(fieldComponent, testCase)
        compare(field.font.pixelSize, Math.round(sp(data.font)))
        compare(field.height, field.font.pixelSize * data.factor)
        compare(field.leftPadding, data.look === "desktop" ? dp(10) : 4)
        compare(field.background.children[0].visible, data.underline)
        // a border hides the Android underline
        field.borderWidth = dp(1)
        compare(field.background.children[0].visible, false)
    }
}
