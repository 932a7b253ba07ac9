import QtQuick
import Daxum
import "RubeUtils.js" as RubeUtils

// A revolute joint of a scene file. The file's limits are counter-clockwise
// radians; the joint's angles are clockwise degrees, so the file's upper limit
// becomes the lower angle and the lower limit the upper angle.
RevoluteJoint {
    id: joint

    signal internalInit(var json, var world)
    signal initialized()

    // Applies the scene file's fields; internalInit follows, for documents built on this one.
    function applyJSON(json, world) {
        if (json.anchorA !== undefined)
            localAnchorA = RubeUtils.toPoint(json.anchorA, world.pixelsPerMeter, "anchorA")
        if (json.anchorB !== undefined)
            localAnchorB = RubeUtils.toPoint(json.anchorB, world.pixelsPerMeter, "anchorB")
        if (json.enableLimit !== undefined)
            enableLimit = json.enableLimit
        if (json.enableMotor !== undefined)
            enableMotor = json.enableMotor
        if (json.upperLimit !== undefined)
            lowerAngle = RubeUtils.toDegrees(json.upperLimit, "upperLimit")
        if (json.lowerLimit !== undefined)
            upperAngle = RubeUtils.toDegrees(json.lowerLimit, "lowerLimit")
        if (json.maxMotorTorque !== undefined)
            maxMotorTorque = RubeUtils.number(json.maxMotorTorque, "maxMotorTorque")
        if (json.motorSpeed !== undefined)
            motorSpeed = RubeUtils.toDegrees(json.motorSpeed, "motorSpeed")
        if (json.collideConnected !== undefined)
            collideConnected = json.collideConnected
        internalInit(json, world)
    }
}
