import QtQuick

// The style set of the game controls: shared colours and text sizes and one style
// component per control kind. Styles created from the components resolve the colour
// and size names below, so a replacement set must provide all of them.
Item {
    visible: false

    property color windowBackgroundColor: "#212126"
    property color elementBackgroundColor: "#2c2b2a"
    property color elementForegroundColor: "#413d3c"
    property color elementHighlightColor: Qt.lighter("#468bb7", 1.2)
    property color elementNormalColor: Qt.darker("#468bb7", 1.4)
    property color buttonTextColor: "white"
    property int buttonTextPixelSize: 12
    property color switchTextColor: "white"
    property int switchTextPixelSize: 11
    property color textFieldTextColor: "white"
    property color textFieldPlaceholderTextColor: "grey"
    property int textFieldTextPixelSize: 14
    property color itemEditorLabelTextColor: "white"
    property int itemEditorLabelTextPixelSize: 11

    property alias buttonStyle: buttonStyle
    property alias switchStyle: switchStyle
    property alias sliderStyle: sliderStyle
    property alias textFieldStyle: textFieldStyle
    property alias scrollViewStyle: scrollViewStyle
    property alias itemEditorStyle: itemEditorStyle
    property alias itemEditorLabel: itemEditorLabel

    Component { id: buttonStyle; ButtonStyle {} }
    Component { id: switchStyle; SwitchStyle {} }
    Component { id: sliderStyle; SliderStyle {} }
    Component { id: textFieldStyle; TextFieldStyle {} }
    Component { id: scrollViewStyle; ScrollViewStyle {} }

    ItemEditorStyle {
        id: itemEditorStyle
        contentDelegateBackground: Rectangle {
            anchors.fill: parent
            color: windowBackgroundColor
            radius: 2
        }
        contentDelegateTypeList: Rectangle {
            anchors.fill: parent
            color: windowBackgroundColor
            radius: 2
        }
        label: Text {
            id: itemEditorLabel
            color: itemEditorLabelTextColor
            font.pixelSize: itemEditorLabelTextPixelSize
        }
    }
}
