.pragma library

// The box of a shape's points, always including the origin, and the shift that
// moves its negative part to the canvas's top-left corner.
function of(points) {
    let minX = 0, minY = 0, maxX = 0, maxY = 0
    for (const point of points || []) {
        if (point.x < minX)
            minX = point.x
        else if (point.x > maxX)
            maxX = point.x
        if (point.y < minY)
            minY = point.y
        else if (point.y > maxY)
            maxY = point.y
    }
    return {
        minX: minX, minY: minY, maxX: maxX, maxY: maxY,
        offsetX: minX < 0 ? -minX : 0, offsetY: minY < 0 ? -minY : 0
    }
}
