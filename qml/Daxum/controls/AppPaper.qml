import QtQuick
import Qt5Compat.GraphicalEffects

// A white sheet with a soft shadow that can be raised (elevated).
Item {
    id: paper

    property real radius: 0
    property bool elevated: false
    property real shadowSizeDefault: dp(3)
    property real shadowOffsetDefault: dp(1)
    property real shadowSizeElevated: dp(8)
    property real shadowOffsetElevated: dp(5)
    property color shadowColor: "#70000000"
    property real shadowRadius: (elevated ? shadowSizeElevated : shadowSizeDefault) + radius / 2
    readonly property alias shadow: glow
    readonly property alias background: sheet

    width: parent ? parent.width : 0
    height: dp(200)

    RectangularGlow {
        id: glow
        width: sheet.width
        height: sheet.height
        y: paper.elevated ? paper.shadowOffsetElevated : paper.shadowOffsetDefault
        color: paper.shadowColor
        glowRadius: paper.elevated ? paper.shadowSizeElevated : paper.shadowSizeDefault
        cornerRadius: paper.shadowRadius

        Behavior on glowRadius {
            NumberAnimation {
                duration: 100
                easing.type: Easing.Linear
            }
        }

        Behavior on y {
            NumberAnimation {
                duration: 100
                easing.type: Easing.Linear
            }
        }
    }

    Rectangle {
        id: sheet
        anchors.fill: parent
        color: "#fff"
        radius: paper.radius
    }
}
