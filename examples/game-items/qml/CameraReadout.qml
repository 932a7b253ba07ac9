import QtQuick
import Daxum

// Where the camera looks and how close: the free position of its top-left corner and its zoom.
Text {
    required property Camera camera

    text: qsTr("Camera: %1, %2 · zoom %3").arg(Math.round(camera.freePosition.x))
        .arg(Math.round(camera.freePosition.y)).arg(camera.zoom.toFixed(2))
    color: "white"
    style: Text.Outline
    styleColor: "#40000000"
    font.pixelSize: 14
    font.bold: true
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
