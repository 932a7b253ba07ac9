import QtQuick

// An on-screen touch joystick: the thumb follows the finger inside the ring and the
// outputs give its offset from the centre, -1 to +1 on each axis (y positive above
// the centre), reaching 1 at joystickRadius.
Image {
    id: joystickControllerHUD

    property alias backgroundImageSource: joystickControllerHUD.source
    property alias thumbSource: thumb.source
    property real controllerXPosition: 0
    property real controllerYPosition: 0
    property real joystickRadius: 50
    property real thumbRadius: joystickRadius / 2
    property bool pressed: false

    source: Qt.resolvedUrl("joystick_background.png")
    width: 2 * joystickRadius
    height: 2 * joystickRadius

    // Places the thumb for a touch at (px, py) of the joystick. The outputs grow up to
    // the ring's radius while the thumb stays inside the ring.
    function _place(px, py) {
        let dx = px - width / 2
        let dy = py - height / 2
        const distance = Math.sqrt(dx * dx + dy * dy)
        const angle = Math.atan2(dy, dx)
        if (distance > joystickRadius) {
            dx = Math.cos(angle) * joystickRadius
            dy = Math.sin(angle) * joystickRadius
        }
        controllerXPosition = dx / joystickRadius
        controllerYPosition = -dy / joystickRadius
        const thumbRange = joystickRadius - thumbRadius
        thumb.x = distance > thumbRange ? Math.cos(angle) * thumbRange : dx
        thumb.y = distance > thumbRange ? Math.sin(angle) * thumbRange : dy
    }

    function _reset() {
        pressed = false
        controllerXPosition = 0
        controllerYPosition = 0
        thumb.x = 0
        thumb.y = 0
    }

    Component.onCompleted: console.debug("joystick width:", width)

    // x and y are the offset from the joystick's centre; the translation draws it there.
    Image {
        id: thumb
        objectName: "thumbImage"
        width: 2 * joystickControllerHUD.thumbRadius
        height: 2 * joystickControllerHUD.thumbRadius
        source: Qt.resolvedUrl("joystick_thumb.png")
        transform: Translate {
            x: (joystickControllerHUD.width - thumb.width) / 2
            y: (joystickControllerHUD.height - thumb.height) / 2
        }
        Component.onCompleted: console.debug("thumb width:", width)
    }

    MultiPointTouchArea {
        anchors.fill: parent
        enabled: joystickControllerHUD.enabled
        onPressed: touchPoints => {
            joystickControllerHUD.pressed = true
            joystickControllerHUD._place(touchPoints[0].x, touchPoints[0].y)
        }
        onUpdated: touchPoints => {
            if (touchPoints.length > 0)
                joystickControllerHUD._place(touchPoints[0].x, touchPoints[0].y)
        }
        onReleased: joystickControllerHUD._reset()
    }
}
