import QtQuick
import Daxum
import Daxum.impl

// The root of a converted skeleton document: it holds the bones, slots and images
// and the skeleton's animations, switches between the animations and can keep a box
// around all images up to date.
Item {
    id: skeleton

    property string imageFolder: ""
    readonly property ParallelAnimation currentAnimation: d.currentAnimation
    property bool boundingBoxEnabled: false
    readonly property rect boundingBox: d.boundingBox
    readonly property Item boundingBoxItem: boxItem

    // Stops the running animation, if any, and starts `animation`.
    function animate(animation) {
        if (d.currentAnimation)
            d.currentAnimation.stop()
        animation.start()
        d.currentAnimation = animation
    }

    // Returns the bones, slots and attachments of the skeleton to their setup state.
    function reset() {
        for (let i = 0; i < children.length; ++i) {
            if (children[i].reset)
                children[i].reset()
        }
        for (let i = 0; i < resources.length; ++i) {
            if (resources[i].reset)
                resources[i].reset()
        }
    }

    QtObject {
        id: d
        property ParallelAnimation currentAnimation: null
        property rect boundingBox: Qt.rect(0, 0, 0, 0)
    }

    Item {
        id: boxItem
        x: d.boundingBox.x
        y: d.boundingBox.y
        width: d.boundingBox.width
        height: d.boundingBox.height
    }

    Timer {
        interval: 16
        repeat: true
        running: skeleton.boundingBoxEnabled
        onTriggered: d.boundingBox = SkeletonBounds.of(skeleton)
    }
}
