import QtQuick
import "../"

// What a RippleMouseArea shows, made on its first press or hover: the ripple's
// container, then the hover highlight, both below the area's own children.
Item {
    id: feedback

    required property MouseArea area
    readonly property RippleEffect ripple: effect
    readonly property Rectangle hoverHighlight: highlight
    // A press moved further than this is cancelled.
    readonly property real cancelDistance: Theme.dp(100)

    anchors.fill: parent
    z: -1

    Item {
        anchors.fill: parent
        visible: feedback.area.rippleEffectEnabled

        RippleEffect {
            id: effect
            mouseArea: feedback.area
            mousePressed: false
            touchPoint: feedback.area.touchPoint
            fixedPosition: feedback.area.fixedPosition
            radius: feedback.area.radius
            circularBackground: feedback.area.circularBackground
            backgroundColor: feedback.area.backgroundColor
            fillColor: feedback.area.fillColor

            // A cancelled press hides the area for a moment; afterwards it follows `enabled` again.
            onShouldCancelChanged: {
                if (!shouldCancel)
                    feedback.area.visible = Qt.binding(() => feedback.area.enabled)
            }
        }
    }

    Rectangle {
        id: highlight
        anchors.fill: parent
        visible: Theme.isDesktop && feedback.area.hoverEffectEnabled
        opacity: 0
        color: feedback.area.backgroundColor
        radius: feedback.area.hoverEffectRadius

        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    // Bound only once made: a press already down places the ripple as a new press
    // would, and the first hover fades the highlight in like every later one.
    Component.onCompleted: {
        effect.mousePressed = Qt.binding(() => feedback.area.internalPressed)
        highlight.opacity = Qt.binding(() => feedback.area.enabled && feedback.area.containsMouse ? 1 : 0)
    }
}
