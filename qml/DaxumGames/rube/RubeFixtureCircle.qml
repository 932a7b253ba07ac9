import QtQuick
import Daxum
import "FixtureCommons.js" as FixtureCommons
import "RubeUtils.js" as RubeUtils

// A circle fixture of a scene file.
Circle {
    id: fixture

    signal internalInit(var json, var world)
    signal initialized()

    // Applies the scene file's fields; internalInit follows, for documents built on this one.
    function applyJSON(json, world) {
        FixtureCommons.apply(fixture, json, world)
        const circle = json.circle
        const centre = circle.center !== undefined ? RubeUtils.toPoint(circle.center, world.pixelsPerMeter, "center")
                                                   : Qt.point(0, 0)
        if (circle.radius !== undefined)
            radius = RubeUtils.number(world.pixelsPerMeter * RubeUtils.number(circle.radius, "radius"), "radius")
        // x and y are the corner of the circle's bounding square.
        x = centre.x - radius
        y = centre.y - radius
        internalInit(json, world)
    }
}
