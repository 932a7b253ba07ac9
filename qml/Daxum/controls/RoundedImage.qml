import QtQuick
import Qt5Compat.GraphicalEffects

// An image with rounded corners, an optional background colour and border. The
// rounded form is drawn through a mask once the image is ready.
Item {
    id: root

    property alias source: image.source
    readonly property alias img: image
    property real radius: dp(4)
    property alias fillMode: image.fillMode
    property alias border: borderRectangle.border
    property alias backgroundColor: background.color

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Item {
        id: imageStack
        anchors.fill: parent
        visible: root.radius <= 0

        Rectangle {
            id: background
            anchors.fill: parent
            color: "transparent"
        }

        AppImage {
            id: image
            anchors.fill: parent
            smooth: true
            fillMode: Image.PreserveAspectFit
        }

        Rectangle {
            id: borderRectangle
            anchors.fill: parent
            radius: root.radius
            color: "transparent"
            smooth: true
            border.width: 0
            border.color: "white"
            visible: border.width > 0
        }
    }

    Rectangle {
        id: mask
        anchors.fill: parent
        radius: root.radius
        color: "black"
        smooth: true
        visible: false
    }

    OpacityMask {
        anchors.fill: parent
        source: imageStack
        maskSource: mask
        visible: image.status === Image.Ready && !startTimer.running && root.radius > 0
    }

    // The masked image is first drawn on a frame after the one that created the item.
    Timer {
        id: startTimer
        interval: 1
        running: true
    }
}
