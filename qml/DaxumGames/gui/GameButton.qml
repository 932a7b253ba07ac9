import QtQuick
import QtQuick.Controls

// A button that takes its look from the game style in the window's settings.
Button {
    id: control

    property var style: styleObject.object

    background: style.background
    contentItem: style.contentItem
    leftPadding: style.padding.left
    rightPadding: style.padding.right
    topPadding: style.padding.top
    bottomPadding: style.padding.bottom

    GameStyleObject {
        id: styleObject
        control: control
        component: settings.style.buttonStyle
    }
}
