import QtQuick
import Daxum
import "../utils"

// A panel that slides in over the content from the left or right edge of its parent.
// It is pulled in from a strip at the edge, snaps open or closed on release by position
// or flick speed, closes on a tap beside it or the back key, and can be kept open,
// shown without shade or narrowed to icons.
Item {
    id: drawer

    default property alias contentItems: contentLayer.data
    property bool keepOpen: false
    property bool minifyEnabled: false
    property bool minified: minifyEnabled
    property bool overlayHidden: false
    property bool openAtStart: false
    property real slideInDist: dp(36)
    property real slideInStartY: 0
    readonly property bool isOpen: _private.isOpen
    property int drawerPosition: drawerPositionLeft
    readonly property int drawerPositionLeft: 1
    readonly property int drawerPositionRight: 2
    readonly property alias dragArea: area

    signal opening()
    signal closing()

    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    width: minified && keepOpen ? dp(50) : dp(240)
    x: _private.isOpen ? _private.openX : _private.closedX

    Behavior on width {
        NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
    }

    Behavior on x {
        enabled: _private.animationEnabled
        NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
    }

    function open() {
        if (!enabled)
            return false
        const wasOpen = _private.isOpen
        x = _private.openX
        x = Qt.binding(() => _private.openX)
        _private.isOpen = true
        return !wasOpen
    }

    function close() {
        if (!enabled || keepOpen)
            return false
        const wasOpen = _private.isOpen
        x = _private.closedX
        x = Qt.binding(() => _private.closedX)
        _private.isOpen = false
        return wasOpen
    }

    function toggle() {
        if (minifyEnabled && keepOpen)
            minified = !minified
        else if (_private.isOpen)
            close()
        else
            open()
    }

    function updateMinfied() {
        minified = minifyEnabled && keepOpen
    }

    onMinifyEnabledChanged: updateMinfied()
    onKeepOpenChanged: _private.keepOpenChanged()
    onIsOpenChanged: {
        if (isOpen)
            opening()
        else
            closing()
    }
    Component.onCompleted: {
        if (keepOpen)
            _private.keepOpenChanged()
        animationTimer.start()
    }

    Connections {
        target: Theme
        function onPlatformChanged() { drawer.updateMinfied() }
    }

    // Closes an open drawer; the key is consumed exactly when that happened.
    Connections {
        target: typeof getApplication === "function" ? getApplication() : null
        function onBackButtonPressedGlobally(event) {
            if (event.accepted)
                return
            event.accepted = drawer.close()
        }
    }

    Timer {
        id: animationTimer
        interval: 1
        onTriggered: _private.animationEnabled = true
    }

    Rectangle {
        id: shade
        z: 0
        x: -drawer.x
        width: drawer.parent ? drawer.parent.width : 0
        height: drawer.parent ? drawer.parent.height : 0
        visible: !drawer.keepOpen && !drawer.overlayHidden
        color: Qt.rgba(0, 0, 0, drawer.width > 0 ? _private.slidedDist / drawer.width / 2 : 0)
    }

    MouseArea {
        id: area

        readonly property real parentWidth: drawer.parent ? drawer.parent.width : 0

        z: 1
        enabled: !drawer.keepOpen
        y: drawer.isOpen ? 0 : drawer.slideInStartY
        height: drawer.isOpen ? drawer.height : drawer.height - drawer.slideInStartY
        x: _private.isLeft || drawer.isOpen ? -drawer.x : -drawer.slideInDist
        width: drawer.isOpen && !drawer.overlayHidden ? parentWidth : drawer.slideInDist
        propagateComposedEvents: !drawer.isOpen
        drag.axis: Drag.XAxis
        drag.minimumX: Math.min(_private.closedX, _private.openX)
        drag.maximumX: Math.max(_private.closedX, _private.openX)

        onPressed: mouse => {
            drag.target = !drawer.isOpen || _private.grabsAt(mouse.x + x) ? drawer : null
        }

        onReleased: {
            if (!drag.target)
                return
            drag.target = null
            _private.snap()
        }

        onClicked: mouse => {
            const pointerX = mouse.x + x
            const beside = _private.isLeft ? pointerX > drawer.width : pointerX < _private.openX
            if (!drawer.keepOpen && !drawer.overlayHidden && drawer.isOpen && beside)
                drawer.close()
            else
                mouse.accepted = false
        }
    }

    Item {
        id: contentLayer
        z: 2
        width: drawer.width
        height: drawer.height
        visible: area.drag.active || drawer.x !== _private.closedX
    }

    VelocityMeasurement {
        id: velocity
        target: drawer
        property: "x"
        enabled: area.drag.active
    }

    QtObject {
        id: _private

        property bool isOpen: drawer.openAtStart
        property bool animationEnabled: false
        readonly property bool isLeft: drawer.drawerPosition === 1
        readonly property bool isRight: drawer.drawerPosition === 2
        readonly property real parentWidth: drawer.parent ? drawer.parent.width : 0
        readonly property real closedX: isLeft ? -drawer.width : parentWidth
        readonly property real openX: isLeft ? 0 : parentWidth - drawer.width
        readonly property int slidedDist: Math.trunc(isLeft ? drawer.x - closedX : closedX - drawer.x)

        // Pointer x in the parent: an open drawer is dragged only on itself or near its edge.
        function grabsAt(pointerX) {
            return isLeft ? pointerX < drawer.width + drawer.slideInDist : pointerX > openX - drawer.slideInDist
        }

        function snap() {
            const target = isOpen ? closedX : openX
            const time = velocity.timeUntil(target)
            if (time > 0 && time < 0.5)
                drawer.toggle()
            else if (slidedDist > drawer.width / 2)
                drawer.open()
            else
                drawer.close()
        }

        function keepOpenChanged() {
            drawer.updateMinfied()
            if (drawer.keepOpen)
                drawer.open()
            else
                drawer.close()
        }
    }
}
