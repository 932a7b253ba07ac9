import QtQuick
import DaxumInternal

// One chat message: a rounded bubble on the right for the local user's own messages and
// on the left for the partner's, a date and time line above it, a spinner beside it until
// the server has the message, and optional action buttons inside it. The parts' places
// and sizes, their texts, the buttons beyond the first and the spinner are the native
// base's work; this document declares the parts in the order the base takes them and
// gives them their looks.
MessageBubbleBase {
    id: messageBubble

    // A button was clicked; actionModel is its entry of actions.
    signal pressed(var actionModel)

    function reportPress(entry) {
        console.log("Action button pressed " + JSON.stringify(entry) + " " + JSON.stringify(entry ? entry.param : undefined))
        pressed(entry)
    }

    densityUnits: [dp(1), dp(4), dp(7), dp(10)]

    // The date and time line.
    Text {
        textFormat: Text.PlainText
        font.pixelSize: sp(10)
        font.bold: true
        color: bodyColor
    }

    // The shadow.
    Rectangle {
        color: messageBubble.sender ? tintColor : bodyColor
        opacity: messageBubble.sender ? 0.5 : 0.25
    }

    // The bubble.
    Rectangle {
        radius: dp(8)
        color: messageBubble.sender ? tintUltraLightColor : "white"

        // Read by assistive technology as static text named by the message.
        AccessibleText {
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
            font.pixelSize: sp(14)
            color: bodyColor
        }

        // The first entry's button; the base makes the others beside it.
        ActionButton {
            // The first entry of actions, while there is one.
            property var entry

            visible: false
            backgroundColor: entry && entry.backgroundColor ? entry.backgroundColor : tintColor
            paddingVertical: dp(4)
            textSize: sp(16)
            radius: 2
        }
    }
}
