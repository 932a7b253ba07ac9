import QtQuick
import Daxum

// The level base of every level: a meadow with a pond. The trees and rocks placed on it are
// the level's entities, stored with the level.
LevelBase {
    Rectangle {
        anchors.fill: parent
        color: "#8bc34a"
    }

    Rectangle {
        x: 24
        y: 24
        width: 72
        height: 40
        radius: 20
        color: "#4fc3f7"
    }
}
