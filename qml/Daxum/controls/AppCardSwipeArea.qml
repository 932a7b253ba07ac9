import QtQuick

// Adds a swipe gesture to its target: the target follows the finger and tilts with
// the horizontal distance; on release it flies out to the left or right past a
// threshold, or springs back to where it was.
Item {
    id: cardSwipe

    property var target: parent
    property bool swipeActive: false
    property int swipeActiveDelay: 0
    property real swipeOutThreshold: dp(100)
    property real swipeOutDistance: getApplication() ? getApplication().screenWidth : 0
    property real swipeOutDuration: 200
    property real rotationFactor: 0.1
    readonly property real initialX: target ? target.x : 0
    readonly property alias mouseArea: area
    readonly property alias swipeOutXAnimation: swipeOutX
    readonly property alias snapBackXAnimation: snapBackX
    readonly property alias snapBackYAnimation: snapBackY

    signal swipedOut(var direction)
    signal swipeOutCompleted(var direction)

    function swipeOut(direction) {
        if (direction !== "left" && direction !== "right") {
            console.warn("Invalid swipeOut direction, ignoring swipeOut")
            return
        }
        swipeOutX.to = direction === "left" ? initialX - swipeOutDistance : initialX + swipeOutDistance
        swipeOutX.direction = direction
        swipeOutX.start()
        swipedOut(direction)
    }

    anchors.fill: parent

    QtObject {
        id: _

        function activate() {
            area.drag.target = cardSwipe.target
            cardSwipe.swipeActive = true
        }

        function release() {
            swipeActiveDelayTimer.stop()
            cardSwipe.swipeActive = false
            area.drag.target = null
            const distance = cardSwipe.target.x - area.startX
            if (distance < -cardSwipe.swipeOutThreshold) {
                cardSwipe.swipeOut("left")
            } else if (distance > cardSwipe.swipeOutThreshold) {
                cardSwipe.swipeOut("right")
            } else {
                snapBackX.restart()
                snapBackY.restart()
            }
        }
    }

    MouseArea {
        id: area

        property real startX: 0
        property real startY: 0

        anchors.fill: parent

        onPressed: {
            startX = cardSwipe.target.x
            startY = cardSwipe.target.y
            if (cardSwipe.swipeActiveDelay <= 0)
                _.activate()
            else
                swipeActiveDelayTimer.restart()
        }
        onReleased: _.release()
        onCanceled: _.release()
    }

    Timer {
        id: swipeActiveDelayTimer
        interval: cardSwipe.swipeActiveDelay
        onTriggered: _.activate()
    }

    // The target tilts with its horizontal distance from where the press found it.
    Connections {
        target: cardSwipe.target
        function onXChanged() {
            if (area.drag.active || snapBackX.running || swipeOutX.running)
                cardSwipe.target.rotation = (cardSwipe.target.x - area.startX) * cardSwipe.rotationFactor
        }
    }

    NumberAnimation {
        id: swipeOutX

        property string direction

        target: cardSwipe.target
        property: "x"
        duration: cardSwipe.swipeOutDuration
        onStopped: cardSwipe.swipeOutCompleted(direction)
    }

    NumberAnimation {
        id: snapBackX
        target: cardSwipe.target
        property: "x"
        to: area.startX
        duration: 250
    }

    NumberAnimation {
        id: snapBackY
        target: cardSwipe.target
        property: "y"
        to: area.startY
        duration: 250
    }
}
