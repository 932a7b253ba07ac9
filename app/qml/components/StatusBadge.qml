import QtQuick
import Daxum

// An issue status as a coloured, upper-case label; hidden while there is no status.
Rectangle {
    id: badge

    // Jira's colour name of the status category ("green", "blue-gray", ...).
    property string statusColor
    property string statusText
    property real statusTextSize: sp(12)

    visible: statusText !== ""
    color: viewHelper.toJiraColor(statusColor)
    radius: dp(3)
    implicitHeight: label.implicitHeight + dp(4)
    implicitWidth: Math.max(implicitHeight, label.implicitWidth + dp(12))

    Text {
        id: label
        anchors.centerIn: parent
        text: badge.statusText
        textFormat: Text.PlainText
        color: "white"
        font.bold: true
        font.family: Theme.normalFont.name
        font.pixelSize: badge.statusTextSize
        font.capitalization: Font.AllUppercase
    }
}
