import QtQuick

// A polyline through `points` (in the item's own coordinates), `lineWidth` thick,
// with round caps at both ends when `rounded`. The item's box holds the points with
// room for the line's width on each side.
Item {
    id: line

    property var points: [Qt.point(0, 0)]
    property int lineWidth: 1
    property color color: "black"
    property bool rounded: false

    property bool __initialized: false

    function __redraw() {
        if (__initialized)
            canvas.requestPaint()
    }

    function __resize() {
        if (!__initialized)
            return
        canvas.setDimension(line, points, 2 * lineWidth)
        canvas.requestPaint()
    }

    onPointsChanged: __resize()
    onLineWidthChanged: __resize()
    onColorChanged: __redraw()
    onRoundedChanged: __redraw()

    ShapeCanvas {
        id: canvas

        property int padding: line.lineWidth

        x: -padding - offsetX
        y: -padding - offsetY

        onPaint: {
            const context = shapeContext()
            const points = line.points || []
            if (points.length === 0)
                return
            const shiftX = padding + offsetX
            const shiftY = padding + offsetY
            context.beginPath()
            context.moveTo(points[0].x + shiftX, points[0].y + shiftY)
            for (let i = 1; i < points.length; ++i)
                context.lineTo(points[i].x + shiftX, points[i].y + shiftY)
            context.strokeStyle = line.color
            context.lineWidth = line.lineWidth
            context.stroke()
            if (!line.rounded)
                return
            context.fillStyle = line.color
            for (const end of [points[0], points[points.length - 1]]) {
                context.beginPath()
                context.arc(end.x + shiftX, end.y + shiftY, line.lineWidth / 2, 0, 2 * Math.PI)
                context.fill()
            }
        }

        Component.onCompleted: {
            line.__initialized = true
            setDimension(line, line.points, 2 * line.lineWidth)
        }
    }
}
