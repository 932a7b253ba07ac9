import QtQuick
import "shapeextents.js" as ShapeExtents

// The canvas a drawn shape paints on: it holds the shape's extents, is sized in
// screen pixels (the shape's size divided by the image density factor) and shown
// scaled back, so that edges stay sharp on dense screens.
Canvas {
    id: canvas

    // Units of the shape per canvas pixel.
    readonly property real densityFactor: typeof internalContentScaleFactorForImages !== "undefined"
                                          ? internalContentScaleFactorForImages : 1
    property int offsetX: 0
    property int offsetY: 0
    property int minX: 0
    property int minY: 0
    property int maxX: 0
    property int maxY: 0

    transformOrigin: Item.TopLeft
    scale: densityFactor

    // Takes the extents of `points` and sizes `shape` and the canvas for them, with
    // `margin` units added to the shape's width and height.
    function setDimension(shape, points, margin) {
        const extents = ShapeExtents.of(points)
        minX = extents.minX
        minY = extents.minY
        maxX = extents.maxX
        maxY = extents.maxY
        offsetX = extents.offsetX
        offsetY = extents.offsetY
        shape.width = maxX + offsetX + margin
        shape.height = maxY + offsetY + margin
        width = shape.width / densityFactor
        height = shape.height / densityFactor
    }

    // A cleared context whose units are those of the shape.
    function shapeContext() {
        const context = getContext("2d")
        context.reset()
        context.scale(1 / densityFactor, 1 / densityFactor)
        return context
    }
}
