import QtQuick
import Daxum
import "FixtureCommons.js" as FixtureCommons

// A polygon fixture of a scene file.
Polygon {
    id: fixture

    signal internalInit(var json, var world)
    signal initialized()

    // Applies the scene file's fields; internalInit follows, for documents built on this one.
    function applyJSON(json, world) {
        FixtureCommons.apply(fixture, json, world)
        const corners = json.polygon.vertices
        if (corners !== undefined) {
            const points = []
            for (let i = 0; i < corners.x.length; i++)
                points.push(Qt.point(world.pixelsPerMeter * corners.x[i], world.pixelsPerMeter * -corners.y[i]))
            vertices = points
        }
        internalInit(json, world)
    }
}
