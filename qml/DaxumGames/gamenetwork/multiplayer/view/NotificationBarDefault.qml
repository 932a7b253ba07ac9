import QtQuick

// The bar the multiplayer item creates when the game sets none: it slides in from the
// top of its parent with the title and text of a notification, slides out again after
// a while, and a tap slides it out and reports the notification shown.
NotificationBar {
    id: bar

    property int duration: 3000
    property color tintColor: "#f05352"
    // Opaque: the bar lies over the screen's title bar, whose title would show through
    // the bar's own texts.
    property color backgroundColor: tintColor
    property color textColor: "white"
    property string lastNotificationMessage
    property var lastNotificationData: []
    property bool lastNotificationIsActive: false

    // The player tapped the bar; carries the notification shown.
    signal dismiss(string message, var additionalData, bool isActive)

    z: 1
    y: -height
    width: parent ? parent.width : 0
    height: dp(60)
    visible: false
    enabled: visible

    onDisplay: (message, additionalData, isActive) => {
        console.debug("Display notification " + message + "; data: " + JSON.stringify(additionalData)
                      + "; isActive: " + isActive)
        lastNotificationMessage = message
        lastNotificationData = additionalData
        lastNotificationIsActive = isActive
        titleText.text = additionalData && additionalData.title ? additionalData.title : ""
        messageText.text = message
        y = 0
        visible = true
        // A bar already shown keeps its time.
        if (!hideTimer.running)
            hideTimer.start()
    }

    // Slides the bar out; a bar that has not moved in yet is gone at once.
    function hide() {
        hideTimer.stop()
        y = -height
        clearWhenOut()
    }

    function clearWhenOut() {
        if (y <= -height) {
            titleText.text = ""
            messageText.text = ""
            visible = false
        }
    }

    // Reached at the end of a slide out; a slide interrupted by a new one stops short of it.
    onYChanged: clearWhenOut()

    Behavior on y {
        NumberAnimation {
            duration: 600
            easing.type: Easing.InOutCubic
        }
    }

    Rectangle {
        anchors.fill: parent
        color: bar.backgroundColor
    }

    Text {
        id: titleText

        objectName: "title"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        x: dp(8)
        y: dp(8)
        textFormat: Text.PlainText
        font.pixelSize: sp(18)
        font.bold: true
        color: bar.textColor
    }

    Text {
        id: messageText

        objectName: "message"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        x: dp(8)
        anchors.top: titleText.bottom
        textFormat: Text.PlainText
        font.pixelSize: sp(15)
        color: bar.textColor
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            bar.hide()
            bar.dismiss(bar.lastNotificationMessage, bar.lastNotificationData, bar.lastNotificationIsActive)
        }
    }

    Timer {
        id: hideTimer

        interval: bar.duration
        onTriggered: bar.hide()
    }
}
