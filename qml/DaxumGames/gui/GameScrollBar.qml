import QtQuick
import QtQuick.Controls

// One scroll bar of the game scroll view, styled by the game style's scroll view style.
ScrollBar {
    id: bar

    required property ScrollView scrollView
    property var style: styleObject.object

    contentItem: style.handle
    background: style.scrollBarBackground
    leftPadding: style.padding.left
    rightPadding: style.padding.right
    topPadding: style.padding.top
    bottomPadding: style.padding.bottom

    GameStyleObject {
        id: styleObject
        control: bar.scrollView
        component: settings.style.scrollViewStyle
        properties: ({ bar: bar })
    }
}
