import QtQuick
import Daxum

// A circle whose bounding square starts at the collider's x and y in the entity.
ColliderBase {
    id: collider

    property alias fixture: fixture
    property alias radius: fixture.radius
    property alias friction: fixture.friction
    property alias restitution: fixture.restitution
    property alias density: fixture.density
    property alias sensor: fixture.sensor
    property alias categories: fixture.categories
    property alias collidesWith: fixture.collidesWith
    property alias groupIndex: fixture.groupIndex

    objectName: "circleCollider"
    colliderType: "circle"

    fixtures: Circle {
        id: fixture
        x: collider.x
        y: collider.y
        sensor: collider.collisionTestingOnlyMode
    }
}
