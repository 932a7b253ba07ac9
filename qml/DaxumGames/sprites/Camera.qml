import QtQuick

// Shows a level larger than the window by driving the position and scale of the item
// that holds the level. With a focused object it keeps that object at focusOffset on
// the screen; without one it is dragged freely and glides on after release. It zooms
// with the wheel or a pinch, and keeps the view inside the limits that are set.
Item {
    id: camera

    property point gameWindowSize: Qt.point(0, 0)
    property Item entityContainer
    property Item focusedObject
    property point focusOffset: Qt.point(0.5, 0.5)
    property point freePosition: Qt.point(0, 0)
    property point freeOffset: Qt.point(0, 0)
    property real freeVelocityDecelerationFactor: 0.9
    property real freeVelocityThreshold: 0.4
    property real zoom: 1
    property real maxZoom: 2
    property real minZoom: 0.25
    property real applyZoomThreshold: 1.003
    // Level limits; undefined leaves that side open.
    property var limitLeft
    property var limitRight
    property var limitTop
    property var limitBottom
    property bool mouseAreaEnabled: true
    property bool allowZoomWithFocus: false
    readonly property alias mouseArea: mouseArea
    readonly property alias pinchArea: pinchArea

    readonly property bool objectIsFocused: focusedObject !== null && focusedObject !== undefined
    property point __freeVelocity: Qt.point(0, 0)
    property bool __velocityActive: false

    width: gameWindowSize.x
    height: gameWindowSize.y

    function centerFreeCameraOn(x, y) {
        freePosition = Qt.point(x - (gameWindowSize.x - freeOffset.x) / 2, y - (gameWindowSize.y - freeOffset.y) / 2)
    }

    function moveFreeCamera(deltaX, deltaY) {
        __velocityActive = false
        freePosition = Qt.point(freePosition.x + deltaX, freePosition.y + deltaY)
        __freeVelocity = Qt.point(__freeVelocity.x + deltaX / 5, __freeVelocity.y + deltaY / 5)
    }

    function applyVelocity() {
        __velocityActive = true
    }

    function applyZoom(zoomFactor, target) {
        if (!(zoomFactor > applyZoomThreshold || zoomFactor < 1 / applyZoomThreshold))
            return
        if (zoomFactor < 1) {
            if (__isSet(limitLeft) && __isSet(limitRight)) {
                const limitWidth = Math.abs(limitRight - limitLeft)
                if (gameWindowSize.x / (zoom * zoomFactor) > limitWidth)
                    zoomFactor = (gameWindowSize.x / limitWidth) / zoom
            }
            if (__isSet(limitTop) && __isSet(limitBottom)) {
                const limitHeight = Math.abs(limitBottom - limitTop)
                if (gameWindowSize.y / (zoom * zoomFactor) > limitHeight)
                    zoomFactor = Math.max(zoomFactor, (gameWindowSize.y / limitHeight) / zoom)
                if (zoomFactor === 1)
                    return
            }
        }
        const prevZoom = zoom
        zoom = zoom * zoomFactor
        if (zoom === prevZoom)
            return
        const k = zoom / prevZoom
        const w = gameWindowSize.x - freeOffset.x
        const h = gameWindowSize.y - freeOffset.y
        freePosition.x = freePosition.x * k
        freePosition.x += (w * k - w) / 2
        freePosition.y = freePosition.y * k
        freePosition.y += (h * k - h) / 2
        const aimed = target !== undefined ? target : Qt.point(w / 2 + freeOffset.x, h / 2 + freeOffset.y)
        const ax = aimed.x - freeOffset.x - w / 2
        const ay = aimed.y - freeOffset.y - h / 2
        freePosition.x += ax * k - ax
        freePosition.y += ay * k - ay
        __limitFreePosition()
        if (zoomFactor > 1)
            console.debug("Zooming in. New zoom: " + zoom)
        else if (zoomFactor < 1)
            console.debug("Zooming out. New zoom: " + zoom)
    }

    function __isSet(limit) {
        return limit !== undefined && limit !== null
    }

    // Comparisons with an unset limit are false, so an open side never moves the camera.
    function __limitFreePosition() {
        if (freePosition.x < limitLeft * zoom)
            freePosition.x = limitLeft * zoom
        else if (freePosition.x > limitRight * zoom - gameWindowSize.x)
            freePosition.x = limitRight * zoom - gameWindowSize.x
        if (freePosition.y < limitTop * zoom)
            freePosition.y = limitTop * zoom
        else if (freePosition.y > limitBottom * zoom - gameWindowSize.y)
            freePosition.y = limitBottom * zoom - gameWindowSize.y
    }

    // Where the container stands on one axis: following the object within the limits,
    // or at the free position.
    function __containerPosition(objectPosition, objectSize, low, high, windowSize, offset, free, freeShift) {
        if (!objectIsFocused)
            return -free + freeShift
        const c = (objectPosition + objectSize / 2) * zoom
        if (__isSet(low) && c < low * zoom + windowSize * offset)
            return -(low * zoom)
        if (__isSet(high) && c > high * zoom - windowSize * (1 - offset))
            return -(high * zoom - windowSize)
        return -(c - windowSize * offset)
    }

    function __stepMomentum() {
        const decay = v => Math.abs(v) > freeVelocityThreshold ? v * freeVelocityDecelerationFactor : 0
        __freeVelocity = Qt.point(decay(__freeVelocity.x), decay(__freeVelocity.y))
        if (__velocityActive)
            freePosition = Qt.point(freePosition.x + __freeVelocity.x, freePosition.y + __freeVelocity.y)
    }

    function __zoomTarget(freeTarget) {
        return objectIsFocused ? Qt.point(focusedObject.x, focusedObject.y) : freeTarget
    }

    onFreePositionChanged: __limitFreePosition()

    onZoomChanged: {
        if (zoom > maxZoom)
            zoom = maxZoom
        else if (zoom < minZoom)
            zoom = minZoom
    }

    Component.onCompleted: {
        if (entityContainer) {
            entityContainer.x = Qt.binding(() => __containerPosition(
                objectIsFocused ? focusedObject.x : 0, objectIsFocused ? focusedObject.width : 0,
                limitLeft, limitRight, gameWindowSize.x, focusOffset.x, freePosition.x, freeOffset.x))
            entityContainer.y = Qt.binding(() => __containerPosition(
                objectIsFocused ? focusedObject.y : 0, objectIsFocused ? focusedObject.height : 0,
                limitTop, limitBottom, gameWindowSize.y, focusOffset.y, freePosition.y, freeOffset.y))
            entityContainer.scale = Qt.binding(() => zoom)
        }
        __limitFreePosition()
    }

    PinchArea {
        id: pinchArea

        anchors.fill: parent
        enabled: camera.mouseAreaEnabled && (!camera.objectIsFocused || camera.allowZoomWithFocus)

        onPinchUpdated: pinch => camera.applyZoom(pinch.scale / pinch.previousScale,
                                                  camera.__zoomTarget(pinch.startCenter))

        MouseArea {
            id: mouseArea

            property point prevMouseLocation: Qt.point(0, 0)

            anchors.fill: parent
            enabled: pinchArea.enabled

            onPressed: mouse => {
                if (!camera.objectIsFocused)
                    prevMouseLocation = Qt.point(mouse.x, mouse.y)
            }
            onPositionChanged: mouse => {
                if (camera.objectIsFocused)
                    return
                camera.moveFreeCamera(prevMouseLocation.x - mouse.x, prevMouseLocation.y - mouse.y)
                prevMouseLocation = Qt.point(mouse.x, mouse.y)
            }
            onReleased: {
                if (!camera.objectIsFocused)
                    camera.applyVelocity()
            }
            onWheel: wheel => {
                const target = camera.__zoomTarget(Qt.point(wheel.x, wheel.y))
                camera.applyZoom(wheel.angleDelta.y > 0 ? 1.05 : 1 / 1.05, target)
            }
        }
    }

    Timer {
        interval: 20
        repeat: true
        running: true
        onTriggered: camera.__stepMomentum()
    }
}
