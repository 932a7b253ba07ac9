import QtQuick
import QtQuick.Templates as T

// Style of one scroll bar of the game scroll view.
BaseStyle {
    property T.ScrollView control
    property T.ScrollBar bar
    property bool transientScrollBars: true
    property Item handle: Item {
        implicitWidth: 13
        implicitHeight: 13

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: height / 2
            color: elementBackgroundColor

            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                radius: height / 2
                antialiasing: true
                color: "transparent"
                border.color: elementHighlightColor
            }
        }
    }
    property Item scrollBarBackground: Item {}
}
