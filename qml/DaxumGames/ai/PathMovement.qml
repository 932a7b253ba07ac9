import QtQuick
import Daxum
import Daxum.impl

// Moves its entity along `waypoints` at `velocity` units per second, turning it the
// shorter way towards each next waypoint within rotationAnimationDuration. The path
// runs `loops` times, or for ever with Animation.Infinite. The walking itself is
// native: segment data is computed once per waypoint list, so reaching a waypoint
// costs no script.
ComponentBase {
    id: movement

    property var waypoints
    property alias velocity: walker.velocity
    readonly property alias completePathAnimationDuration: walker.completeDuration
    property alias rotationAnimationDuration: walker.rotationDuration
    property alias rotationAnimationEnabled: walker.rotationEnabled
    property alias running: walker.running
    property alias paused: walker.paused
    property alias loops: walker.loops
    readonly property alias currentWaypointIndex: walker.currentWaypointIndex

    property bool __isCompleted: false

    signal pathCompleted()
    signal waypointReached(int waypointIndex)

    function start() {
        running = true
    }

    function stop() {
        running = false
    }

    function reset() {
        if (!__hasWaypoints()) {
            console.debug("WARNING: PathMovementFast: no waypoints were defined, and reset() is called - thus no animation can be started!")
            return
        }
        walker.reset()
    }

    function __hasWaypoints() {
        return waypoints !== undefined && waypoints !== null && waypoints.length > 0
    }

    function __applyWaypoints() {
        console.debug("updateAnimationsFromWaypoints(), new waypoints:", waypoints, JSON.stringify(waypoints))
        if (!__hasWaypoints()) {
            console.debug("WARNING: PathMovementFast: no waypoints were defined - thus no animation can be started!")
            return
        }
        walker.setWaypoints(waypoints)
    }

    onWaypointsChanged: {
        console.debug("PathMovement: waypoints changed")
        if (__isCompleted)
            __applyWaypoints()
    }

    Component.onCompleted: {
        __isCompleted = true
        walker.waypointReached.connect(waypointReached)
        walker.pathCompleted.connect(pathCompleted)
        __applyWaypoints()
    }

    PathWalker {
        id: walker
        target: movement.owningEntity
    }
}
