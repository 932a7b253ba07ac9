import QtQuick
import Daxum
import "../utils"

// The iOS edge swipe: a drag that starts near the left edge of the top page moves the
// page to the right, the page below follows at half speed, and the release either pops
// the page or lets it snap back. It also holds the page's content, whose input it only
// takes over once a drag from the start zone passes the drag threshold.
MouseArea {
    id: handler

    readonly property var page: parent
    readonly property var navigationStack: page ? page.navigationStack : null
    readonly property bool active: Theme.isIos && !!page && page.canNavigateBack && page.backNavigationEnabled
                                   && page.backSwipeEnabled
    property real cancelThreshold: 0.25
    property real startTreshold: dp(72)
    property bool dragging: false
    property Item prevPage: null
    readonly property bool cancelling: cancelAnimation.running

    enabled: active && !cancelAnimation.running && !!navigationStack && !navigationStack.transitioning
             && navigationStack.currentPage === page && !page.isLeftCol

    drag.target: page
    drag.axis: Drag.None
    drag.minimumX: 0
    drag.maximumX: page ? page.width - 1 : 0
    drag.filterChildren: true

    onPressed: mouse => {
        if (mouse.x > startTreshold) {
            mouse.accepted = false
            drag.axis = Drag.None
            return
        }
        drag.axis = Drag.XAxis
        dragging = true
        prevPage = page.depth > 0 ? navigationStack.getPage(page.depth - 1) : null
        if (!prevPage)
            return
        navigationStack.previousPage = prevPage
        prevPage.xOffset = Qt.binding(() => (page.x - page.width) / 2)
        prevPage.transitionFactor = Qt.binding(() => Math.min(Math.max(page.x / page.width, 0), 1))
    }

    onReleased: mouse => {
        if (!dragging) {
            mouse.accepted = false
            return
        }
        dragging = false
        drag.axis = Drag.None
        if (prevPage)
            prevPage.xOffset = prevPage.xOffset
        const popTime = velocity.timeUntil(page.width)
        const cancelTime = velocity.timeUntil(0)
        const flickPop = popTime > 0 && popTime < 0.5
        const flickCancel = cancelTime > 0 && cancelTime < 0.5
        if (!flickPop && (flickCancel || page.x <= page.width * cancelThreshold)) {
            startCancel()
            return
        }
        const event = { accepted: true }
        page.willPop(event)
        if (!event.accepted) {
            startCancel()
            return
        }
        if (prevPage) {
            page.transitionFactor = prevPage.transitionFactor - 1
            prevPage.transitionFactor = 0
            prevPage = null
        }
        navigationStack.pop()
    }

    // Snaps the page back in half the transition time for a full width.
    function startCancel() {
        cancelAnimation.duration = page.width > 0 ? Math.abs(page.x) / page.width * Theme.stackViewTransitionDuration * 0.5 : 0
        cancelAnimation.start()
    }

    VelocityMeasurement {
        id: velocity
        target: handler.page
        property: "x"
        enabled: handler.drag.active
    }

    NumberAnimation {
        id: cancelAnimation
        target: handler.page
        property: "x"
        to: 0
        onStopped: {
            const below = handler.prevPage
            if (below) {
                below.transitionFactor = 0
                below.xOffset = 0
                below.x = 0
                handler.prevPage = null
            }
            handler.page.updateX()
        }
    }
}
