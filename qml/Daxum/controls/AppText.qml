import QtQuick
import "../styles"

// A text label in the theme's font and colour, sized in scale-independent units;
// assistive technology reads its text.
Text {
    property int fontSize: 16

    Accessible.name: text

    font.pixelSize: sp(fontSize)
    font.family: Theme.normalFont.name
    color: Theme.textColor
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
}
