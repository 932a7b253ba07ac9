import QtQuick

// A thin track with a small handle for one colour channel from `minimum` to
// `maximum`; the caption and the value with one decimal stand right of it.
Item {
    id: slider

    property real value: 1
    property real maximum: 1
    property real minimum: 0
    property string caption
    readonly property bool pressed: trackArea.pressed
    property bool integer: false
    property color handleSource: "black"
    property real handleOpacity: 1.0
    property alias trackItem: track.children
    property color color

    // The handle's x for the current value: at 5 when the range is empty.
    function updatePos() {
        if (maximum <= minimum)
            return 5
        const position = track.width * (value - minimum) / (maximum - minimum)
        return Math.max(5, Math.min(track.width, position))
    }

    width: parent ? parent.width : 0
    height: 20

    Item {
        id: track
        width: slider.width - 40
        height: 4
        anchors.verticalCenter: slider.verticalCenter
    }

    Row {
        anchors.left: track.right
        anchors.leftMargin: 10
        anchors.verticalCenter: slider.verticalCenter
        spacing: 1

        Text {
            text: slider.caption + ":"
            color: "#B3B3B3"
            font.family: "Arial"
            font.pixelSize: 11
        }

        Text {
            width: 35
            text: slider.value.toFixed(1)
            color: "#999999"
            font.family: "Arial"
            font.pixelSize: 11
            horizontalAlignment: Text.AlignLeft
        }
    }

    Rectangle {
        id: handle
        x: slider.updatePos()
        width: 5
        height: 8
        anchors.verticalCenter: track.verticalCenter
        color: slider.pressed ? "grey" : slider.handleSource
        opacity: slider.handleOpacity

        Rectangle {
            width: 3
            height: 6
            anchors.centerIn: handle
            color: slider.color
        }
    }

    MouseArea {
        id: trackArea

        function pick(pointerX) {
            const x = Math.max(0, Math.min(width, pointerX))
            const picked = (slider.maximum - slider.minimum) * x / width + slider.minimum
            slider.value = slider.integer ? Math.round(picked) : picked
        }

        x: track.x + 5
        width: track.width - 10
        height: 8
        anchors.verticalCenter: track.verticalCenter
        preventStealing: true
        onPressed: mouse => pick(mouse.x)
        onPositionChanged: mouse => pick(mouse.x)
    }
}
