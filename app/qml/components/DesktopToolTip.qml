import QtQuick
import QtQuick.Controls.Basic as Basic
import Qt5Compat.GraphicalEffects
import Daxum

// A tool tip for the item it is placed in, shown on the desktop only: it appears after
// the press-and-hold interval while `active` holds and stays as long as it does.
Basic.ToolTip {
    id: toolTip

    property bool active: false

    visible: Theme.isDesktop && active
    delay: Qt.styleHints.mousePressAndHoldInterval
    timeout: -1

    background: Rectangle {
        color: Theme.colors.backgroundColor
        border.width: dp(1)
        border.color: Theme.colors.dividerColor
        layer.enabled: true
        layer.effect: DropShadow {
            horizontalOffset: dp(3)
            verticalOffset: dp(3)
            radius: dp(5)
            color: "#80000000"
            transparentBorder: true
        }
    }

    contentItem: AppText {
        text: toolTip.text
        font.pixelSize: sp(14)
        textFormat: Text.AutoText
    }
}
