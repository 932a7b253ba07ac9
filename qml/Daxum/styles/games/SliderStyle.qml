import QtQuick
import QtQuick.Templates as T
import Daxum.impl

// Style of the game slider: a thin groove with its filled part and a round knob.
BaseStyle {
    id: style

    property T.Slider control
    property Item handle: SliderKnob {
        control: style.control
        backgroundColor: elementBackgroundColor
        foregroundColor: elementForegroundColor
        highlightColor: elementHighlightColor
        normalColor: elementNormalColor
    }

    implicitWidth: 400
    implicitHeight: 30

    background: SliderGroove {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        control: style.control
        grooveColor: elementBackgroundColor
        fillColor: elementHighlightColor
    }
}
