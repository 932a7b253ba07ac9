import QtQuick

// A one-line italic hint centred over its parent, with air above and below it.
Item {
    property alias text: hint.text
    property real textSize: sp(16)

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    height: hint.height + dp(16)

    Text {
        id: hint

        anchors.centerIn: parent
        font.italic: true
        font.pixelSize: textSize
    }
}
