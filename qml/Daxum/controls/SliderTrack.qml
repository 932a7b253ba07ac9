import QtQuick

// The track of the sliders, placed along the slider's orientation.
Rectangle {
    id: track

    property Item slider: null
    readonly property bool horizontal: !!slider && slider.orientation === Qt.Horizontal

    implicitWidth: horizontal ? dp(200) : dp(3)
    implicitHeight: horizontal ? dp(3) : dp(200)
    x: slider.leftPadding + (horizontal ? 0 : (slider.availableWidth - width) / 2)
    y: slider.topPadding + (horizontal ? (slider.availableHeight - height) / 2 : 0)
    width: horizontal ? slider.availableWidth : implicitWidth
    height: horizontal ? implicitHeight : slider.availableHeight
    scale: horizontal && slider.mirrored ? -1 : 1
}
