import QtQuick
import QtTest
import Daxum
import "../fixture"

// Icon glyphs: empty until the theme is initialised, sized like text, centred in the item.
AppTestCase {
    id: testCase
    name: "AppIcon"

    AppIcon { id: icon; iconType: IconType.star }

    Item {
        id: box
        width: 100
        height: 100
        AppIcon { id: filling; anchors.fill: parent; iconType: IconType.star }
    }

    function test_emptyBeforeThemeInitialised() {
        compare(icon.textItem.text, IconType.star)
        verify(icon.width > 0)
        Theme.app = null
        compare(Theme.isInitialized, false)
        compare(icon.textItem.text, "")
        compare(icon.width, 0)
        verify(icon.height > 0)
        Theme.app = app
        compare(icon.textItem.text, IconType.star)
        verify(icon.width > 0)
    }

    function test_sizeAndFont() {
        compare(icon.size, Math.round(dp(Theme.defaultIconSize)))
        compare(icon.textItem.font.family, Theme.iconFont.name)
        compare(icon.color, Theme.textColor)
        icon.size = 40
        compare(icon.textItem.font.pixelSize, 40)
        compare(icon.height, icon.textItem.implicitHeight)
    }

    function test_centredInLargerItem() {
        compare(filling.width, 100)
        fuzzyCompare(filling.textItem.x, (100 - filling.textItem.width) / 2, 0.01)
        fuzzyCompare(filling.textItem.y, (100 - filling.textItem.height) / 2, 0.01)
    }
}
