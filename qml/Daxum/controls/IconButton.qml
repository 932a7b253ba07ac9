import QtQuick
import "../styles"
import "../styles/effects"

// A button that shows only an icon glyph, with pressed, disabled and, as a toggle
// button, selected states. Its touch area is at least 44 × 44 dp.
Item {
    id: button

    property alias size: icon.size
    property string iconType
    property string selectedIconType: iconType
    property string activeIconType: selectedIconType
    property color color: Theme.tintColor
    property color selectedColor: Theme.tintLightColor
    property color activeColor: selectedColor
    property color disabledColor: Theme.disabledColor
    property bool toggle: false
    property bool selected: false
    readonly property alias iconTextItem: icon.textItem

    signal pressed()
    signal released()
    signal toggled()
    signal clicked()

    implicitWidth: Math.max(dp(44), icon.width)
    implicitHeight: Math.max(dp(44), icon.height)

    AppIcon {
        id: icon
        anchors.centerIn: parent
        iconType: touchArea.pressed ? button.selectedIconType
                  : button.toggle && button.selected ? button.activeIconType
                  : button.iconType
        color: !button.enabled ? button.disabledColor
               : touchArea.pressed ? button.selectedColor
               : button.toggle && button.selected ? button.activeColor
               : button.color
    }

    RippleMouseArea {
        id: touchArea
        anchors.fill: parent
        enabled: button.enabled
        radius: 0.75 * height
        touchPoint: Qt.point(width / 2, height / 2)
        hoverEffectRadius: width / 2

        onPressed: button.pressed()
        onReleased: button.released()
        onClicked: {
            if (button.toggle) {
                button.selected = !button.selected
                button.toggled()
            }
            button.clicked()
        }
    }
}
