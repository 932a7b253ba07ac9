import QtQuick
import Daxum.impl 4
import "../styles"

// One glyph of an icon font, centred in the item. The glyph stays empty until the
// theme is initialised, so no icon is ever drawn in the wrong font. The size and the
// colour are the glyph's, passed on natively.
AppIconBase {
    id: icon

    size: dp(Theme.defaultIconSize)
    color: Theme.textColor
    implicitWidth: glyph.implicitWidth
    implicitHeight: glyph.implicitHeight

    Text {
        id: glyph
        x: parent ? (icon.width - width) * 0.5 : 0
        y: parent ? (icon.height - height) * 0.5 : 0
        font.family: Theme.iconFont.name
        text: Theme.isInitialized ? icon.iconType : ""
    }
}
