import QtQuick
import Qt5Compat.GraphicalEffects
import "../styles"

// A coloured bubble with an arrow next to a target item, over a dimmed window that
// leaves a soft spotlight around the target. A new target or window size while the
// tool tip is open closes the bubble (keeping the background) and opens it again at
// the new place, which is how guided tours step from item to item.
AppOverlay {
    id: toolTip

    property Item target: null
    property string text: ""
    property real highlightSpread: 6
    property Gradient highlightGradient: Gradient {
        GradientStop { position: 0; color: "black" }
        GradientStop { position: 0.1; color: "black" }
        GradientStop { position: 0.15; color: Qt.rgba(0, 0, 0, 0.6) }
        GradientStop { position: 0.5; color: "transparent" }
    }
    property bool hideBubble: false
    property color color: Theme.tintColor
    property real radius: dp(4)
    property real arrowSize: dp(8)
    property color textColor: Theme.backgroundColor
    property real textSize: sp(16)
    property real horizontalMargin: dp(2)
    property real verticalMargin: 0
    property real horizontalPadding: dp(Theme.contentPadding)
    property real verticalPadding: dp(Theme.contentPadding)
    readonly property real maximumContentWidth: contentItem.width - 2 * horizontalPadding - 2 * horizontalMargin
    property Component contentComponent: Component {
        AppText {
            width: implicitWidth < toolTip.maximumContentWidth ? implicitWidth : toolTip.maximumContentWidth
            height: implicitHeight
            anchors.centerIn: parent ? parent : undefined
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: toolTip.textSize
            color: toolTip.textColor
            // Taken once, so that a bubble keeps its text while the next one opens.
            Component.onCompleted: text = toolTip.text
        }
    }

    backgroundColor: Qt.rgba(0, 0, 0, 0.25)
    animationDuration: 200
    backgroundAnimationDuration: 200
    openAnimation: NumberAnimation {
        target: toolTip.item
        property: "tooltipScale"
        from: 0
        to: 1
        duration: toolTip.animationDuration
        easing.type: Easing.OutBack
        easing.overshoot: 0.9
    }
    closeAnimation: NumberAnimation {
        target: toolTip.item
        property: "tooltipScale"
        to: 0
        duration: toolTip.animationDuration
        easing.type: Easing.InBack
        easing.overshoot: 0.9
    }
    backgroundItem: Item {
        id: highlightBackgroundItem
        anchors.fill: parent

        Rectangle {
            id: backgroundRect
            anchors.fill: parent
            color: toolTip.backgroundColor
            layer.enabled: true
            layer.effect: OpacityMask {
                maskSource: mask
                invert: true
            }
        }

        Item {
            id: mask
            anchors.fill: parent
            visible: false

            RadialGradient {
                id: maskLocalItem
                gradient: toolTip.highlightGradient
            }
        }
    }

    sourceItem: itemComponent

    onOpening: Qt.callLater(_.updateMaskPosition)
    onClosing: keepBackground => _.doBackgroundAnimation = keepBackground
    onClosed: {
        if (_.reOpen)
            reOpenTimer.restart()
    }
    onTargetChanged: {
        Qt.callLater(_.updateMaskPosition)
        Qt.callLater(_.reopenOnSizeOrTargetChange)
    }

    ParallelAnimation {
        id: maskAnimation

        property real duration: toolTip.backgroundAnimationDuration
        property rect to

        NumberAnimation {
            target: maskLocalItem
            property: "x"
            to: maskAnimation.to.x
            duration: maskAnimation.duration
            easing.type: Easing.InOutCubic
        }
        NumberAnimation {
            target: maskLocalItem
            property: "y"
            to: maskAnimation.to.y
            duration: maskAnimation.duration
            easing.type: Easing.InOutCubic
        }
        NumberAnimation {
            target: maskLocalItem
            property: "width"
            to: maskAnimation.to.width
            duration: maskAnimation.duration
            easing.type: Easing.InOutCubic
        }
        NumberAnimation {
            target: maskLocalItem
            property: "height"
            to: maskAnimation.to.height
            duration: maskAnimation.duration
            easing.type: Easing.InOutCubic
        }
    }

    Connections {
        id: reopenConnection
        target: toolTip
        enabled: toolTip.isOpen
        function onWidthChanged() {
            Qt.callLater(_.reopenOnSizeOrTargetChange)
        }
        function onHeightChanged() {
            Qt.callLater(_.reopenOnSizeOrTargetChange)
        }
    }

    Timer {
        id: reOpenTimer
        interval: 50
        onTriggered: {
            _.reOpen = false
            toolTip.open()
        }
    }

    Component {
        id: itemComponent

        Item {
            id: tipItem

            property point localAppCenter
            property rect localTargetRect
            property real horizontalMargin
            property real verticalMargin
            property real horizontalPadding
            property real verticalPadding
            property Item contentItemInstance: null
            property real tooltipScale: 1

            readonly property real areaWidth: toolTip.contentItem.width
            readonly property real areaHeight: toolTip.contentItem.height
            readonly property real alignCenterX: localTargetRect.x - (width - localTargetRect.width) / 2
            readonly property real alignLeftX: localTargetRect.x + width > areaWidth ? 0 : Math.max(0, localTargetRect.x)
            readonly property real alignRightX: Math.max(0, Math.min(areaWidth - width,
                                                                      localTargetRect.x + localTargetRect.width - width))
            readonly property real alignTopY: localTargetRect.y - height
            readonly property real alignBottomY: localTargetRect.y + localTargetRect.height
            readonly property bool targetIsBigger: localTargetRect.width > width
            readonly property bool alignRight: localTargetRect.x + localTargetRect.width / 2 > localAppCenter.x
            readonly property bool alignCenter: targetIsBigger
                                                || (!alignRight && alignCenterX > 0)
                                                || (alignRight && alignCenterX + width < areaWidth)
            readonly property bool alignOnTop: localTargetRect.y + localTargetRect.height / 2
                                               > localAppCenter.y - areaHeight / 6

            function setBubbleSize() {
                bubbleItem.width = bubbleContent.childrenRect.width + 2 * horizontalPadding
                bubbleItem.height = bubbleContent.childrenRect.height + 2 * verticalPadding
                width = bubbleItem.width + 2 * horizontalMargin
                height = bubbleItem.height + 2 * verticalMargin
            }

            x: alignCenter ? alignCenterX : !alignRight ? alignLeftX : alignRightX
            y: alignOnTop ? alignTopY : alignBottomY
            transform: Scale {
                origin.x: arrowItem.x + toolTip.arrowSize / 2 + tipItem.horizontalMargin
                origin.y: tipItem.alignOnTop ? tipItem.height - tipItem.verticalMargin : tipItem.verticalMargin
                xScale: tipItem.tooltipScale
                yScale: tipItem.tooltipScale
            }

            Component.onCompleted: {
                horizontalMargin = toolTip.horizontalMargin
                verticalMargin = toolTip.verticalMargin
                horizontalPadding = toolTip.horizontalPadding
                verticalPadding = toolTip.verticalPadding
                if (toolTip.target) {
                    localAppCenter = Qt.point(areaWidth / 2, areaHeight / 2 + 2 * verticalMargin)
                    localTargetRect = toolTip.target.mapToItem(toolTip.contentItem, 0, 0,
                                                               toolTip.target.width, toolTip.target.height)
                    contentItemInstance = toolTip.contentComponent.createObject(bubbleContent)
                }
                setBubbleSize()
            }

            Connections {
                target: toolTip
                function onItemWillDestroy() {
                    if (toolTip.item === tipItem && tipItem.contentItemInstance)
                        tipItem.contentItemInstance.destroy()
                }
            }

            Item {
                id: bubbleItem
                anchors.centerIn: parent
                anchors.verticalCenterOffset: tipItem.alignOnTop ? -toolTip.arrowSize / 2 : toolTip.arrowSize / 2

                Rectangle {
                    anchors.fill: parent
                    color: toolTip.color
                    radius: toolTip.radius
                    visible: !toolTip.hideBubble
                }

                Rectangle {
                    id: arrowItem
                    x: tipItem.localTargetRect.x + tipItem.localTargetRect.width / 2 - tipItem.x - toolTip.arrowSize / 2
                    y: tipItem.alignOnTop ? bubbleItem.height - toolTip.arrowSize / 2 - dp(2)
                                          : -toolTip.arrowSize / 2 + dp(2)
                    width: toolTip.arrowSize
                    height: toolTip.arrowSize
                    rotation: 45
                    color: toolTip.color
                    visible: !toolTip.hideBubble
                }

                Item {
                    id: bubbleContent
                    anchors.fill: parent
                    onChildrenRectChanged: Qt.callLater(tipItem.setBubbleSize)
                }
            }
        }
    }

    QtObject {
        id: _

        property bool doBackgroundAnimation: false
        property bool reOpen: false

        function updateMaskPosition() {
            if (toolTip.backgroundItem !== highlightBackgroundItem || toolTip.isClosing)
                return
            const target = toolTip.target
            const rect = target ? target.mapToItem(toolTip, 0, 0, target.width, target.height) : Qt.rect(0, 0, 0, 0)
            let width = rect.width * toolTip.highlightSpread
            let height = rect.height * toolTip.highlightSpread
            if (width > height)
                height = Math.max(height, width / 2)
            else
                width = Math.max(width, height / 2)
            const spot = Qt.rect(rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height)
            if (doBackgroundAnimation || toolTip.isOpen || maskAnimation.running) {
                maskAnimation.duration = toolTip.backgroundAnimationDuration * (toolTip.isOpen ? 1.5 : 1)
                maskAnimation.to = spot
                maskAnimation.restart()
            } else {
                maskLocalItem.x = spot.x
                maskLocalItem.y = spot.y
                maskLocalItem.width = spot.width
                maskLocalItem.height = spot.height
            }
        }

        function reopenOnSizeOrTargetChange() {
            if (!toolTip.isOpen || toolTip.isClosing || reOpen)
                return
            reOpen = true
            toolTip.close(true)
        }
    }
}
