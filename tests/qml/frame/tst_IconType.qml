import QtQuick
import QtTest
import Daxum

// Icon names: the glyph strings of Font Awesome, and both icon fonts drawing glyphs.
TestCase {
    id: testCase
    name: "IconType"
    when: windowShown

    Component {
        id: fakeApp
        QtObject {
            signal initTheme()
            property bool themeInitialized: true
        }
    }

    Text { id: faText; font.family: "FontAwesome"; font.pixelSize: 40 }
    Text { id: materialText; font.family: "Material Icons"; font.pixelSize: 40 }
    Text { id: plainText; font.pixelSize: 40 }

    function initTestCase() {
        Theme.app = fakeApp.createObject(testCase)
        Theme.app.initTheme()
    }

    function test_values_data() {
        return [
            { tag: "check", name: "check", code: 0xf00c },
            { tag: "close", name: "close", code: 0xf00d },
            { tag: "remove", name: "remove", code: 0xf00d },
            { tag: "times", name: "times", code: 0xf00d },
            { tag: "adjust", name: "adjust", code: 0xf042 },
            { tag: "circleo", name: "circleo", code: 0xf10c },
            { tag: "angledoubledown", name: "angledoubledown", code: 0xf103 },
            { tag: "navicon", name: "navicon", code: 0xf0c9 },
            { tag: "ellipsisv", name: "ellipsisv", code: 0xf142 },
            { tag: "print_", name: "print_", code: 0xf02f },
            { tag: "try_", name: "try_", code: 0xf195 },
            { tag: "turkishlira", name: "turkishlira", code: 0xf195 },
            { tag: "medium", name: "medium", code: 0xf23a }
        ]
    }

    function test_values(data) {
        const value = IconType[data.name]
        compare(value.length, 1)
        compare(value.charCodeAt(0), data.code)
    }

    function test_reservedWordsAreRenamed() {
        verify(IconType.hasOwnProperty("print_"))
        verify(IconType.hasOwnProperty("try_"))
        verify(!IconType.hasOwnProperty("print"))
        verify(!IconType.hasOwnProperty("try"))
        verify(!IconType.hasOwnProperty("yc"), "no names beyond the 4.3 set")
    }

    function test_namesAreAssignable() {
        const heart = IconType.heart
        IconType.heart = IconType.star
        compare(IconType.heart, IconType.star)
        IconType.heart = heart
    }

    // A glyph drawn in its icon font is one square-ish glyph; the same text in
    // another family is a row of letters.
    function test_fontsDrawGlyphs() {
        compare(Theme.iconFont.name, "FontAwesome")
        compare(Theme.androidIconFont.name, "Material Icons")
        faText.text = IconType.heart
        materialText.text = "menu"
        plainText.text = "menu"
        verify(faText.implicitWidth > 0)
        verify(materialText.implicitWidth > 0)
        verify(materialText.implicitWidth < plainText.implicitWidth * 0.75,
               "ligature: " + materialText.implicitWidth + " vs " + plainText.implicitWidth)
        compare(materialText.lineCount, 1)
    }
}
