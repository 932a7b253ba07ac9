import QtQuick
import QtQuick.Window
import QtTest
import Daxum

// Runs in a real window (Xvfb, OpenGL): the native view's framebuffer is clear,
// so what lies below it shows through and what lies above it stays on top.
TestCase {
    name: "NativeViewRendering"

    Window {
        id: window
        width: 200
        height: 200

        Rectangle {
            anchors.fill: parent
            color: "green"
        }

        NativeView {
            anchors.fill: parent
        }

        Rectangle {
            x: 50
            y: 50
            width: 20
            height: 20
            color: "blue"
        }
    }

    function test_framebufferIsTransparent() {
        window.show()
        waitForRendering(window.contentItem)
        compare(window.contentItem.GraphicsInfo.api, GraphicsInfo.OpenGL)
        const image = grabImage(window.contentItem)
        compare(image.pixel(100, 100), "#008000")
        compare(image.pixel(60, 60), "#0000ff")
    }
}
