import QtQuick
import Daxum

// A spinning busy indicator in a navigation bar; it never moves into a row's menu.
NavigationBarItem {
    id: barItem

    property alias animating: indicator.animating
    property alias iconType: indicator.iconType
    property alias iconFont: indicator.iconFont
    property alias iconSize: indicator.size
    readonly property alias activityIndicator: indicator

    showItem: showItemAlways
    contentWidth: indicator.size
    clip: true

    // The indicator draws its glyph at half its box, so the box is twice the glyph size.
    AppActivityIndicator {
        id: indicator
        property real size: dp(Theme.navigationBar.defaultIconSize)
        anchors.centerIn: parent
        width: size * 2
        height: size * 2
        color: barItem.itemColor
    }
}
