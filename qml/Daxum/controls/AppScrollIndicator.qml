import QtQuick
import "../styles"
import "../utils"

// A thin bar that shows where the visible area of a flickable lies within its content.
// It shows while the content moves and fades out shortly after the motion stops, keeps
// its length for the whole motion and shortens while the content is pulled past an end.
Rectangle {
    id: scrollbar

    property Flickable flickable: parent instanceof Flickable ? parent : null
    property real minHeight: Theme.isAndroid ? dp(16) : dp(32)
    property real verticalOffset: dp(2)

    color: Theme.scrollbarColor
    width: Theme.isAndroid ? dp(4) : dp(3)
    radius: Theme.isAndroid ? 0 : width
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: dp(2)
    height: Math.max(2 * width, _.scrollHeight * _.heightFactor)
    y: _.overscrollTop ? verticalOffset
       : _.overscrollBottom ? flickable.height - height - verticalOffset
       : _.scrollY + verticalOffset
    opacity: 0
    visible: opacity > 0

    QtObject {
        id: _

        readonly property real overscrollMax: dp(50)
        readonly property bool overscrollTop: !!flickable && flickable.contentY < flickable.originY
        readonly property bool overscrollBottom: !!flickable
            && flickable.contentY + flickable.height > flickable.originY + flickable.contentHeight
        readonly property real heightFactor: {
            if (overscrollTop)
                return 1 + (flickable.contentY - flickable.originY) / overscrollMax
            if (overscrollBottom)
                return 1 - (flickable.contentY + flickable.height - flickable.originY - flickable.contentHeight) / overscrollMax
            return 1
        }
        property real scrollY: 0
        property real scrollHeight: 0
        readonly property real scrollHeightValue: flickable
            ? Math.max(scrollbar.minHeight, flickable.visibleArea.heightRatio * flickable.height - dp(4))
            : scrollbar.minHeight
        readonly property bool shown: !!flickable && flickable.visibleArea.heightRatio < 1
            && Math.abs(customVelocity.currentVelocity) > 0

        Behavior on scrollHeight {
            NumberAnimation { duration: 250 }
        }

        onShownChanged: {
            const duration = scrollbar.opacity > 0 ? 250 : 0
            fadePause.duration = duration
            fadeAnimation.duration = duration
            fadeAnimation.to = shown ? 1 : 0
            fade.restart()
        }
    }

    VelocityMeasurement {
        id: customVelocity

        property real lastVelocity: 0

        target: scrollbar.flickable
        property: "contentY"

        // The length is taken once, when a motion begins, and kept until the next one.
        onCurrentVelocityChanged: {
            if (currentVelocity !== 0 && lastVelocity === 0)
                _.scrollHeight = _.scrollHeightValue
            lastVelocity = currentVelocity
        }
    }

    SequentialAnimation {
        id: fade
        PauseAnimation { id: fadePause }
        NumberAnimation {
            id: fadeAnimation
            target: scrollbar
            property: "opacity"
            easing.type: Easing.InOutQuad
        }
    }

    // The bar follows the scroll position but never moves against the scroll direction.
    Connections {
        target: scrollbar.flickable ? scrollbar.flickable.visibleArea : null

        function onYPositionChanged() {
            const flickable = scrollbar.flickable
            const track = flickable.height - 2 * scrollbar.verticalOffset
            const newY = Math.max(0, Math.min(track - scrollbar.height, flickable.visibleArea.yPosition * track))
            if ((newY - scrollbar.y) * flickable.verticalVelocity >= 0)
                _.scrollY = newY
        }
    }
}
