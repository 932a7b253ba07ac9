import QtQuick
import QtTest
import Daxum
import "../fixture"

// The themed button: size rules, colour precedence by state, flat look per platform,
// shadow and side items.
AppTestCase {
    id: testCase
    name: "AppButton"

    AppButton { id: button; text: "Save" }

    Component {
        id: buttonComponent
        AppButton {}
    }

    Component {
        id: customItem
        Rectangle { width: 10; height: 10 }
    }

    function cleanup() {
        useLook("desktop")
    }

    function test_flatByPlatform_data() {
        return [
            { tag: "ios", look: "ios", flat: true },
            { tag: "android", look: "android", flat: false },
            { tag: "desktop", look: "desktop", flat: false }
        ]
    }

    function test_flatByPlatform(data) {
        useLook(data.look)
        const created = createTemporaryObject(buttonComponent, testCase)
        compare(created.flat, data.flat)
        compare(created.hoverEnabled, data.look === "desktop")
    }

    function test_sizes() {
        const created = createTemporaryObject(buttonComponent, testCase)
        const minimumWidth = dp(Theme.appButton.minimumWidth)
        const minimumHeight = dp(Theme.appButton.minimumHeight)
        // neither text nor icon: the minimum size plus margins
        compare(created.width, minimumWidth + 2 * created.horizontalMargin)
        compare(created.height, minimumHeight + 2 * created.verticalMargin)
        created.iconType = IconType.star
        waitForRendering(created)
        compare(created.width, minimumWidth + 2 * created.horizontalMargin)

        created.iconType = ""
        created.text = "A much longer button text than fits the minimum width"
        metrics.font = created.textFont
        metrics.text = created.text
        // the label has twice the horizontal padding on each side
        tryVerify(() => Math.abs(created.contentWidth - (metrics.advanceWidth + 4 * created.horizontalPadding)) <= 1)
        compare(created.width, created.contentWidth + 2 * created.horizontalMargin)
    }

    TextMetrics { id: metrics }

    function test_explicitWidthDrawsLessMargins() {
        const created = createTemporaryObject(buttonComponent, testCase, { text: "Go", horizontalMargin: 8, width: 300 })
        const rectangle = backgroundRectangle(created)
        compare(rectangle.width, 284)
        created.width = 20
        compare(rectangle.width, created.contentWidth)
    }

    function test_wordWrap() {
        const created = createTemporaryObject(buttonComponent, testCase,
                                              { text: "Several words that surely need more than one line here" })
        tryVerify(() => created.contentWidth > created.minimumWidth)
        const oneLine = created.height
        created.wordWrap = true
        tryVerify(() => created.height > oneLine)
        // the label wraps within minimumWidth less the padding on both sides
        compare(created.contentWidth, created.minimumWidth + 2 * created.horizontalPadding)
    }

    function test_colourPrecedence_data() {
        return [
            { tag: "normal", enabled: true, pressed: false, hovered: false, text: "textColor", background: "backgroundColor" },
            { tag: "hovered", enabled: true, pressed: false, hovered: true, text: "textColorHovered", background: "backgroundColorHovered" },
            { tag: "pressed over hovered", enabled: true, pressed: true, hovered: true, text: "textColorPressed", background: "backgroundColorPressed" },
            { tag: "disabled while pressed", enabled: false, pressed: true, hovered: true, text: "textColorDisabled", background: "disabledColor" }
        ]
    }

    function test_colourPrecedence(data) {
        const created = createTemporaryObject(buttonComponent, testCase, {
            text: "Colours", flat: false,
            textColor: "#000001", textColorHovered: "#000002", textColorPressed: "#000003", textColorDisabled: "#000004",
            backgroundColor: "#000011", backgroundColorHovered: "#000012", backgroundColorPressed: "#000013",
            disabledColor: "#000014"
        })
        created.enabled = data.enabled
        if (data.hovered)
            mouseMove(created, created.width / 2, created.height / 2)
        if (data.pressed)
            mousePress(created, created.width / 2, created.height / 2)
        if (data.enabled) {
            compare(created.hovered, data.hovered)
            compare(created.pressed, data.pressed)
        }
        compare(Qt.color(created.currentTextColor), Qt.color(created[data.text]))
        compare(Qt.color(created.currentBackgroundColor), Qt.color(created[data.background]))
        if (data.pressed)
            mouseRelease(created, created.width / 2, created.height / 2)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    function test_flatHoverKeepsTextColour() {
        const created = createTemporaryObject(buttonComponent, testCase,
                                              { text: "Flat", flat: true, textColor: "#000001", textColorHovered: "#000002" })
        mouseMove(created, created.width / 2, created.height / 2)
        verify(created.hovered)
        compare(Qt.color(created.currentTextColor), Qt.color("#000001"))
        verify(created.textFont.underline)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
    }

    function test_shadowOnlyWhileEnabled() {
        const created = createTemporaryObject(buttonComponent, testCase, { text: "Shadow", flat: false })
        compare(created.dropShadow, Theme.appButton.dropShadow)
        created.enabled = false
        compare(created.dropShadow, false)
    }

    function test_sideIcons() {
        const created = createTemporaryObject(buttonComponent, testCase, { text: "Side" })
        const custom = customItem.createObject(testCase)
        created.leftItem = custom
        verify(custom.parent !== null)
        created.iconLeft = IconType.star
        verify(created.leftItem !== custom)
        compare(created.leftItem.iconType, IconType.star)
        compare(custom.parent, null)
        compare(created.leftItem.size, Math.round(created.iconSize))
        created.enabled = false
        compare(Qt.color(created.leftItem.color), Qt.color(created.textColorDisabled))
        custom.destroy()
    }

    SignalSpy {
        id: clickSpy
        target: button
        signalName: "clicked"
    }

    function test_clicked() {
        mouseClick(button)
        compare(clickSpy.count, 1)
    }

    function backgroundRectangle(created) {
        // background > shadow container > [blur loader, rectangle]
        const container = created.background.children[0]
        return container.children[container.children.length - 1]
    }
}
