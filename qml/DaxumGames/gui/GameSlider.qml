import QtQuick
import QtQuick.Controls

// A slider that takes its look from the game style in the window's settings.
Slider {
    id: control

    property var style: styleObject.object
    property alias minimumValue: control.from
    property alias maximumValue: control.to

    background: style.background
    handle: style.handle
    implicitWidth: style.implicitWidth
    implicitHeight: style.implicitHeight
    leftPadding: style.padding.left
    rightPadding: style.padding.right
    topPadding: style.padding.top
    bottomPadding: style.padding.bottom

    GameStyleObject {
        id: styleObject
        control: control
        component: settings.style.sliderStyle
    }
}
