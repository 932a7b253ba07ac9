import QtQuick

// Tints its source with `color`: each colour channel is multiplied by the tint's,
// the alpha by the item's opacity. With `cached` the tinted result is kept in a
// texture instead of being drawn anew every frame.
Item {
    id: tint

    property variant source
    property color color: "transparent"
    property bool cached: false

    SourceProxy {
        id: sourceProxy
        input: tint.source
    }

    ShaderEffect {
        id: shader
        anchors.fill: parent
        property variant source: sourceProxy.output
        // The tint's channels as they are: a color would reach the shader premultiplied.
        property vector3d color: Qt.vector3d(tint.color.r, tint.color.g, tint.color.b)
        fragmentShader: "shaders/spinecolor.frag.qsb"
    }

    ShaderEffectSource {
        anchors.fill: parent
        sourceItem: shader
        live: true
        smooth: true
        visible: tint.cached
        hideSource: visible
    }
}
