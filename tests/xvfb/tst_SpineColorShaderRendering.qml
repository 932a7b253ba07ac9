import QtQuick
import QtQuick.Window
import QtTest
import Daxum

// The skeleton tint drawn in a real window: every colour channel of the source is
// multiplied by the tint's, the tint's alpha does not enter, and the cached form
// draws the same. A skeleton image is tinted with its slot's colour.
TestCase {
    name: "SpineColorShaderRendering"

    Window {
        id: window
        width: 200
        height: 100
        color: "black"

        Rectangle {
            id: white
            width: 40
            height: 40
            color: "white"
            visible: false
        }

        Row {
            SpineColorShader {
                width: 40
                height: 40
                source: white
                color: Qt.rgba(1, 0.5, 0, 1)
            }
            SpineColorShader {
                width: 40
                height: 40
                source: white
                color: Qt.rgba(0, 1, 1, 0)
            }
            SpineColorShader {
                width: 40
                height: 40
                source: white
                color: Qt.rgba(1, 0.5, 0, 1)
                cached: true
            }
            Rectangle {
                width: 40
                height: 40
                color: Qt.rgba(0.5, 1, 1, 1)
                layer.enabled: true
                layer.effect: SpineColorShader {
                    color: Qt.rgba(1, 0.5, 0, 1)
                }
            }
        }

        // A red and blue image (16 + 8 by 8), centred at (112, 64) by its slot.
        Slot {
            id: slot
            x: 112
            y: 64
            setupAttachment: attachment
            Attachment {
                id: attachment
                setupParent: slot
                SpineImage {
                    source: "../qml/spine/skeleton/sprites.png"
                }
            }
        }
    }

    function compareColor(x, y, red, green, blue) {
        const pixel = grabImage(window.contentItem).pixel(x, y)
        const seen = [pixel.r, pixel.g, pixel.b]
        const expected = [red, green, blue]
        for (let i = 0; i < 3; ++i)
            verify(Math.abs(seen[i] - expected[i]) < 0.02, "pixel " + x + "," + y + ": " + seen + " not " + expected)
    }

    function test_tintMultipliesEachChannel() {
        window.show()
        waitForRendering(window.contentItem)
        compareColor(20, 20, 1, 0.5, 0)
        compareColor(60, 20, 0, 1, 1)
        compareColor(100, 20, 1, 0.5, 0)
        compareColor(140, 20, 0.5, 0.5, 0)
        compareColor(180, 20, 0, 0, 0)
    }

    function test_imageTakesItsSlotsTint() {
        window.show()
        waitForRendering(window.contentItem)
        compareColor(105, 64, 1, 0, 0)
        compareColor(120, 64, 0, 0, 1)
        slot.color = Qt.rgba(0, 1, 1, 1)
        waitForRendering(window.contentItem)
        compareColor(105, 64, 0, 0, 0)
        compareColor(120, 64, 0, 0, 1)
    }
}
