import QtQuick
import Daxum

// The level: three windows wide. The camera moves and scales this item; the hills inside their parallax
// layer move at half its speed, which makes them look far away.
Item {
    id: level

    readonly property real groundY: 262

    width: 1440
    height: 320

    ParallaxItem {
        ratio: Qt.point(0.5, 1)

        // Far enough to the left and right to cover the level while the layer lags behind.
        Row {
            x: -240
            y: 120
            Repeater {
                model: 4
                Image { source: Qt.resolvedUrl("../assets/hills.png") }
            }
        }
    }

    PolygonItem {
        y: level.groundY
        fill: true
        texture: Qt.resolvedUrl("../assets/ground.png")
        vertices: [Qt.point(0, 8), Qt.point(360, 0), Qt.point(720, 10), Qt.point(1080, 0), Qt.point(1440, 6),
            Qt.point(1440, 58), Qt.point(0, 58)]
    }

    LineItem {
        points: walker.route
        lineWidth: 2
        color: "#80ffffff"
        rounded: true
    }

    Walker {
        id: walker
    }

    Campfire {
        x: 300
        y: level.groundY + 4
    }

    Wisp {
        x: 190
        y: 84
    }
}
