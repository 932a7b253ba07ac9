import QtQuick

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
                for (let i = 1; i < actions.length; ++i)
                    made.unshift(createActionButton(actions[i]))
                first = true
                made.push(firstActionButton)
            }
        }
        firstActionButton.entry = first ? actions[0] : undefined
        firstActionButton.visible = first
        actionButtons = made
    }

    // Few messages have more than one action: their component is looked up only then.
    function createActionButton(entry) {
        const button = Qt.createComponent("ActionButton.qml").createObject(buttonRow, {
            "text": entry && entry.name !== undefined ? entry.name : "",
            "backgroundColor": entry && entry.backgroundColor ? entry.backgroundColor : "grey",
            "paddingVertical": dp(4),
            "textSize": sp(16),
            "radius": 2
        })
        button.clicked.connect(() => reportPress(entry))
        return button
    }

    function reportPress(entry) {
        console.log("Action button pressed " + JSON.stringify(entry) + " " + JSON.stringify(entry ? entry.param : undefined))
        pressed(entry)
    }

    width: shadow.width
    height: shadow.height + (timeLine.visible ? timeLine.height + 2 * dp(7) : 0)

    onSenderChanged: reanchorMessageBubble()
    onActionsChanged: rebuildActionButtons()
    Component.onCompleted: {
        reanchorMessageBubble()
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

        Text {
            id: messageText

            Accessible.role: Accessible.StaticText
            Accessible.name: text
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

        Row {
            id: buttonRow

            x: bubble.width - width - dp(10)
            y: bubble.height - height - dp(4)
            spacing: dp(4)
            layoutDirection: Qt.RightToLeft

            ActionButton {
                id: firstActionButton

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

    // Made only for a message the server has not confirmed yet: most messages never need
    // it, and a spinner of its own file costs a confirmed bubble no component object.
    Loader {
        x: shadow.x - width - dp(4)
        y: shadow.y + shadow.height - dp(1) - height
        active: !messageBubble.approved
        source: "MessageBubbleSpinner.qml"
    }
}
