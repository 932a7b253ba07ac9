import QtQuick
import QtTest
import Daxum

// The row styles: each value follows Theme.listItem until the style assigns it, the
// defaults follow the Theme, and values worked out from others follow those.
TestCase {
    id: testCase
    name: "StyleSimpleRow"

    Component {
        id: styleComponent
        StyleSimpleRow {}
    }

    Component {
        id: partComponent
        ThemeSimpleRow {}
    }

    function cleanup() {
        Theme.reset(true)
        Theme.platform = Qt.platform.os
    }

    function isSame(actual, expected) {
        return typeof expected === "string" || expected instanceof Object ? Qt.colorEqual(actual, expected)
                                                                          : actual === expected
    }

    function same(actual, expected, message) {
        verify(isSame(actual, expected), message + ": " + actual + " != " + expected)
    }

    function test_followsThemeUntilAssigned_data() {
        return [
            { tag: "textColor", property: "textColor", themed: "#123456", own: "#abcdef" },
            { tag: "selectedBackgroundColor", property: "selectedBackgroundColor", themed: "#00ff00", own: "#0000ff" },
            { tag: "badgeBackgroundColor", property: "badgeBackgroundColor", themed: "#ff00ff", own: "#00ffff" },
            { tag: "spacing", property: "spacing", themed: 30, own: 3 },
            { tag: "indent", property: "indent", themed: 40, own: 4 },
            { tag: "minimumHeight", property: "minimumHeight", themed: 90, own: 20 },
            { tag: "badgeRadius", property: "badgeRadius", themed: 7, own: 0 },
            { tag: "showDisclosure", property: "showDisclosure", themed: !Theme.listItem.showDisclosure,
              own: Theme.listItem.showDisclosure }
        ]
    }

    function test_followsThemeUntilAssigned(data) {
        const assigned = createTemporaryObject(styleComponent, testCase)
        const following = createTemporaryObject(styleComponent, testCase)
        same(following[data.property], Theme.listItem[data.property], "starts with the theme's value")

        const spy = createTemporaryObject(signalSpy, testCase, { target: following,
                                                                  signalName: data.property + "Changed" })
        assigned[data.property] = data.own
        Theme.listItem[data.property] = data.themed
        same(following[data.property], data.themed, "follows a change of the theme")
        compare(spy.count, 1, "announces the change")
        same(assigned[data.property], data.own, "keeps its own value")

        // A new list-row part restyles every row that did not assign the value.
        Theme.reset(true)
        verify(!isSame(Theme.listItem[data.property], data.themed), "the new part has its default")
        same(following[data.property], Theme.listItem[data.property], "follows a new part")
        same(assigned[data.property], data.own, "keeps its own value over a new part")
        // A style made after the new part follows it too.
        const later = createTemporaryObject(styleComponent, testCase)
        Theme.listItem[data.property] = data.themed
        same(later[data.property], data.themed, "a later style follows the new part")
        same(following[data.property], data.themed, "follows a change of the new part")
    }

    function test_defaultsFollowTheme() {
        const style = createTemporaryObject(styleComponent, testCase)
        const part = createTemporaryObject(partComponent, testCase)
        for (const [platform, spacing, height, disclosure, dividerLeft] of [["ios", 11, 42, true, 15],
                                                                            ["android", 12, 48, false, 0]]) {
            Theme.platform = platform
            for (const object of [style, part]) {
                compare(object.spacing, spacing, platform)
                compare(object.minimumHeight, height, platform)
                compare(object.showDisclosure, disclosure, platform)
                compare(object.dividerLeftSpacing, dividerLeft, platform)
                compare(object.iconSize, Theme.defaultIconSize, platform)
                verify(Qt.colorEqual(object.activeTextColor, Theme.tintColor), platform)
            }
        }

        Theme.colors.textColor = "#224466"
        verify(Qt.colorEqual(style.textColor, "#224466"))
        verify(Qt.colorEqual(part.textColor, "#224466"))
        Theme.navigationBar.defaultBarItemPadding = 21
        compare(style.indent, 21)
        compare(part.indent, 21)
        // A new navigation bar is followed as well.
        Theme.reset(true)
        compare(style.indent, Theme.navigationBar.defaultBarItemPadding)
        compare(part.indent, Theme.navigationBar.defaultBarItemPadding)
    }

    // Values the part works out from its other values; a row style keeps the seven
    // own expressions and takes the other derived values from Theme.listItem.
    function test_derivedValues() {
        const part = createTemporaryObject(partComponent, testCase)
        part.textColor = "#336699"
        part.detailTextColor = "#112233"
        part.disclosureColor = "#808080"
        part.backgroundColor = "#fafafa"
        part.fontSizeText = 20
        verify(Qt.colorEqual(part.selectedTextColor, "#336699"))
        verify(Qt.colorEqual(part.disabledTextColor, Qt.rgba(0x33 / 255, 0x66 / 255, 0x99 / 255, 0.25)))
        verify(Qt.colorEqual(part.selectedDetailTextColor, "#112233"))
        verify(Qt.colorEqual(part.activeDetailTextColor, "#112233"))
        verify(Qt.colorEqual(part.rightTextColor, Qt.darker("#808080", 1.3)))
        verify(Qt.colorEqual(part.activeBackgroundColor, "#fafafa"))
        compare(part.fontSizeRightText, 20)
        compare(part.textVerticalSpacing, 4)
        compare(part.showDivider, true)
        compare(part.mutedOpacity, 0.38)

        const style = createTemporaryObject(styleComponent, testCase)
        const spy = createTemporaryObject(signalSpy, testCase, { target: style,
                                                                  signalName: "rightTextColorChanged" })
        style.textColor = "#336699"
        verify(Qt.colorEqual(style.selectedTextColor, Theme.listItem.selectedTextColor))
        style.detailTextColor = "#112233"
        verify(Qt.colorEqual(style.selectedDetailTextColor, "#112233"))
        Theme.listItem.disclosureColor = "#404040"
        verify(Qt.colorEqual(style.rightTextColor, Qt.darker("#404040", 1.3)))
        compare(spy.count, 1)
        style.fontSizeText = 30
        compare(style.fontSizeRightText, 30)
        // An assigned derived value stays.
        style.fontSizeRightText = 9
        style.fontSizeText = 31
        compare(style.fontSizeRightText, 9)
    }

    // A part that takes a target after values were read announces those that change,
    // whether they were the Theme's defaults or constants.
    function test_targetTakenLater() {
        Theme.listItem.textColor = "#654321"
        Theme.listItem.fontSizeText = 19
        const read = createTemporaryObject(partComponent, testCase)
        const unread = createTemporaryObject(partComponent, testCase)
        verify(!Qt.colorEqual(read.textColor, "#654321"))
        compare(read.fontSizeText, 16)
        const colourSpy = createTemporaryObject(signalSpy, testCase, { target: read, signalName: "textColorChanged" })
        const sizeSpy = createTemporaryObject(signalSpy, testCase, { target: read, signalName: "fontSizeTextChanged" })
        read.target = Theme.listItem
        unread.target = Theme.listItem
        compare(colourSpy.count, 1)
        compare(sizeSpy.count, 1)
        for (const part of [read, unread]) {
            verify(Qt.colorEqual(part.textColor, "#654321"))
            compare(part.fontSizeText, 19)
            compare(part.fontSizeRightText, 19)
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
