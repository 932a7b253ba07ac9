import QtQuick
import QtQuick.Controls

// A text field that takes its look from the game style in the window's settings.
TextField {
    id: control

    property var style: styleObject.object

    renderType: style.renderType
    color: style.textColor
    font: style.font
    placeholderTextColor: style.placeholderTextColor
    background: style.background
    leftPadding: style.padding.left
    rightPadding: style.padding.right
    topPadding: style.padding.top
    bottomPadding: style.padding.bottom

    GameStyleObject {
        id: styleObject
        control: control
        component: settings.style.textFieldStyle
    }
}
