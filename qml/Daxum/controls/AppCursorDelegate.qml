import QtQuick
import "../styles"

// The blinking text cursor of the text controls. It stays solid while the cursor
// moves and blinks again half a flash time after the last move.
Rectangle {
    id: cursor

    property Item input: parent
    property color cursorColor: Theme.inputCursorColor

    width: Theme.isIos ? dp(2) : dp(1)
    height: input ? input.cursorRectangle.height : 0
    color: cursorColor
    antialiasing: false
    visible: !!input && input.activeFocus && input.selectionStart === input.selectionEnd
    state: "on"

    states: [
        State {
            name: "on"
            PropertyChanges { target: cursor; opacity: 1 }
        },
        State {
            name: "off"
            PropertyChanges { target: cursor; opacity: 0 }
        }
    ]

    transitions: Transition {
        from: "on"
        to: "off"
        NumberAnimation {
            property: "opacity"
            duration: 150
        }
    }

    // Without a flash time (blinking switched off) the timer never runs and the cursor stays on.
    Timer {
        id: blinkTimer
        interval: Qt.styleHints.cursorFlashTime / 2
        repeat: true
        running: cursor.visible && interval > 0
        onTriggered: cursor.state = cursor.state === "on" ? "off" : "on"
    }

    Connections {
        target: cursor.input

        function onCursorPositionChanged() {
            cursor.state = "on"
            if (blinkTimer.running)
                blinkTimer.restart()
        }
    }
}
