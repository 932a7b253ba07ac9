import QtQuick
import Daxum

// The ground at the bottom of the scene; crates that reach it are lost.
EntityBase {
    entityType: "ground"
    height: 16

    Rectangle {
        anchors.fill: parent
        color: "#5a8f3c"
    }

    BoxCollider {
        bodyType: Body.Static
    }
}
