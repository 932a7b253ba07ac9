import QtQuick
import QtQuick.Window
import QtTest
import Daxum 4.0

// Drawn shapes in a real window: a filled polygon reaches left of its origin where a
// vertex lies, a textured one is covered by its texture, and a rounded line has caps
// beyond its end points.
TestCase {
    name: "ShapeRendering"

    Window {
        id: window
        width: 200
        height: 200
        color: "black"

        PolygonItem {
            x: 50
            y: 50
            fill: true
            color: "red"
            vertices: [Qt.point(-10, 0), Qt.point(20, 0), Qt.point(20, 20), Qt.point(-10, 20)]
        }

        PolygonItem {
            x: 20
            y: 120
            texture: Qt.resolvedUrl("shapes/blue.png")
            vertices: [Qt.point(0, 0), Qt.point(30, 0), Qt.point(30, 30), Qt.point(0, 30)]
        }

        LineItem {
            x: 100
            y: 120
            lineWidth: 10
            color: "lime"
            rounded: true
            points: [Qt.point(0, 0), Qt.point(40, 0)]
        }

        LineItem {
            x: 100
            y: 160
            lineWidth: 10
            color: "lime"
            points: [Qt.point(0, 0), Qt.point(40, 0)]
        }
    }

    function colorAt(x, y) {
        return grabImage(window.contentItem).pixel(x, y)
    }

    function test_shapesAreDrawnAtTheirPoints() {
        window.show()
        waitForRendering(window.contentItem)
        tryVerify(() => Qt.colorEqual(colorAt(60, 60), "red"), 5000)
        verify(Qt.colorEqual(colorAt(44, 60), "red"), "the polygon reaches 10 left of its origin")
        verify(Qt.colorEqual(colorAt(36, 60), "black"))
        verify(Qt.colorEqual(colorAt(75, 60), "black"))
        verify(Qt.colorEqual(colorAt(120, 120), "lime"), "the line runs between its points")
        verify(Qt.colorEqual(colorAt(120, 130), "black"))
        verify(Qt.colorEqual(colorAt(97, 120), "lime"), "a round cap lies before the first point")
        verify(Qt.colorEqual(colorAt(143, 120), "lime"), "a round cap lies after the last point")
        verify(Qt.colorEqual(colorAt(97, 160), "black"), "a line without caps ends at its point")
        tryVerify(() => Qt.colorEqual(colorAt(35, 135), "blue"), 5000, "the texture covers the polygon")
        verify(Qt.colorEqual(colorAt(55, 135), "black"), "the texture stays inside the polygon")
    }
}
