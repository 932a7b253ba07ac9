import QtQuick
import Daxum

// A box the size of the collider (by default the entity's), shifted by the
// collider's x and y within the entity.
ColliderBase {
    id: collider

    property alias fixture: fixture
    property alias friction: fixture.friction
    property alias restitution: fixture.restitution
    property alias density: fixture.density
    property alias sensor: fixture.sensor
    property alias categories: fixture.categories
    property alias collidesWith: fixture.collidesWith
    property alias groupIndex: fixture.groupIndex

    objectName: "boxCollider"
    colliderType: "box"

    fixtures: Box {
        id: fixture
        x: collider.x
        y: collider.y
        width: collider.width
        height: collider.height
        sensor: collider.collisionTestingOnlyMode
    }
}
