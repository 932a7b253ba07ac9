import QtQuick
import "ancestors.js" as Ancestors

// A row that the user drags sideways to uncover an option beside it: dragging right
// uncovers leftOption, dragging left uncovers rightOption. On release the row snaps
// open or back. Within one AppListView a press on a row closes every other open row.
Item {
    id: container

    property Item leftOption: null
    property Item rightOption: null
    property bool overshoot: true
    readonly property bool isLeft: currentSwipeX > 0
    readonly property bool isRight: currentSwipeX < 0
    property bool wasSnapped: false
    default property Item content: null
    property Item listView: Ancestors.findNamedAncestor(parent, "_AppListView")

    readonly property real swipeMaxLeft: leftOption ? leftOption.width : 0
    readonly property real swipeMaxRight: rightOption ? rightOption.width : 0
    readonly property bool isSwiping: dragArea.drag.active
    readonly property bool isSwipingLeft: isSwiping && isLeft
    readonly property bool isSwipingRight: isSwiping && isRight
    readonly property real targetX: isSwipingLeft ? swipeMaxLeft : isSwipingRight ? -swipeMaxRight : 0
    readonly property real currentSwipeMax: Math.abs(targetX)
    readonly property real currentSwipeX: dragArea.x
    readonly property real currentSwipeDistance: Math.abs(currentSwipeX)
    readonly property bool willSnap: wasSnapped ? currentSwipeDistance - currentSwipeMax > currentSwipeMax / 10
                                               : currentSwipeDistance > currentSwipeMax / 10
    readonly property bool isSnapped: currentSwipeX !== 0 && !isSwiping
    readonly property real defaultX: willSnap ? targetX : 0

    signal leftOptionShown()
    signal rightOptionShown()

    function hideOptions() {
        _.moveTo(0)
    }

    function showLeftOption() {
        _.moveTo(swipeMaxLeft)
    }

    function showRightOption() {
        _.moveTo(-swipeMaxRight)
    }

    width: parent ? parent.width : 0
    implicitHeight: content ? content.height : 0
    height: implicitHeight

    onContentChanged: _.place(content, contentContainer)
    onLeftOptionChanged: _.place(leftOption, leftContainer)
    onRightOptionChanged: _.place(rightOption, rightContainer)
    Component.onCompleted: {
        _.place(content, contentContainer)
        _.place(leftOption, leftContainer)
        _.place(rightOption, rightContainer)
    }

    QtObject {
        id: _

        function place(item, slot) {
            if (item)
                item.parent = slot
        }

        function moveTo(x) {
            moveAnimation.to = x
            moveAnimation.restart()
        }

        // The row settles where the release rule puts it; a side reports itself
        // shown only when the row comes to rest open on it.
        function stopDrag() {
            const restX = container.defaultX
            moveTo(restX)
            if (restX < 0)
                container.rightOptionShown()
            else if (restX > 0)
                container.leftOptionShown()
        }
    }

    Item {
        id: leftContainer
        width: container.swipeMaxLeft
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: dragArea.left
        anchors.rightMargin: Math.max(0, container.currentSwipeX - container.swipeMaxLeft)
    }

    MouseArea {
        id: dragArea
        width: container.width
        height: container.height
        propagateComposedEvents: false
        drag.target: dragArea
        drag.axis: Drag.XAxis
        drag.filterChildren: true
        drag.minimumX: !container.rightOption ? 0 : container.overshoot ? -container.width : -container.swipeMaxRight
        drag.maximumX: !container.leftOption ? 0 : container.overshoot ? container.width : container.swipeMaxLeft

        onPressed: {
            if (container.listView)
                container.listView.swipeGestureStarting(container)
            container.wasSnapped = container.currentSwipeX !== 0
        }
        // Released is reported while the drag still counts as active.
        onReleased: _.stopDrag()

        Item {
            id: contentContainer
            anchors.fill: parent
            enabled: !container.isSnapped
        }
    }

    Item {
        id: rightContainer
        width: container.swipeMaxRight
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: dragArea.right
        anchors.leftMargin: Math.max(0, container.currentSwipeDistance - container.swipeMaxRight)
    }

    Connections {
        target: container.listView
        function onSwipeGestureStarting(source) {
            if (source !== container && (container.currentSwipeX !== 0 || moveAnimation.running))
                container.hideOptions()
        }
    }

    NumberAnimation {
        id: moveAnimation
        target: dragArea
        property: "x"
        duration: 250
        easing.type: Easing.Linear
    }
}
