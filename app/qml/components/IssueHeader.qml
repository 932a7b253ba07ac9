import QtQuick
import Daxum

// An issue's identity: type icon, key, summary, status and favourite star, flowing
// over as many lines as the width needs, all as plain text. Hover, cursor and clicks
// are its user's.
MouseArea {
    id: header

    property bool showAsLink: false
    property string issueId
    property string key
    property string summary
    property url iconSource
    property string statusText
    property string statusColor

    width: parent ? parent.width : 0
    implicitHeight: flow.height

    Flow {
        id: flow
        width: header.width
        spacing: dp(10)

        AppImage {
            width: dp(20)
            height: dp(20)
            source: header.iconSource
            fillMode: Image.PreserveAspectFit
        }

        AppText {
            id: keyLabel
            text: header.key
            textFormat: Text.PlainText
            font.bold: true
            font.underline: header.showAsLink
            color: !header.showAsLink ? Theme.textColor
                   : header.containsMouse ? viewHelper.jiraBlueHover : viewHelper.jiraBlue
        }

        // A short summary stays on the key's line, a long one takes whole lines.
        AppText {
            id: summaryLabel
            width: Math.min(implicitWidth, flow.width)
            text: header.summary
            textFormat: Text.PlainText
        }

        StatusBadge {
            statusText: header.statusText
            statusColor: header.statusColor
            statusTextSize: summaryLabel.font.pixelSize - dp(4)
        }

        FavoritesIcon {
            issueId: header.issueId
        }
    }
}
