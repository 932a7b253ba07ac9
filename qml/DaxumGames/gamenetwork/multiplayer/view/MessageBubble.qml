import QtQuick
import DaxumInternal

// One chat message: a rounded bubble on the right for the local user's own messages and
// on the left for the partner's, a date and time line above it, a spinner beside it until
// the server has the message, and optional action buttons inside it. The parts' places
// and sizes, the buttons beyond the first and the spinner are the native base's work;
// this document gives the parts their looks.
MessageBubbleBase {
    id: messageBubble

    // A button was clicked; actionModel is its entry of actions.
    signal pressed(var actionModel)

    function reportPress(entry) {
        console.log("Action button pressed " + JSON.stringify(entry) + " " + JSON.stringify(entry ? entry.param : undefined))
        pressed(entry)
    }

    edge: dp(1)
    gap: dp(4)
    timeLineMargin: dp(7)
    textInset: dp(10)
    timeLine: timeLine
    shadow: shadow
    bubble: bubble
    messageText: messageText
    firstActionButton: firstActionButton

    Text {
        id: timeLine

        textFormat: Text.PlainText
        font.pixelSize: sp(10)
        font.bold: true
        color: bodyColor
    }

    Rectangle {
        id: shadow

        color: messageBubble.sender ? tintColor : bodyColor
        opacity: messageBubble.sender ? 0.5 : 0.25
    }

    Rectangle {
        id: bubble

        radius: dp(8)
        color: messageBubble.sender ? tintUltraLightColor : "white"

        // Read by assistive technology as static text named by the message.
        AccessibleText {
            id: messageText

            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
            font.pixelSize: sp(14)
            color: bodyColor
        }

        ActionButton {
            id: firstActionButton

            // The first entry of actions, while there is one.
            property var entry

            visible: false
            text: entry && entry.name !== undefined ? entry.name : ""
            backgroundColor: entry && entry.backgroundColor ? entry.backgroundColor : tintColor
            paddingVertical: dp(4)
            textSize: sp(16)
            radius: 2
            onClicked: messageBubble.reportPress(entry)
        }
    }
}
