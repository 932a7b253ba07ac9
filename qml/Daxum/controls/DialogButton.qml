import QtQuick
import "../styles"
import "../styles/effects"

// A text button of the dialog's button row. Its pressed colour has square top
// corners and rounded bottom corners, matching the bottom of the dialog box.
Rectangle {
    id: button

    property alias text: label.text
    property alias font: label.font
    property real selfWidth: label.width + dp(48)

    signal clicked()

    width: selfWidth
    height: dp(48)
    radius: dp(Theme.dialog.radius)
    clip: true
    color: rippleArea.pressed && !Theme.isAndroid ? Qt.darker(Theme.dialog.backgroundColor, 1.05) : "transparent"

    Rectangle {
        width: button.radius
        height: button.radius
        color: button.color
    }

    Rectangle {
        anchors.right: parent.right
        width: button.radius
        height: button.radius
        color: button.color
    }

    AppText {
        id: label
        anchors.centerIn: parent
        wrapMode: Text.NoWrap
        color: button.enabled ? Theme.dialog.buttonTextColor : Theme.dialog.buttonTextColorDisabled
        font.pixelSize: sp(Theme.dialog.buttonTextSize)
        font.capitalization: Theme.dialog.buttonTextUpperCase ? Font.AllUppercase : Font.MixedCase
        font.bold: Theme.dialog.buttonTextBold
    }

    RippleMouseArea {
        id: rippleArea
        anchors.fill: parent
        enabled: button.enabled
        circularBackground: false
        onClicked: button.clicked()
    }
}
