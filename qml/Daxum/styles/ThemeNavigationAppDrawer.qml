import QtQuick

// Global look of the navigation drawer: list-row look on touch platforms, a dark
// look derived from the navigation bar on desktop.
QtObject {
    // The Theme's row part; missing only while the Theme itself is being built.
    readonly property QtObject _row: Theme.listItem

    property color desktopBaseColor: Qt.darker(Theme.navigationBar.backgroundColor, 1.15)
    property color desktopBaseTextColor: "#fff"
    property color backgroundColor: Theme.isDesktop ? desktopBaseColor : _row ? _row.backgroundColor : "transparent"
    property color textColor: Theme.isDesktop
                              ? Qt.rgba(desktopBaseTextColor.r, desktopBaseTextColor.g, desktopBaseTextColor.b, desktopBaseTextColor.a / 2)
                              : _row ? _row.textColor : "transparent"
    property color selectedTextColor: Theme.isDesktop ? desktopBaseTextColor : textColor
    property color activeTextColor: Theme.isDesktop ? desktopBaseTextColor : _row ? _row.activeTextColor : "transparent"
    property color disabledTextColor: Qt.rgba(textColor.r, textColor.g, textColor.b, 0.25)
    property real rowSpacing: _row ? _row.spacing : 0
    property real dividerHeight: Theme.isDesktop ? 0 : _row ? _row.dividerHeight : 0
    property color dividerColor: _row ? _row.dividerColor : "transparent"
    property color itemBackgroundColor: Theme.isDesktop ? desktopBaseColor : _row ? _row.backgroundColor : "transparent"
    property color itemSelectedBackgroundColor: Theme.isDesktop ? Qt.darker(desktopBaseColor, 1.10) : _row ? _row.selectedBackgroundColor : "transparent"
    property color itemActiveBackgroundColor: Theme.isDesktop ? Qt.darker(desktopBaseColor, 1.10) : itemBackgroundColor
    property real badgeFontSize: _row ? _row.badgeFontSize : 0
    property color badgeTextColor: _row ? _row.badgeTextColor : "transparent"
    property color badgeBackgroundColor: _row ? _row.badgeBackgroundColor : "transparent"
    property real badgeRadius: _row ? _row.badgeRadius : 0
    property real iconSize: _row ? _row.iconSize : 0
}
