import QtQuick
import Daxum

// A figure that walks to and fro along a route over the level, facing the way it goes.
EntityBase {
    id: walker

    readonly property var route: [Qt.point(80, 230), Qt.point(520, 218), Qt.point(980, 232), Qt.point(1360, 222),
        Qt.point(980, 232), Qt.point(520, 218)]

    entityType: "walker"
    width: 32
    height: 32

    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Walker")

    GameSpriteSequence {
        id: figure

        // The route's second half leads back to its start.
        mirrorX: movement.currentWaypointIndex >= walker.route.length / 2

        GameSprite {
            name: "walk"
            source: Qt.resolvedUrl("../assets/walker.png")
            frameWidth: 32
            frameHeight: 32
            frameCount: 4
            frameRate: 8
        }
    }

    PathMovement {
        id: movement

        waypoints: walker.route.map(point => ({ x: point.x - walker.width / 2, y: point.y - walker.height }))
        velocity: 90
        loops: Animation.Infinite
        rotationAnimationEnabled: false
    }
}
