import QtQuick
import Daxum

// A draggable panel with the measured frame rate over its history graph.
Item {
    id: meter

    property alias fps: base.fps
    property alias backgroundColor: base.backgroundColor
    property alias targetColor: base.targetColor
    property alias sampleColor: base.sampleColor
    property alias textColor: label.color
    property alias textVisible: label.visible
    property alias dragEnabled: dragArea.enabled

    width: Theme.dp(256)
    height: Theme.dp(120)

    FpsMeterBase {
        id: base
        anchors.fill: parent
    }

    Text {
        id: label
        x: Theme.dp(10)
        y: Theme.dp(5)
        color: "white"
        text: "FPS: " + base.fps
    }

    MouseArea {
        id: dragArea
        anchors.fill: parent
        drag.target: meter
        drag.minimumX: 0
        drag.maximumX: meter.parent ? Math.max(0, meter.parent.width - meter.width) : 0
        drag.minimumY: 0
        drag.maximumY: meter.parent ? Math.max(0, meter.parent.height - meter.height) : 0
    }
}
