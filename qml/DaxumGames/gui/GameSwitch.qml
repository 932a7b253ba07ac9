import QtQuick
import QtQuick.Controls

// A switch that takes its look from the game style in the window's settings.
Switch {
    id: control

    property var style: styleObject.object

    background: style.background
    indicator: style.handle
    implicitWidth: style.implicitWidth
    implicitHeight: style.implicitHeight
    leftPadding: style.padding.left
    rightPadding: style.padding.right
    topPadding: style.padding.top
    bottomPadding: style.padding.bottom

    GameStyleObject {
        id: styleObject
        control: control
        component: settings.style.switchStyle
    }
}
