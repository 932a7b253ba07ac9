import QtQuick
import Daxum

// The bar content of one page: the left slot (back button or left item), the title
// slot and the right slot. It places the title centred or after the left slot, tells a
// row in the right slot how much room it has, and keeps clear of the safe area.
Item {
    id: content

    property bool backButtonVisible: false
    property real defaultBarItemPadding: 0
    property bool titleAlignLeft: false
    property int titleAlignBottom: 0
    property real titleLeftMargin: 0
    property real titleBottomMargin: 0
    property Item leftBarItem: null
    property Item rightBarItem: null
    property Item titleItem: null
    property var navigationBar: parent
    readonly property var navigationStack: _private.findStack(navigationBar)
    property real titleItemTranslationX: 0
    property Component backButtonItem: null
    readonly property bool backButtonItemPressed: backButton.mouseArea.pressed || titleArea.pressed
    readonly property ButtonBarItem backButton: ButtonBarItem {
        id: backButtonInstance
        Accessible.name: qsTr("Back")
        enabled: content.backButtonVisible
        overridePressedState: titleArea.pressed
        onClicked: content._popStack()
    }

    readonly property bool _splitActive: !!navigationStack && navigationStack.splitViewActive
    readonly property bool _isLeftColBar: !!navigationBar && !!navigationBar.isLeftColBar
    readonly property real _leftInset: Theme._nativeUtilsAvailable && (!_splitActive || _isLeftColBar)
                                       ? NativeUtils.safeAreaInsets.left : 0
    readonly property real _rightInset: Theme._nativeUtilsAvailable && (!_splitActive || !_isLeftColBar)
                                        ? NativeUtils.safeAreaInsets.right : 0

    x: _leftInset
    width: (navigationBar ? navigationBar.width : 0) - _leftInset - _rightInset
    height: dp(Theme.navigationBar.height)
    anchors.bottom: parent ? parent.bottom : undefined

    // The stack's density units, which fit where the stack is placed.
    function dp(px) {
        if (navigationStack)
            return navigationStack.dp(px)
        return typeof getApplication === "function" ? getApplication().dp(px) : px
    }

    function _popStack() {
        if (navigationStack)
            navigationStack.pop()
    }

    onBackButtonVisibleChanged: { _private.fillLeftSlot(); titleItemContainer.updateWidth() }
    onLeftBarItemChanged: { _private.fillLeftSlot(); titleItemContainer.updateWidth() }
    onRightBarItemChanged: { _private.fillSlot(rightItem, rightBarItem); titleItemContainer.updateWidth() }
    onTitleItemChanged: { _private.fillSlot(titleItemContainer, titleItem); titleItemContainer.updateWidth() }
    onDefaultBarItemPaddingChanged: titleItemContainer.updateWidth()
    onTitleAlignLeftChanged: titleItemContainer.updateWidth()
    onTitleAlignBottomChanged: titleItemContainer.updateWidth()
    onTitleLeftMarginChanged: titleItemContainer.updateWidth()
    onTitleBottomMarginChanged: titleItemContainer.updateWidth()
    onBackButtonItemChanged: _private.createBackButtonContent()
    onWidthChanged: titleItemContainer.scheduleUpdate()
    onTitleItemTranslationXChanged: titleItemContainer.scheduleUpdate()

    Component.onCompleted: {
        _private.createBackButtonContent()
        _private.fillLeftSlot()
        _private.fillSlot(rightItem, rightBarItem)
        _private.fillSlot(titleItemContainer, titleItem)
        titleItemContainer.updateWidth()
    }
    Component.onDestruction: _private.currentlyBeingDestructed = true

    Item {
        id: leftItem
        height: content.height
        width: children.length > 0 && children[0].visible ? children[0].width : 0
        onWidthChanged: titleItemContainer.scheduleUpdate()
    }

    Item {
        id: titleItemContainer
        height: content.titleItem ? content.titleItem.height : 0
        y: content.titleAlignBottom !== 0
           ? content.height - height - content.dp(content.titleBottomMargin)
           : (content.height - height) / 2
        width: 0

        function scheduleUpdate() {
            Qt.callLater(updateWidth)
        }

        function updateWidth() {
            if (_private.currentlyBeingDestructed)
                return
            const hasLeft = leftItem.width > 0
            const row = content.rightBarItem
            const rowUsed = !!row && row.objectName === "_NavigationBarRow" && !!row.showMoreButton
            const padding = content.dp(content.defaultBarItemPadding)
            const rightWidth = rightItem.width > 0 ? rightItem.width : padding
            const title = content.titleItem
            let titleWidth = 0
            if (title)
                titleWidth = title.objectName === "_DefaultTitleItem" || title.implicitWidth > 0 ? title.implicitWidth : title.width
            let left
            let maxAvailable
            if (content.titleAlignLeft) {
                left = hasLeft ? leftItem.x + leftItem.width + content.dp(content.titleLeftMargin) : padding
                maxAvailable = content.width - left - rightWidth
            } else {
                left = hasLeft ? leftItem.x + leftItem.width : padding
                maxAvailable = content.width - 2 * Math.max(left, rightWidth)
            }
            width = titleWidth < maxAvailable || rowUsed ? titleWidth : maxAvailable
            x = content.titleAlignLeft ? left : (content.width - width) / 2 + content.titleItemTranslationX * 0.5
        }
    }

    Connections {
        target: _private.currentlyBeingDestructed ? null : content.titleItem
        ignoreUnknownSignals: true
        function onWidthChanged() { titleItemContainer.scheduleUpdate() }
        function onImplicitWidthChanged() { titleItemContainer.scheduleUpdate() }
    }

    // On Android the title beside the back arrow is part of the back button.
    MouseArea {
        id: titleArea
        anchors.fill: titleItemContainer
        enabled: content.backButtonVisible && Theme.isAndroid
        onClicked: content._popStack()
    }

    Item {
        id: rightItem
        readonly property real availableWidth: content.titleAlignLeft
                                                ? content.width - titleItemContainer.x - titleItemContainer.width
                                                : (content.width - titleItemContainer.width) * 0.5
        anchors.right: parent.right
        height: content.height
        width: children.length > 0 && children[0].visible ? children[0].width : 0
        visible: children.length > 0
        onWidthChanged: titleItemContainer.scheduleUpdate()
    }

    QtObject {
        id: _private

        property bool currentlyBeingDestructed: false

        function findStack(item) {
            for (let candidate = item; candidate; candidate = candidate.parent) {
                if (candidate.objectName === "_NavigationStack")
                    return candidate
            }
            return null
        }

        // Hands the slot its new item; the previous one loses its parent unless another
        // holder has taken it meanwhile. Slot items belong to their pages.
        function fillSlot(slot, item) {
            for (let i = slot.children.length - 1; i >= 0; i--) {
                const previous = slot.children[i]
                if (previous !== item)
                    previous.parent = null
            }
            if (item)
                item.parent = slot
        }

        function fillLeftSlot() {
            fillSlot(leftItem, content.backButtonVisible ? backButtonInstance : content.leftBarItem)
        }

        function createBackButtonContent() {
            const previous = backButtonInstance.contentItem
            backButtonInstance.contentItem = content.backButtonItem ? content.backButtonItem.createObject(content) : null
            if (previous)
                previous.destroy()
        }
    }
}
