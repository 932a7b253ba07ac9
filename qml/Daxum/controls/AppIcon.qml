import QtQuick
import "../styles"

// One glyph of an icon font, centred in the item. The glyph stays empty until the
// theme is initialised, so no icon is ever drawn in the wrong font.
Item {
    id: icon

    property string iconType
    property alias size: glyph.font.pixelSize
    property alias color: glyph.color
    property alias textItem: glyph

    implicitWidth: glyph.implicitWidth
    implicitHeight: glyph.implicitHeight

    Text {
        id: glyph
        x: parent ? (icon.width - width) * 0.5 : 0
        y: parent ? (icon.height - height) * 0.5 : 0
        font.family: Theme.iconFont.name
        font.pixelSize: dp(Theme.defaultIconSize)
        color: Theme.textColor
        text: Theme.isInitialized ? icon.iconType : ""
    }
}
