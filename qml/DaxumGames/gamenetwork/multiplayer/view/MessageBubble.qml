import QtQuick
import DaxumInternal

// One chat message: a rounded bubble on the right for the local user's own messages and
// on the left for the partner's, a date and time line above it, a spinner beside it until
// the server has the message, and optional action buttons inside it.
Item {
    id: messageBubble

    // The whole message; the bubble shows at most its first shownLengthLimit characters.
    property string text
    // "me" for the local user's messages, else the partner's user id.
    property var author
    property bool sender: author === "me"
    // Entries {name, backgroundColor (optional), type, param}; the first button stands rightmost.
    property var actions: []
    // The buttons of actions, the last entry's first.
    property var actionButtons
    property bool approved: false
    property string date
    property string time

    // A button was clicked; actionModel is its entry of actions.
    signal pressed(var actionModel)

    // Another player's text is laid out on the screen's thread: beyond this length it is
    // cut with an ellipsis, so that no message holds the screen up.
    readonly property int shownLengthLimit: 5000

    function shownText() {
        if (text.length <= shownLengthLimit)
            return text
        let end = shownLengthLimit
        // Never half a character made of two code units.
        const last = text.charCodeAt(end - 1)
        if (last >= 0xD800 && last <= 0xDBFF)
            --end
        return text.substring(0, end) + "\u2026"
    }

    function bubbleHeight() {
        const top = dp(4) + messageText.height
        if (actionButtons && actionButtons.length > 0)
            return top + dp(4) + actionButtons[0].height
        return top + dp(4)
    }

    function reanchorMessageBubble() {
        if (!parent)
            return
        if (sender) {
            anchors.left = undefined
            anchors.right = parent.right
        } else {
            anchors.right = undefined
            anchors.left = parent.left
        }
    }

    // The first entry's button belongs to the bubble; buttons for further entries are
    // made when a message has them.
    function rebuildActionButtons() {
        for (const button of actionButtons || []) {
            if (button !== firstActionButton)
                button.destroy()
        }
        const made = []
        let first = false
        if (actions !== undefined && actions !== null) {
            if (!Array.isArray(actions)) {
                console.warn("MessageBubble: actions is no array, no buttons shown:", actions)
            } else if (actions.length > 0) {
                // The row stands right to left: each new button goes to the left of the others.
                let neighbour = firstActionButton
                for (let i = 1; i < actions.length; ++i) {
                    neighbour = createActionButton(actions[i], neighbour)
                    made.unshift(neighbour)
                }
                first = true
                made.push(firstActionButton)
            }
        }
        firstActionButton.entry = first ? actions[0] : undefined
        firstActionButton.visible = first
        actionButtons = made
    }

    // Few messages have more than one action: their component is looked up only then.
    function createActionButton(entry, rightNeighbour) {
        const button = Qt.createComponent("ActionButton.qml").createObject(bubble, {
            "text": entry && entry.name !== undefined ? entry.name : "",
            "backgroundColor": entry && entry.backgroundColor ? entry.backgroundColor : "grey",
            "paddingVertical": dp(4),
            "textSize": sp(16),
            "radius": 2
        })
        button.x = Qt.binding(() => rightNeighbour.x - button.width - dp(4))
        button.y = Qt.binding(() => bubble.height - button.height - dp(4))
        button.clicked.connect(() => reportPress(entry))
        return button
    }

    // Made only while the server has not confirmed the message: most messages never need a
    // spinner, and one that is not made costs a bubble nothing.
    function showSpinner() {
        const spinner = shadow.spinner
        if (approved) {
            shadow.spinner = null
            if (spinner) {
                // Hidden at once; the object itself goes when the event loop comes round.
                spinner.visible = false
                spinner.destroy()
            }
        } else if (!spinner) {
            const made = Qt.createComponent("MessageBubbleSpinner.qml").createObject(messageBubble)
            made.x = Qt.binding(() => shadow.x - made.width - dp(4))
            made.y = Qt.binding(() => shadow.y + shadow.height - dp(1) - made.height)
            shadow.spinner = made
        }
    }

    function reportPress(entry) {
        console.log("Action button pressed " + JSON.stringify(entry) + " " + JSON.stringify(entry ? entry.param : undefined))
        pressed(entry)
    }

    width: shadow.width
    height: shadow.height + (timeLine.visible ? timeLine.height + 2 * dp(7) : 0)

    onSenderChanged: reanchorMessageBubble()
    onActionsChanged: rebuildActionButtons()
    onApprovedChanged: showSpinner()
    Component.onCompleted: {
        reanchorMessageBubble()
        showSpinner()
        if (actionButtons === undefined)
            rebuildActionButtons()
    }

    // The parts are placed by position rather than anchors: a chat makes a bubble per
    // message, and every anchored part would carry an anchors object of its own.
    Text {
        id: timeLine

        y: shadow.y - dp(7) - height
        // Centred on the message column, whichever side the bubble stands on.
        x: messageBubble.parent ? messageBubble.parent.width / 2 - messageBubble.x - width / 2 : 0
        visible: messageBubble.date !== "" || messageBubble.time !== ""
        text: messageBubble.date !== "" ? messageBubble.date + ", " + messageBubble.time : messageBubble.time
        textFormat: Text.PlainText
        font.pixelSize: sp(10)
        font.bold: true
        color: bodyColor
    }

    Rectangle {
        id: shadow

        // Beside the bubble while the message is unconfirmed.
        property Item spinner

        y: messageBubble.height - height
        width: bubble.width + dp(1)
        height: bubble.height + dp(1)
        radius: bubble.radius * width / Math.max(bubble.width, 1)
        color: messageBubble.sender ? tintColor : bodyColor
        opacity: messageBubble.sender ? 0.5 : 0.25
    }

    Rectangle {
        id: bubble

        y: shadow.y
        width: messageText.width + dp(20)
        height: messageBubble.bubbleHeight()
        radius: dp(8)
        color: messageBubble.sender ? tintUltraLightColor : "white"

        // Read by assistive technology as static text named by the message.
        AccessibleText {
            id: messageText

            readonly property real maximumWidth: messageBubble.parent ? 0.75 * messageBubble.parent.width : implicitWidth

            x: dp(10)
            y: dp(4)
            width: Math.min(implicitWidth, maximumWidth)
            text: messageBubble.shownText()
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
            font.pixelSize: sp(14)
            color: bodyColor
        }

        // The buttons stand in a row from the right end, placed by position rather than by
        // a row item of their own.
        ActionButton {
            id: firstActionButton

            property var entry

            x: bubble.width - width - dp(10)
            y: bubble.height - height - dp(4)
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
