import QtQuick
import QtQuick.Layouts
import Daxum

// The application's list row: icon, main text, detail text and an optional badge, a
// background for hover, press and the active state, a divider at the bottom, and the
// favourite state of the row's issue. Users handle the mouse area's clicked themselves.
// The main text and the badge show server text and are plain text.
MouseArea {
    id: row

    required property string issueId
    // Plain text.
    property string mainText
    // Styled text: whoever fills it escapes the server's texts in it.
    property string detailText
    property url iconSource
    property alias mainTextFont: mainLabel.font
    property alias detailTextFont: detailLabel.font
    property color mainTextColor: Theme.listItem.textColor
    property color detailTextColor: Theme.listItem.detailTextColor
    property bool active: false
    property bool isFavorite: false
    property string badgeValue
    property color badgeColor: "transparent"
    property color badgeTextColor: Theme.listItem.badgeTextColor
    property real badgeFontSize: sp(Theme.listItem.badgeFontSize)
    property real horizontalPadding: dp(Theme.listItem.indent)
    property real verticalPadding: dp(Theme.listItem.spacing)
    property real horizontalSpacing: dp(Theme.listItem.indent)
    property real verticalSpacing: dp(5)
    property real minimumHeight: dp(Theme.listItem.minimumHeight)
    property bool bigIcon: false
    property real iconSize: dp(16)
    property real buttonIconSize: dp(16)
    // While busy, a turning indicator named busyText stands in place of the badge: the
    // row's record is on its way somewhere.
    property bool busy: false
    property string busyText
    // The width the badge (or the indicator) takes at the row's right end; 0 without.
    readonly property real badgeWidth: busy ? busyIndicator.width : badge.width
    // How much wider than its text the badge is.
    readonly property real badgePadding: dp(12)

    property color backgroundColor: Theme.listItem.backgroundColor
    property color activeBackgroundColor: Theme.listItem.activeBackgroundColor
    property color selectedBackgroundColor: Theme.listItem.selectedBackgroundColor
    property color hoverBackgroundColor: viewHelper.setAlpha(Theme.listItem.selectedBackgroundColor, 0.5)

    // The action toolbar of rows built on this one.
    property color buttonContainerBackgroundColor: viewHelper.jiraNeutral20
    property color buttonContainerBorderColor: Theme.listItem.dividerColor
    property real buttonContainerBorderWidth: Math.round(dp(Theme.listItem.dividerHeight))
    property color actionButtonTextColor: viewHelper.jiraNeutral
    property color actionButtonTextColorHovered: viewHelper.jiraNeutral
    property color actionButtonTextColorPressed: "white"
    property color actionButtonBackgroundColor: viewHelper.jiraNeutral20
    property color actionButtonBackgroundColorHovered: viewHelper.jiraNeutral40
    property color actionButtonBackgroundColorPressed: viewHelper.jiraNeutral500

    hoverEnabled: true
    implicitWidth: ListView.view ? ListView.view.width : 0
    implicitHeight: Math.ceil(Math.max(grid.implicitHeight + 2 * verticalPadding, minimumHeight))

    Component.onCompleted: isFavorite = dataModel.favorites.isFavorite(issueId)

    Connections {
        target: dataModel ? dataModel.favorites : null
        function onFavoriteUpdated(issueId, favorite) {
            if (issueId === row.issueId)
                row.isFavorite = favorite
        }
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: row.active ? row.activeBackgroundColor
               : row.pressed ? row.selectedBackgroundColor
               : row.containsMouse ? row.hoverBackgroundColor
               : row.backgroundColor

        Behavior on color {
            ColorAnimation {
                duration: 150
                easing.type: Easing.InOutQuad
            }
        }
    }

    GridLayout {
        id: grid
        anchors.fill: parent
        anchors.leftMargin: row.horizontalPadding
        anchors.rightMargin: row.horizontalPadding
        anchors.topMargin: row.verticalPadding
        anchors.bottomMargin: row.verticalPadding
        columns: 3
        rows: 2
        columnSpacing: row.horizontalSpacing
        rowSpacing: row.verticalSpacing

        Item {
            Layout.row: 0
            Layout.column: 0
            Layout.rowSpan: row.bigIcon ? 2 : 1
            Layout.preferredWidth: row.iconSize
            Layout.preferredHeight: row.iconSize
            Layout.alignment: Qt.AlignVCenter

            AppImage {
                anchors.centerIn: parent
                width: row.iconSize
                height: row.iconSize
                source: row.iconSource
            }
        }

        AppText {
            id: mainLabel
            objectName: "mainText"
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            enabled: false
            text: row.mainText
            color: row.mainTextColor
            font.pixelSize: sp(Theme.listItem.fontSizeText)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Rectangle {
            id: badge
            objectName: "badge"
            readonly property bool shown: row.badgeValue !== "" && !row.busy
            Layout.row: 0
            Layout.column: 2
            Layout.rowSpan: 2
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: shown ? Math.max(height, badgeLabel.implicitWidth + row.badgePadding) : 0
            Layout.preferredHeight: shown ? badgeLabel.implicitHeight + dp(4) : 0
            color: row.badgeColor
            radius: dp(Theme.listItem.badgeRadius)
            visible: shown

            Text {
                id: badgeLabel
                anchors.centerIn: parent
                text: row.badgeValue
                textFormat: Text.PlainText
                font.family: Theme.normalFont.name
                font.pixelSize: row.badgeFontSize
                color: row.badgeTextColor
            }
        }

        AppActivityIndicator {
            id: busyIndicator
            objectName: "busyIndicator"
            Layout.row: 0
            Layout.column: 2
            Layout.rowSpan: 2
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: dp(28)
            Layout.preferredHeight: dp(28)
            visible: row.busy
            color: row.detailTextColor
            Accessible.name: row.busyText
        }

        AppText {
            id: detailLabel
            objectName: "detailText"
            Layout.row: 1
            Layout.column: row.bigIcon ? 1 : 0
            Layout.columnSpan: row.bigIcon ? 1 : 2
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            enabled: false
            text: row.detailText
            color: row.detailTextColor
            font.pixelSize: sp(Theme.listItem.fontSizeDetailText)
            textFormat: Text.StyledText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.round(dp(Theme.listItem.dividerHeight))
        color: Theme.listItem.dividerColor
    }
}
