import QtQuick
import QtTest
import Daxum 4.0

// A parallax layer inside a moving level is shown moving by the level's movement times
// its ratio, also when it follows a target that is not its parent.
TestCase {
    id: testCase
    name: "ParallaxItem"

    Component {
        id: levelComponent
        Item {
            property alias parallax: layer
            property alias nestedLayer: nestedLayer

            ParallaxItem {
                id: layer
            }

            Item {
                x: 10
                ParallaxItem {
                    id: nestedLayer
                    parallaxPositionTarget: layer.parent
                }
            }
        }
    }

    function test_shownMovementIsScaledByTheRatio_data() {
        return [
            { tag: "half in x", ratio: Qt.point(0.5, 1), shown: Qt.point(-50, 30) },
            { tag: "with the level", ratio: Qt.point(1, 1), shown: Qt.point(-100, 30) },
            { tag: "nearer in y", ratio: Qt.point(1, 2), shown: Qt.point(-100, 60) },
            { tag: "fixed", ratio: Qt.point(0, 0), shown: Qt.point(0, 0) }
        ]
    }

    function test_shownMovementIsScaledByTheRatio(data) {
        const level = createTemporaryObject(levelComponent, testCase)
        level.parallax.ratio = data.ratio
        level.nestedLayer.ratio = data.ratio
        level.x -= 100
        level.y += 30
        compare(Qt.point(level.x + level.parallax.x, level.y + level.parallax.y), data.shown)
        const nested = level.nestedLayer
        compare(Qt.point(level.x + nested.parent.x + nested.x, level.y + nested.y), Qt.point(data.shown.x + 10, data.shown.y))
    }

    function test_stepsAddUp() {
        const level = createTemporaryObject(levelComponent, testCase)
        level.parallax.ratio = Qt.point(0.5, 1)
        for (let step = 0; step < 4; ++step)
            level.x -= 25
        compare(level.x + level.parallax.x, -50)
    }

    function test_aNewTargetIsFollowedFromWhereItStands() {
        const level = createTemporaryObject(levelComponent, testCase)
        const target = level.nestedLayer.parent
        target.x = 500
        level.parallax.ratio = Qt.point(0.5, 1)
        level.parallax.parallaxPositionTarget = target
        target.x = 400
        compare(level.parallax.x, 50)
    }
}
