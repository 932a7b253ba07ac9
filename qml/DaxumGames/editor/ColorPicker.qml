import QtQuick

// Picks a colour in the HSL model: a square of saturation against lightness for the
// current hue, and below it one slider each for hue, saturation, lightness and alpha.
// The square stays nearly transparent, showing the picked colour, until the pointer
// enters it.
Item {
    id: picker

    // In RGB form, so that it equals the same colour given by name or as "#rrggbb".
    readonly property color color: {
        const picked = Qt.hsla(hue, saturation, lightness, alpha)
        return Qt.rgba(picked.r, picked.g, picked.b, picked.a)
    }
    property alias hue: hueSlider.value
    property alias saturation: saturationSlider.value
    property alias lightness: lightnessSlider.value
    property alias alpha: alphaSlider.value
    property bool showAlphaSlider: true

    // Red, green and blue from 0 to 255 as [hue, saturation, lightness], each 0 to 1.
    function rgbToHsl(red, green, blue) {
        const r = red / 255
        const g = green / 255
        const b = blue / 255
        const max = Math.max(r, g, b)
        const min = Math.min(r, g, b)
        const l = (max + min) / 2
        if (max === min)
            return [0, 0, l]
        const d = max - min
        const s = l > 0.5 ? d / (2 - max - min) : d / (max + min)
        let h
        if (max === r)
            h = (g - b) / d + (g < b ? 6 : 0)
        else if (max === g)
            h = (b - r) / d + 2
        else
            h = (r - g) / d + 4
        return [h / 6, s, l]
    }

    // A slider's background: a horizontal gradient over the part of the track that
    // the pointer can pick from.
    component Track: Rectangle {
        x: 5
        width: parent ? parent.width - 10 : 0
        height: parent ? parent.height : 0
    }

    width: parent ? parent.width : 0
    height: sliders.y + sliders.height

    Item {
        id: map
        x: 10
        y: 5
        width: picker.width - 20
        height: width

        Rectangle {
            anchors.fill: map
            color: picker.color
        }

        ShaderEffect {
            id: saturationLightnessMap
            property real hue: picker.hue
            anchors.fill: map
            opacity: mapArea.containsMouse || mapArea.pressed ? 1 : 0.01
            fragmentShader: "qrc:/qml/DaxumGames/editor/shaders/saturationlightness.frag.qsb"
        }

        Rectangle {
            id: crossHair
            x: picker.lightness * map.width - width / 2
            y: (1 - picker.saturation) * map.height - height / 2
            width: 4
            height: 4
            color: "red"

            Rectangle {
                width: 2
                height: 2
                anchors.centerIn: crossHair
                color: picker.color
            }
        }

        MouseArea {
            id: mapArea

            function pick(pointerX, pointerY) {
                const x = Math.max(0, Math.min(width, pointerX))
                const y = Math.max(0, Math.min(height, pointerY))
                picker.saturation = 1 - y / height
                picker.lightness = x / width
            }

            anchors.fill: map
            hoverEnabled: true
            preventStealing: true
            onPressed: mouse => pick(mouse.x, mouse.y)
            onPositionChanged: mouse => {
                if (pressed)
                    pick(mouse.x, mouse.y)
            }
        }
    }

    Column {
        id: sliders
        y: map.y + map.height + 5
        width: picker.width

        ColorSlider {
            id: hueSlider
            value: 0.5
            caption: "H"
            color: Qt.hsla(value, picker.saturation, picker.lightness, 1)
            trackItem: Track {
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "red" }
                    GradientStop { position: 0.167; color: "yellow" }
                    GradientStop { position: 0.333; color: "lime" }
                    GradientStop { position: 0.5; color: "cyan" }
                    GradientStop { position: 0.667; color: "blue" }
                    GradientStop { position: 0.833; color: "magenta" }
                    GradientStop { position: 1; color: "red" }
                }
            }
        }

        ColorSlider {
            id: saturationSlider
            caption: "S"
            color: Qt.hsla(picker.hue, value, picker.lightness, 1)
            handleOpacity: 1.5 - saturationLightnessMap.opacity
            trackItem: Track {
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.hsla(picker.hue, 0, picker.lightness, 1) }
                    GradientStop { position: 1; color: Qt.hsla(picker.hue, 1, picker.lightness, 1) }
                }
            }
        }

        ColorSlider {
            id: lightnessSlider
            value: 0.5
            caption: "L"
            color: Qt.hsla(picker.hue, picker.saturation, value, 1)
            handleOpacity: 1.5 - saturationLightnessMap.opacity
            trackItem: Track {
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "black" }
                    GradientStop { position: 0.5; color: Qt.hsla(picker.hue, picker.saturation, 0.5, 1) }
                    GradientStop { position: 1; color: "white" }
                }
            }
        }

        ColorSlider {
            id: alphaSlider
            caption: "A"
            color: Qt.hsla(picker.hue, picker.saturation, picker.lightness, value)
            opacity: picker.showAlphaSlider ? 1 : 0
            trackItem: Track {
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: Qt.hsla(picker.hue, picker.saturation, picker.lightness, 1) }
                }
            }
        }
    }
}
