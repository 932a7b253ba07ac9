import QtQuick

// A level file that is no level base: it has no levelData.
Item {
    Rectangle {
        anchors.fill: parent
        color: "tan"
    }
}
