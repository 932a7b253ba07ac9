import QtQuick

// How a tree (a round crown) or a rock (a grey block) looks, in the level and on its button.
Rectangle {
    property bool tree: true

    radius: tree ? width / 2 : 6
    color: tree ? "#2e7d32" : "#757575"
    border.color: Qt.darker(color, 1.5)
    border.width: 2
}
