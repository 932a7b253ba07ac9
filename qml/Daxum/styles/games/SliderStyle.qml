import QtQuick
import QtQuick.Templates as T

// Style of the game slider: a thin groove with its filled part and a round knob.
BaseStyle {
    property T.Slider control
    property Item handle: SliderKnob {
        height: control ? control.height : 0
        sliderWidth: control ? control.width : 0
        position: control ? control.visualPosition : 0
        pressed: control ? control.pressed : false
        hovered: control ? control.hovered : false
        backgroundColor: elementBackgroundColor
        foregroundColor: elementForegroundColor
        highlightColor: elementHighlightColor
        normalColor: elementNormalColor
    }

    implicitWidth: 400
    implicitHeight: 30

    background: SliderGroove {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: control ? control.width : 0
        height: control ? control.height : 0
        position: control ? control.visualPosition : 0
        grooveColor: elementBackgroundColor
        fillColor: elementHighlightColor
    }
}
