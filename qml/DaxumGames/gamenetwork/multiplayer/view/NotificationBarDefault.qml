import QtQuick

// The bar the multiplayer item creates when the game sets none: it shows the title and
// text of a notification at the top of its parent and hides itself after a while; a tap
// hides it and reports the notification shown.
NotificationBar {
    id: bar

    property int duration: 3000
    property color tintColor: "#f05352"
    property color backgroundColor: Qt.rgba(tintColor.r, tintColor.g, tintColor.b, 0.5)
    property color textColor: "white"
    property string lastNotificationMessage
    property var lastNotificationData: []
    property bool lastNotificationIsActive: false

    // The player tapped the bar; carries the notification shown.
    signal dismiss(string message, var additionalData, bool isActive)

    z: 1
    width: parent ? parent.width : 0
    height: 60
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
        visible = true
        // A bar already shown keeps its time.
        if (!hideTimer.running)
            hideTimer.start()
    }

    function hide() {
        hideTimer.stop()
        visible = false
        titleText.text = ""
        messageText.text = ""
    }

    Rectangle {
        anchors.fill: parent
        color: bar.backgroundColor
    }

    Text {
        id: titleText
        x: 8
        y: 8
        font.pixelSize: 18
        font.bold: true
        color: bar.textColor
    }

    Text {
        id: messageText
        x: 8
        anchors.top: titleText.bottom
        font.pixelSize: 15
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
