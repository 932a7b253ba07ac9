import QtQuick

// The game slider's groove, shared by its style and the item editor's slider: a thin
// bar across the slider, centred, with the part up to the value filled.
Item {
    // The slider's visual position, 0 to 1.
    property real position
    property color grooveColor
    property color fillColor

    Rectangle {
        width: parent.width
        height: 4
        anchors.verticalCenter: parent.verticalCenter
        color: parent.grooveColor
        opacity: 0.8

        Rectangle {
            width: parent.parent.position * parent.width
            height: parent.height
            radius: 1
            antialiasing: true
            color: parent.parent.fillColor
        }
    }
}
