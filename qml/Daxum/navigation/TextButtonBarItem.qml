import QtQuick
import Daxum

// A clickable text in a navigation bar; disabled it reads like the bar's title.
ButtonBarItem {
    id: button

    property alias text: label.text
    readonly property alias textItem: label
    property alias color: label.color

    width: label.width + 2 * padding
    mouseArea.circularBackground: false
    mouseArea.radius: 0

    AppText {
        id: label
        anchors.centerIn: parent
        width: implicitWidth
        font.pixelSize: sp(Theme.navigationBar.titleTextSize)
        color: !button.enabled ? Theme.navigationBar.titleColor
               : button.mouseArea.pressed && !Theme.isAndroid ? Qt.darker(button.itemColor, 1.2)
               : button.itemColor
    }
}
