import QtQuick

// A polygon through `vertices` (in the item's own coordinates), outlined or filled
// with `color`, or covered with a repeating `texture`. The item's box runs from the
// smaller of 0 and the least vertex to the largest vertex on each axis.
Item {
    id: polygon

    property var vertices
    property color color: "black"
    property bool fill: false
    property bool close: true
    property url texture

    property bool __initialized: false

    function __redraw() {
        if (__initialized)
            canvas.requestPaint()
    }

    function __resize() {
        if (!__initialized)
            return
        canvas.setDimension(polygon, vertices, 0)
        canvas.requestPaint()
    }

    onVerticesChanged: __resize()
    onColorChanged: __redraw()
    onFillChanged: __redraw()
    onCloseChanged: __redraw()
    onTextureChanged: {
        if (canvas.isImageLoaded(texture))
            __redraw()
        canvas.loadImage(texture)
    }

    ShapeCanvas {
        id: canvas

        x: -offsetX
        y: -offsetY

        onImageLoaded: requestPaint()

        onPaint: {
            const context = shapeContext()
            const points = polygon.vertices || []
            if (points.length === 0)
                return
            context.beginPath()
            context.moveTo(points[0].x + offsetX, points[0].y + offsetY)
            for (let i = 1; i < points.length; ++i)
                context.lineTo(points[i].x + offsetX, points[i].y + offsetY)
            if (polygon.close)
                context.closePath()
            if (String(polygon.texture) !== "") {
                // The texture repeats at its own pixel size, like any image of the density.
                context.clip()
                context.setTransform(1, 0, 0, 1, 0, 0)
                // The pattern takes the loaded image by its address as text.
                context.fillStyle = context.createPattern(String(polygon.texture), "repeat")
                context.fillRect(0, 0, width, height)
            } else if (polygon.fill) {
                context.fillStyle = polygon.color
                context.fill()
            } else {
                context.strokeStyle = polygon.color
                context.lineWidth = 1
                context.stroke()
            }
        }

        Component.onCompleted: {
            polygon.__initialized = true
            setDimension(polygon, polygon.vertices, 0)
            if (String(polygon.texture) !== "")
                loadImage(polygon.texture)
        }
    }
}
