import QtQuick
import Daxum
import "RubeUtils.js" as RubeUtils

// The entity of one body of a scene file. Its collider has no fixtures of its
// own: the loader adds the file's fixtures to `body`.
EntityBase {
    id: rubeBody

    property alias active: collider.active
    property alias angularDamping: collider.angularDamping
    property alias angularVelocity: collider.angularVelocity
    property alias body: collider.body
    property alias bodyType: collider.bodyType
    property alias bullet: collider.bullet
    property alias collisionTestingOnlyMode: collider.collisionTestingOnlyMode
    property alias fixedRotation: collider.fixedRotation
    property alias fixtures: collider.fixtures
    property alias force: collider.force
    property alias gravityScale: collider.gravityScale
    property alias linearDamping: collider.linearDamping
    property alias linearVelocity: collider.linearVelocity
    property alias sleeping: collider.sleeping
    property alias sleepingAllowed: collider.sleepingAllowed
    property alias torque: collider.torque
    // The file's custom properties by name.
    property var customProperties: ({})
    // Per fixture (by its place in `fixtures`), the object forwarding its contacts.
    property var connections: ({})

    signal internalInit(var bodyJSON, var world)
    signal fixturesFinished()
    signal initialized()
    signal beginContact(Fixture other, point contactNormal)
    signal contactChanged(Fixture other)
    signal endContact(Fixture other)

    entityType: "rubeBody"

    function applyLinearImpulse(impulseVector, worldPoint) {
        collider.applyLinearImpulse(impulseVector, worldPoint)
    }

    function applyBodyType(type) {
        const bodyTypes = [Body.Static, Body.Kinematic, Body.Dynamic]
        if (bodyTypes[type] === undefined)
            console.warn("RubeBody: Invalid body type in RUBE JSON: " + type)
        else
            bodyType = bodyTypes[type]
    }

    // Applies the scene file's fields; internalInit follows, for documents built on this one.
    function applyJSON(bodyJSON, world) {
        const pixelsPerMeter = world.pixelsPerMeter
        if (bodyJSON.active !== undefined)
            active = bodyJSON.active
        if (bodyJSON.angle !== undefined)
            rotation = RubeUtils.toDegrees(bodyJSON.angle, "angle")
        if (bodyJSON.angularDamping !== undefined)
            angularDamping = RubeUtils.number(bodyJSON.angularDamping, "angularDamping")
        if (bodyJSON.angularVelocity !== undefined)
            angularVelocity = RubeUtils.number(RubeUtils.number(bodyJSON.angularVelocity, "angularVelocity") * 180 / Math.PI,
                                               "angularVelocity")
        if (bodyJSON.awake !== undefined)
            sleeping = bodyJSON.awake
        if (bodyJSON.type !== undefined)
            applyBodyType(bodyJSON.type)
        if (bodyJSON.bullet !== undefined)
            bullet = bodyJSON.bullet
        if (bodyJSON.fixedRotation !== undefined)
            fixedRotation = bodyJSON.fixedRotation
        if (bodyJSON.gravityScale !== undefined)
            gravityScale = RubeUtils.number(bodyJSON.gravityScale, "gravityScale")
        if (bodyJSON.linearDamping !== undefined)
            linearDamping = RubeUtils.number(bodyJSON.linearDamping, "linearDamping")
        if (bodyJSON.linearVelocity !== undefined)
            linearVelocity = RubeUtils.toPoint(bodyJSON.linearVelocity, pixelsPerMeter, "linearVelocity")
        if (bodyJSON.position !== undefined) {
            const position = RubeUtils.toPoint(bodyJSON.position, pixelsPerMeter, "position")
            x = position.x
            y = position.y
        }
        if (bodyJSON.allowSleep !== undefined)
            sleepingAllowed = bodyJSON.allowSleep
        customProperties = RubeUtils.customPropertiesToObject(bodyJSON.customProperties)
        internalInit(bodyJSON, world)
    }

    onFixturesFinished: {
        body.resetMassData()
        for (let i = 0; i < fixtures.length; i++) {
            if (connections[i] === undefined)
                connections[i] = contactForwarding.createObject(rubeBody, { target: fixtures[i] })
        }
    }

    ColliderBase {
        id: collider
    }

    Component {
        id: contactForwarding

        Connections {
            function onBeginContact(other, contactNormal) {
                rubeBody.beginContact(other, contactNormal)
            }
            function onContactChanged(other) {
                rubeBody.contactChanged(other)
            }
            function onEndContact(other) {
                rubeBody.endContact(other)
            }
        }
    }
}
