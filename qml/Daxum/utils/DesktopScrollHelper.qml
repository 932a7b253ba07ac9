import QtQuick
import DaxumInternal 4

// Mouse-wheel scrolling of a flickable on desktop: three lines of 20 pixels per
// wheel step, within the flickable's bounds, with its scroll indicators shown.
Loader {
    id: helper

    property Flickable flickable: null

    active: System.desktopPlatform

    onFlickableChanged: {
        if (item)
            item.configureFlickable()
    }

    sourceComponent: MouseArea {
        id: wheelArea
        parent: helper.flickable
        anchors.fill: parent
        z: -1
        propagateComposedEvents: true
        onPressed: mouse => mouse.accepted = false

        onWheel: wheel => {
            const flickableItem = helper.flickable
            if (!flickableItem)
                return
            const position = calculateNewPosition(flickableItem, wheel)
            flickableItem.flick(0, 0)
            flickableItem.contentY = position
            if (!cancelTimer.running)
                cancelTimer.start()
        }

        function configureFlickable() {
            if (!helper.flickable)
                return
            helper.flickable.interactive = false
            helper.flickable.maximumFlickVelocity = 100000
            helper.flickable.boundsBehavior = Flickable.StopAtBounds
            parent = helper.flickable
        }

        function calculateNewPosition(flickableItem, wheel) {
            if (flickableItem.contentHeight < flickableItem.height)
                return flickableItem.contentY
            if (wheel.pixelDelta.y === 0 && wheel.angleDelta.y === 0)
                return flickableItem.contentY
            const distance = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y / 8 / 15 * 20 * 3 : wheel.pixelDelta.y
            return scrollByPixelDelta(flickableItem, distance)
        }

        function scrollByPixelDelta(flickableItem, pixelDelta) {
            if (pixelDelta === 0)
                return flickableItem.contentY
            let lowest = flickableItem.originY + flickableItem.topMargin
            if (flickableItem.headerItem)
                lowest += flickableItem.headerItem.height
            const highest = flickableItem.contentHeight + flickableItem.bottomMargin + flickableItem.originY - flickableItem.height
            return Math.max(lowest, Math.min(highest, flickableItem.contentY - pixelDelta))
        }

        function scrollUp() {
            step(60)
        }

        function scrollDown() {
            step(-60)
        }

        function step(distance) {
            const flickableItem = helper.flickable
            if (!flickableItem)
                return
            flickableItem.flick(0, 0)
            flickableItem.contentY = scrollByPixelDelta(flickableItem, distance)
        }

        Timer {
            id: cancelTimer
            interval: 500
            onTriggered: {
                if (helper.flickable)
                    helper.flickable.cancelFlick()
            }
        }
    }
}
