import QtQuick
import QtQuick.Templates as T
import "../../Daxum/styles/games" as GameStyles

// The item editor's number slider, drawn as the game slider of the game style (its
// groove and knob) in the style's colours, without a style object of its own: an
// editor page holds dozens of them.
T.Slider {
    id: control

    readonly property var __colors: settings.style

    implicitWidth: 400
    implicitHeight: 30

    background: GameStyles.SliderGroove {
        control: control
        grooveColor: control.__colors.elementBackgroundColor
        fillColor: control.__colors.elementHighlightColor
    }

    handle: GameStyles.SliderKnob {
        control: control
        backgroundColor: control.__colors.elementBackgroundColor
        foregroundColor: control.__colors.elementForegroundColor
        highlightColor: control.__colors.elementHighlightColor
        normalColor: control.__colors.elementNormalColor
    }
}
