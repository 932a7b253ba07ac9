import QtQuick
import QtTest
import Daxum 4.0

// A line's box covers the origin and its points with room for the line's width on
// each side; its canvas lies under the points.
TestCase {
    id: testCase
    name: "LineItem"

    Component {
        id: lineComponent
        LineItem {}
    }

    function canvas(line) {
        return line.children[0]
    }

    function test_size_data() {
        return [
            { tag: "diagonal, width 1", points: [Qt.point(0, 0), Qt.point(10, 10)], lineWidth: 1, size: Qt.point(12, 12), canvasAt: Qt.point(-1, -1) },
            { tag: "diagonal, width 4", points: [Qt.point(0, 0), Qt.point(10, 10)], lineWidth: 4, size: Qt.point(18, 18), canvasAt: Qt.point(-4, -4) },
            { tag: "negative", points: [Qt.point(-10, 5), Qt.point(10, -5)], lineWidth: 2, size: Qt.point(24, 14), canvasAt: Qt.point(-12, -7) }
        ]
    }

    function test_size(data) {
        const line = createTemporaryObject(lineComponent, testCase, { points: data.points, lineWidth: data.lineWidth })
        compare(Qt.point(line.width, line.height), data.size)
        compare(Qt.point(canvas(line).x, canvas(line).y), data.canvasAt)
    }

    function test_defaultIsAPoint() {
        const line = createTemporaryObject(lineComponent, testCase)
        compare(Qt.point(line.width, line.height), Qt.point(2, 2))
    }

    function test_newWidthResizes() {
        const line = createTemporaryObject(lineComponent, testCase, { points: [Qt.point(0, 0), Qt.point(10, 10)] })
        line.lineWidth = 3
        compare(Qt.point(line.width, line.height), Qt.point(16, 16))
        line.points = [Qt.point(0, 0), Qt.point(20, 0)]
        compare(Qt.point(line.width, line.height), Qt.point(26, 6))
    }
}
