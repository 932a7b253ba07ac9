import QtQuick
import Daxum

// A convex polygon of 3 to 8 vertices in entity pixels, relative to the
// entity's top-left corner.
ColliderBase {
    id: collider

    property alias fixture: fixture
    property alias vertices: fixture.vertices
    property alias friction: fixture.friction
    property alias restitution: fixture.restitution
    property alias density: fixture.density
    property alias sensor: fixture.sensor
    property alias categories: fixture.categories
    property alias collidesWith: fixture.collidesWith
    property alias groupIndex: fixture.groupIndex

    objectName: "PolygonCollider"
    colliderType: "polygon"

    fixtures: Polygon {
        id: fixture
        sensor: collider.collisionTestingOnlyMode
    }
}
