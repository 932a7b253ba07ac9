import QtQuick
import Daxum

// An endless background: a strip of the image, the second image (the first mirrored
// when there is none) and the image again scrolls at movementVelocity × ratio along
// one axis; when it has moved by the first two images it jumps back, which shows the
// same picture, so the scrolling has no seam.
Item {
    id: background

    property url sourceImage
    property url sourceImage2
    readonly property alias image: firstImage
    property bool mirrorSecondImage: String(sourceImage2) === ""
    property point movementVelocity: Qt.point(0, 0)
    property point ratio: Qt.point(1, 1)
    property bool running: true

    // 0 scrolls horizontally, 1 vertically.
    property int __direction: 0
    readonly property real __totalVelocityX: movementVelocity.x * ratio.x
    readonly property real __totalVelocityY: movementVelocity.y * ratio.y
    readonly property real __loopWidth: firstImage.width + secondImage.width
    readonly property real __loopHeight: firstImage.height + secondImage.height

    width: firstImage.width
    height: firstImage.height

    function resetBackgrounds() {
        strip.x = 0
        strip.y = 0
    }

    onMovementVelocityChanged: {
        if (movementVelocity.x !== 0)
            __direction = 0
        else if (movementVelocity.y !== 0)
            __direction = 1
    }

    Item {
        id: strip

        readonly property bool horizontal: background.__direction === 0

        MultiResolutionImage {
            id: firstImage
            source: background.sourceImage
        }

        MultiResolutionImage {
            id: secondImage
            source: String(background.sourceImage2) !== "" ? background.sourceImage2 : background.sourceImage
            x: strip.horizontal ? firstImage.width : 0
            y: strip.horizontal ? 0 : firstImage.height
            mirrorX: background.mirrorSecondImage && strip.horizontal
            mirrorY: background.mirrorSecondImage && !strip.horizontal
        }

        MultiResolutionImage {
            source: background.sourceImage
            x: strip.horizontal ? background.__loopWidth : 0
            y: strip.horizontal ? 0 : background.__loopHeight
        }
    }

    MovementAnimation {
        target: strip
        property: "x"
        velocity: background.__totalVelocityX
        running: background.running && background.__direction === 0
        minPropertyValue: -background.__loopWidth
        maxPropertyValue: 0
        onLimitReached: strip.x = background.__totalVelocityX > 0 ? -background.__loopWidth : 0
    }

    MovementAnimation {
        target: strip
        property: "y"
        velocity: background.__totalVelocityY
        running: background.running && background.__direction === 1
        minPropertyValue: -background.__loopHeight
        maxPropertyValue: 0
        onLimitReached: strip.y = background.__totalVelocityY > 0 ? -background.__loopHeight : 0
    }
}
