import QtQuick
import Daxum.impl

// One chat message: a rounded bubble on the right for the local user's own messages and
// on the left for the partner's, a date and time line above it, a spinner beside it until
// the server has the message, and optional action buttons inside it. The parts' places
// and sizes, their texts, the buttons beyond the first and the spinner are the native
// base's work; this document declares the parts in the order the base takes them and
// gives them their looks.
MessageBubbleBase {
    id: messageBubble

    densityUnits: [dp(1), dp(4), dp(7), dp(8), dp(10), sp(10), sp(14)]
    colors: [tintColor, tintUltraLightColor, bodyColor]

    // The date and time line.
    Text {
        textFormat: Text.PlainText
        font.bold: true
    }

    // The shadow.
    Rectangle {}

    // The bubble.
    Rectangle {
        // Read by assistive technology as static text named by the message.
        AccessibleText {
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
        }

        // The first entry's button; the base makes the others beside it.
        ActionButton {
            visible: false
            backgroundColor: messageBubble.firstActionColor || tintColor
            paddingVertical: dp(4)
            textSize: sp(16)
            radius: 2
        }
    }
}
