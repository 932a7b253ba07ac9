import QtQuick
import Daxum
import "RubeUtils.js" as RubeUtils

// An image of a scene file, placed by its four corners.
MultiResolutionImage {
    id: image

    signal internalInit(var json, var world)
    signal initialized()

    objectName: "rubeImage"

    // Applies the scene file's fields; internalInit follows, for documents built on this one.
    function applyJSON(json, world) {
        const pixelsPerMeter = world.pixelsPerMeter
        if (json.angle !== undefined)
            rotation = RubeUtils.toDegrees(json.angle, "angle")
        if (json.corners !== undefined) {
            // Left-bottom, right-bottom, right-top, left-top, in metres with y up.
            const corners = RubeUtils.points(json.corners.x, json.corners.y, "corners", 4, 1)
            const xs = corners.map(corner => corner.x)
            const ys = corners.map(corner => -corner.y)
            const centreX = (xs[0] + xs[1] + xs[2] + xs[3]) / 4
            const centreY = (ys[0] + ys[1] + ys[2] + ys[3]) / 4
            const cornersWidth = Math.hypot(xs[1] - xs[0], ys[1] - ys[0])
            const cornersHeight = Math.hypot(xs[3] - xs[0], ys[3] - ys[0])
            x = RubeUtils.number(pixelsPerMeter * (centreX - cornersWidth / 2), "corners")
            y = RubeUtils.number(pixelsPerMeter * -(centreY + cornersHeight / 2), "corners")
            width = RubeUtils.number(pixelsPerMeter * cornersWidth, "corners")
            height = RubeUtils.number(pixelsPerMeter * cornersHeight, "corners")
        }
        if (json.flip !== undefined)
            mirrorX = json.flip
        if (json.filter === 0 || json.filter === 1)
            smooth = json.filter === 1
        else if (json.filter !== undefined)
            console.warn("RubeImage: Invalid filter setting: " + json.filter)
        internalInit(json, world)
    }
}
