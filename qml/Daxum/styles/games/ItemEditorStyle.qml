import QtQuick

// Look of the item editor: backgrounds of its property delegates and type list, and
// the font and colour of its labels.
QtObject {
    property Component contentDelegateBackground: Rectangle {
        anchors.fill: parent
        color: "grey"
    }
    property Component contentDelegateTypeList: Rectangle {
        anchors.fill: parent
        color: "grey"
    }
    property Text label: Text {
        color: "white"
    }
}
