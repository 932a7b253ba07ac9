import QtQuick

// The column of a simple property delegate: its caption above its control.
Column {
    property var delegate: parent
    width: parent ? parent.width : 0
    spacing: 2
}
