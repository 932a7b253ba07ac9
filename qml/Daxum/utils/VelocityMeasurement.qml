import QtQuick

// Measures how fast a numeric property of an item changes, in units per second,
// from its last two changes; the velocity drops to 0 after 200 ms without a change.
Item {
    id: measurement
    visible: false

    property Item target: parent
    property string property: "x"
    readonly property real currentVelocity: _private.velocity

    // Seconds until the property reaches `value` at the current velocity.
    function timeUntil(value) {
        return (value - target[property]) / currentVelocity
    }

    onTargetChanged: _private.connectTarget()
    onPropertyChanged: _private.connectTarget()
    Component.onCompleted: _private.connectTarget()

    Timer {
        id: stopTimer
        interval: 200
        onTriggered: _private.velocity = 0
    }

    QtObject {
        id: _private

        property real velocity: 0
        property var connectedSignal: null
        property real changeTime: 0
        property int lastValue: 0

        function connectTarget() {
            if (connectedSignal)
                connectedSignal.disconnect(measure)
            connectedSignal = null
            const signalName = measurement.property + "Changed"
            if (measurement.target && typeof measurement.target[signalName] === "function") {
                connectedSignal = measurement.target[signalName]
                connectedSignal.connect(measure)
            }
        }

        function measure() {
            if (!measurement.enabled)
                return
            const time = Date.now()
            const value = measurement.target[measurement.property]
            if (changeTime > 0)
                velocity = (value - lastValue) / (time - changeTime) * 1000
            lastValue = Math.trunc(value)
            changeTime = time
            stopTimer.restart()
        }
    }
}
