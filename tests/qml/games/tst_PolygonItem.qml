import QtQuick
import QtTest
import Daxum 4.0

// A polygon's box covers the origin and its vertices; its canvas lies under the
// vertices, sized in screen pixels.
TestCase {
    id: testCase
    name: "PolygonItem"

    Component {
        id: polygonComponent
        PolygonItem {}
    }

    function canvas(polygon) {
        return polygon.children[0]
    }

    function test_size_data() {
        return [
            { tag: "positive", vertices: [Qt.point(5, 10), Qt.point(40, 10), Qt.point(20, 30)], size: Qt.point(40, 30), canvasAt: Qt.point(0, 0) },
            { tag: "from -10 to 20", vertices: [Qt.point(-10, 0), Qt.point(20, 0), Qt.point(0, 15)], size: Qt.point(30, 15), canvasAt: Qt.point(-10, 0) },
            { tag: "above and left", vertices: [Qt.point(-10, -20), Qt.point(-5, -5), Qt.point(-20, -8)], size: Qt.point(20, 20), canvasAt: Qt.point(-20, -20) },
            { tag: "none", vertices: [], size: Qt.point(0, 0), canvasAt: Qt.point(0, 0) }
        ]
    }

    function test_size(data) {
        const polygon = createTemporaryObject(polygonComponent, testCase, { vertices: data.vertices })
        compare(Qt.point(polygon.width, polygon.height), data.size)
        compare(Qt.point(canvas(polygon).x, canvas(polygon).y), data.canvasAt)
        compare(Qt.point(canvas(polygon).width, canvas(polygon).height), data.size)
    }

    function test_newVerticesResize() {
        const polygon = createTemporaryObject(polygonComponent, testCase, { vertices: [Qt.point(10, 10)] })
        polygon.vertices = [Qt.point(-10, 0), Qt.point(20, 5)]
        compare(polygon.width, 30)
        compare(polygon.height, 5)
        compare(canvas(polygon).x, -10)
    }
}
