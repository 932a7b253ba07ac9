import QtQuick
import Daxum.impl

// A flat rounded button with a text label: as large as its label plus padding unless its
// user sizes it, the label centred either way; it dims while pressed. Assistive technology
// sees a button named by its label.
ButtonRectangle {
    id: actionButton

    property alias backgroundColor: actionButton.color
    property alias text: label.text
    property alias textColor: label.color
    property alias textSize: label.font.pixelSize
    property alias font: label.font

    signal clicked()

    paddingHorizontal: dp(16)
    paddingVertical: dp(8)
    radius: 3
    color: "transparent"

    // The native base centres the label, makes the mouse area cover the button, dims the
    // button while the area is pressed and emits clicked() for its click.
    Text {
        id: label

        color: "white"
        font.pixelSize: sp(22)
    }

    MouseArea {
        hoverEnabled: true
        // A drag that starts on the button does not scroll the list around it.
        preventStealing: true
    }
}
