// Settings that polygon and circle fixtures of a scene file share.
.pragma library

function apply(fixture, json, world) {
    const pixelsPerMeter = world.pixelsPerMeter
    if (json.density !== undefined)
        fixture.density = json.density / (pixelsPerMeter * pixelsPerMeter)
    if (json["filter-categoryBits"] !== undefined)
        fixture.categories = json["filter-categoryBits"]
    if (json["filter-groupIndex"] !== undefined)
        fixture.groupIndex = json["filter-groupIndex"]
    if (json["filter-maskBits"] !== undefined)
        fixture.collidesWith = json["filter-maskBits"]
    if (json.friction !== undefined)
        fixture.friction = json.friction
    if (json.restitution !== undefined)
        fixture.restitution = json.restitution
    if (json.sensor !== undefined)
        fixture.sensor = json.sensor
}
