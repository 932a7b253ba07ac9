import QtQuick
import QtPositioning
import Daxum.impl 4.0 as Internal

// A map view with ready-made gestures: pinch zoom and rotation about the fingers,
// wheel zoom, dragging with a kinetic run-out, a tap signal, and optionally the
// user's own position as a dot with an accuracy circle. Positioning runs only while
// asked for and while the application is in the foreground.
Internal.Map {
    id: map

    property bool enableUserPosition: false
    property bool showUserPosition: false
    readonly property alias userPosition: positionSource.position
    readonly property bool userPositionAvailable: userPositionView.available
    property alias pinchEnabled: pinch.enabled
    property alias wheelEnabled: wheel.enabled
    property alias dragEnabled: drag.enabled
    property alias tapEnabled: tap.enabled
    property alias grabPermissions: pinch.grabPermissions

    // The value the run-out animates; each change pans the map.
    property point animDest: Qt.point(0, 0)
    property point animDestLast: Qt.point(0, 0)

    readonly property alias _flickAnimation: flickAnimation
    readonly property alias _pinch: pinch
    readonly property alias _positionSource: positionSource
    // Positioning is asked for and the application is in the foreground.
    readonly property bool _positioning: (showUserPosition || enableUserPosition) && !appConnection.isPaused
    readonly property alias _userPositionView: userPositionView

    signal mapClicked()

    // Shows a circle of four times the position's accuracy around the user's position.
    function zoomToUserPosition() {
        userPositionView.zoomTo()
    }

    // The run-out after a drag released at (vx, vy) pixels per second.
    function _startRunOut(velocity) {
        flickAnimation.stop()
        animDest = Qt.point(0, 0)
        animDestLast = Qt.point(0, 0)
        const share = Math.min(Math.max(Math.abs(velocity.x), Math.abs(velocity.y)), 5000) / 5000
        const factor = 750 - 500 * share
        flickAnimation.duration = 500 + 1000 * share
        flickAnimation.to = Qt.point(velocity.x / factor * 100, velocity.y / factor * 100)
        flickAnimation.start()
    }

    onAnimDestChanged: {
        if (!flickAnimation.running)
            return
        const dx = Math.trunc(animDest.x - animDestLast.x)
        const dy = Math.trunc(animDest.y - animDestLast.y)
        animDestLast = animDest
        pan(-dx, -dy)
    }

    PropertyAnimation {
        id: flickAnimation
        target: map
        property: "animDest"
        from: Qt.point(0, 0)
        duration: 500
        easing.type: Easing.OutQuad
    }

    PinchHandler {
        id: pinch

        property var startCentroid
        property real lastScale: 1
        property real lastRotation: 0

        target: null
        grabPermissions: PointerHandler.TakeOverForbidden

        onActiveChanged: {
            if (!active)
                return
            startCentroid = map.toCoordinate(centroid.position, false)
            lastScale = 1
            lastRotation = 0
        }
        onActiveScaleChanged: {
            if (!active)
                return
            map.zoomLevel += Math.log2(activeScale / lastScale)
            lastScale = activeScale
            map.alignCoordinateToPoint(startCentroid, centroid.position)
        }
        onRotationChanged: {
            if (!active)
                return
            map.bearing -= rotation - lastRotation
            lastRotation = rotation
            map.alignCoordinateToPoint(startCentroid, centroid.position)
        }
    }

    WheelHandler {
        id: wheel
        acceptedDevices: Qt.platform.pluginName === "cocoa" || Qt.platform.pluginName === "wayland"
                         ? PointerDevice.Mouse | PointerDevice.TouchPad
                         : PointerDevice.Mouse
        // The wheel reports degrees, 15 for a notch (an angle delta of 120): a notch is one level.
        rotationScale: 1 / 15
        property: "zoomLevel"
    }

    DragHandler {
        id: drag

        property point lastTranslation: Qt.point(0, 0)

        target: null

        onActiveChanged: {
            if (active) {
                flickAnimation.stop()
                lastTranslation = Qt.point(0, 0)
            } else {
                map._startRunOut(centroid.velocity)
            }
        }
        onTranslationChanged: {
            if (!active)
                return
            const dx = Math.trunc(translation.x - lastTranslation.x)
            const dy = Math.trunc(translation.y - lastTranslation.y)
            lastTranslation = Qt.point(lastTranslation.x + dx, lastTranslation.y + dy)
            map.pan(-dx, -dy)
        }
    }

    TapHandler {
        id: tap
        onTapped: map.mapClicked()
    }

    PositionSource {
        id: positionSource

        readonly property bool available: valid
                                          && supportedPositioningMethods !== PositionSource.NoPositioningMethods

        updateInterval: 3000
        active: map._positioning
    }

    Connections {
        id: appConnection

        property bool isPaused: false

        target: typeof getApplication === "function" ? getApplication() : null
        ignoreUnknownSignals: true

        function onApplicationPaused() { isPaused = true }
        function onApplicationResumed() { isPaused = false }
    }

    MapUserPosition {
        id: userPositionView
        map: map
        position: positionSource.position
        sourceAvailable: positionSource.available
        show: map.showUserPosition
    }
}
