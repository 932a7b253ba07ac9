import QtQuick

// A frame-rate number in the bottom-left corner, counted in QML by the steps of an
// endless animation; it reads at most 60 and updates once per second.
Text {
    id: display

    property real t: 0
    property int frame: 0
    property real lastTime: Date.now()

    enabled: false
    visible: enabled
    z: 9999
    anchors.left: parent ? parent.left : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.leftMargin: 5
    anchors.bottomMargin: 5
    font.pixelSize: 24
    color: "#ffffff"
    text: sampleTimer.sample

    onTChanged: frame++

    Timer {
        id: sampleTimer
        property real sample: 0
        interval: 1000
        repeat: true
        running: display.enabled
        onTriggered: {
            display.lastTime = Date.now()
            sample = Math.min(display.frame, 60)
            display.frame = 0
        }
    }

    NumberAnimation on t {
        from: 0
        to: 1000
        loops: Animation.Infinite
        running: display.enabled
    }
}
