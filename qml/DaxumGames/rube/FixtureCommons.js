// Settings that polygon and circle fixtures of a scene file share.
.pragma library
.import "RubeUtils.js" as RubeUtils

function apply(fixture, json, world) {
    const pixelsPerMeter = world.pixelsPerMeter
    if (json.density !== undefined)
        fixture.density = RubeUtils.number(RubeUtils.number(json.density, "density") / (pixelsPerMeter * pixelsPerMeter),
                                           "density")
    const numbers = [["filter-categoryBits", "categories"], ["filter-groupIndex", "groupIndex"],
                     ["filter-maskBits", "collidesWith"], ["friction", "friction"], ["restitution", "restitution"]]
    for (const [field, property] of numbers) {
        if (json[field] !== undefined)
            fixture[property] = RubeUtils.number(json[field], field)
    }
    if (json.sensor !== undefined)
        fixture.sensor = json.sensor
}
