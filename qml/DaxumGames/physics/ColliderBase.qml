import QtQuick
import Daxum

// Gives the owning entity a dynamic body that follows the entity; the derived
// colliders add its one fixture. Active while both the entity's
// `collidersActive` and the collider's own `active` are true.
ComponentBase {
    id: colliderBase

    property alias body: body
    property alias fixtures: body.fixtures
    property bool active: owningEntity.collidersActive
    property alias collisionTestingOnlyMode: body.collisionTestingOnlyMode
    property alias linearDamping: body.linearDamping
    property alias angularDamping: body.angularDamping
    property alias linearVelocity: body.linearVelocity
    property alias angularVelocity: body.angularVelocity
    property alias fixedRotation: body.fixedRotation
    property alias bullet: body.bullet
    property alias bodyType: body.bodyType
    property alias sleepingAllowed: body.sleepingAllowed
    property alias force: body.force
    property alias torque: body.torque
    property alias gravityScale: body.gravityScale
    // Reads true while the body is awake; the scene loader writes awake flags through it.
    property alias sleeping: body.awake
    // "box", "circle" or "polygon", for the level editor.
    property string colliderType: ""

    width: owningEntity.width
    height: owningEntity.height

    function applyLinearImpulse(impulseVector, worldPoint) {
        body.applyLinearImpulse(impulseVector, worldPoint)
    }

    Body {
        id: body
        bodyType: Body.Dynamic
        target: colliderBase.owningEntity
        active: colliderBase.owningEntity.collidersActive && colliderBase.active
        sleepingAllowed: !collisionTestingOnlyMode
    }
}
