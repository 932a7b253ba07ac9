import QtQuick
import "../styles"

// A text label in the theme's font and colour, sized in scale-independent units.
Text {
    property int fontSize: 16

    font.pixelSize: sp(fontSize)
    font.family: Theme.normalFont.name
    color: Theme.textColor
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
}
