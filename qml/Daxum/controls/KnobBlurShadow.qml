import QtQuick
import Qt5Compat.GraphicalEffects

// The blurred shadow under a round knob where layer effects are not available
// (WebAssembly): a blurred copy of the knob's shape, offset downwards.
Loader {
    id: shadow

    property Item knobItem
    property real shadowRadius
    property bool shown

    width: knobItem ? knobItem.width : 0
    height: knobItem ? knobItem.height : 0
    x: knobItem ? knobItem.x + (knobItem.width - width) / 2 : 0
    y: knobItem ? knobItem.y + shadowRadius * 0.5 : 0
    sourceComponent: FastBlur {
        radius: shadow.shadowRadius
        transparentBorder: true
        visible: shadow.shown
        source: Rectangle {
            width: shadow.knobItem.width
            height: shadow.knobItem.height
            radius: shadow.knobItem.radius
            color: Qt.rgba(0, 0, 0, 0.4)
        }
    }
}
