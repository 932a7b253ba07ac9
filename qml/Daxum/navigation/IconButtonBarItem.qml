import QtQuick
import Daxum

// A clickable icon glyph in a navigation bar.
ButtonBarItem {
    id: button

    property alias iconType: icon.iconType
    property alias iconSize: icon.size
    property color color: itemColor
    property alias textItem: icon.textItem

    width: icon.width + 2 * padding

    AppIcon {
        id: icon
        anchors.centerIn: parent
        size: dp(Theme.navigationBar.defaultIconSize)
        // On Android only the ripple shows the press.
        color: button.mouseArea.pressed && !Theme.isAndroid ? Qt.darker(button.color, 1.2) : button.color
    }
}
