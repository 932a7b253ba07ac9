import QtQuick
import Daxum

// A physics world the size of its parent scene, without gravity until the game
// sets one, with a debug view over the scene in debug builds of Qt.
World {
    id: world

    property alias debugDrawVisible: debugDraw.visible
    property alias debugDraw: debugDraw
    property int updatesPerSecondForPhysics: 30

    gravity.y: 0
    timeStep: 1 / updatesPerSecondForPhysics
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    z: 1

    DebugDraw {
        id: debugDraw
        world: world
        anchors.fill: world
        opacity: 0.5
        visible: System.debugBuild
    }
}
