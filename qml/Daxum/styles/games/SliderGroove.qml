import QtQuick
import QtQuick.Templates as T

// The game slider's groove, shared by its style and the item editor's slider: a thin
// bar across the slider, centred, with the part up to the value filled.
Item {
    id: groove

    property T.Slider control
    property color grooveColor
    property color fillColor

    width: control ? control.width : 0
    height: control ? control.height : 0

    Rectangle {
        width: parent.width
        height: 4
        anchors.verticalCenter: parent.verticalCenter
        color: groove.grooveColor
        opacity: 0.8

        Rectangle {
            width: groove.control ? groove.control.visualPosition * groove.width : 0
            height: parent.height
            radius: 1
            antialiasing: true
            color: groove.fillColor
        }
    }
}
