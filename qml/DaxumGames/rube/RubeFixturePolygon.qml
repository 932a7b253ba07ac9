import QtQuick
import Daxum
import "FixtureCommons.js" as FixtureCommons
import "RubeUtils.js" as RubeUtils

// A polygon fixture of a scene file.
Polygon {
    id: fixture

    signal internalInit(var json, var world)
    signal initialized()

    // Applies the scene file's fields; internalInit follows, for documents built on this one.
    function applyJSON(json, world) {
        FixtureCommons.apply(fixture, json, world)
        const corners = json.polygon.vertices
        if (corners !== undefined)
            vertices = RubeUtils.points(corners.x, corners.y, "vertices", 0, world.pixelsPerMeter)
        internalInit(json, world)
    }
}
