import QtQuick
import Daxum

// Several bar items side by side in one slot of a navigation bar. Items that do not
// fit into the room the slot offers move, by their showItem rule, into a submenu that
// a more button opens.
NavigationBarItem {
    id: row
    objectName: "_NavigationBarRow"

    default property alias children: navItemRow.children
    property real availableWidth: parent && parent.availableWidth ? parent.availableWidth : 0
    property var hiddenItems: []
    property var allItems: []
    property int itemCount: 0
    property bool showMoreButton: !Theme.isIos
    property var hiddenModel
    readonly property var appWindow: typeof getApplication === "function" ? getApplication() : null

    padding: 0
    contentWidth: contentRow.width

    function addItem(component, properties) {
        const item = component.createObject(invisibleItems, properties || {})
        if (item.orderNr !== undefined)
            item.orderNr = itemCount++
        if (item.parentNavBarRow !== undefined)
            item.parentNavBarRow = row
        hideNavigationBarItems()
    }

    // Decides which items stay in the row; the result is applied a moment later, so that
    // a burst of size changes settles first.
    function hideNavigationBarItems() {
        visibilityTimer.stop()
        if (!visible && width > 0)
            return
        const all = Array.from(navItemRow.children).concat(Array.from(invisibleItems.children))
        all.sort(_private.byOrder)
        const hidden = []
        let expected = 2 * padding
        for (const item of all) {
            if (item.showItem === undefined)
                expected += item.width
            else if (item.showItem === showItemNever)
                hidden.push(item)
            else if (item.showItem !== showItemIfRoom)
                expected += item.width
        }
        if (hidden.length > 0 && showMoreButton)
            expected += moreButton.width
        let previous = null
        for (const item of all) {
            if (item.showItem !== showItemIfRoom)
                continue
            if (expected + item.width > availableWidth) {
                if (hidden.length === 0 && showMoreButton) {
                    expected += moreButton.width
                    if (expected > availableWidth && previous) {
                        hidden.push(previous)
                        expected -= previous.width
                    }
                }
                hidden.push(item)
            } else {
                expected += item.width
            }
            previous = item
        }
        allItems = all
        hiddenItems = hidden
        visibilityTimer.start()
    }

    onWidthChanged: Qt.callLater(hideNavigationBarItems)
    onAvailableWidthChanged: Qt.callLater(hideNavigationBarItems)
    onPaddingChanged: Qt.callLater(hideNavigationBarItems)
    onShowMoreButtonChanged: Qt.callLater(hideNavigationBarItems)
    onVisibleChanged: {
        if (visible)
            Qt.callLater(hideNavigationBarItems)
        else
            _private.closeMenu()
    }
    // A menu whose row has left the bar (its page was popped or covered) goes too.
    onParentChanged: {
        if (!parent)
            _private.closeMenu()
    }

    Component.onCompleted: {
        const items = navItemRow.children
        for (let i = 0; i < items.length; i++) {
            if (items[i].orderNr !== undefined)
                items[i].orderNr = i
            if (items[i].parentNavBarRow !== undefined)
                items[i].parentNavBarRow = row
        }
        itemCount = items.length
        Qt.callLater(hideNavigationBarItems)
    }

    Row {
        id: contentRow
        x: row.padding
        height: row.parent ? row.parent.height : 0
        spacing: 0
        visible: false

        Row {
            id: navItemRow
            height: parent.height
        }

        ButtonBarItem {
            id: moreButton
            visible: false
            // One menu at a time.
            enabled: !_private.menu
            Accessible.name: qsTr("More options")
            contentItem: AppIcon {
                anchors.centerIn: parent
                iconType: Theme.isAndroid ? "more_vert" : IconType.ellipsisv
                textItem.font.family: Theme.isAndroid ? Theme.androidIconFont.name : Theme.iconFont.name
                size: Theme.isAndroid ? dp(Theme.navigationBar.androidIconSize) : dp(Theme.navigationBar.defaultIconSize)
                width: size / 3
                color: moreButton.mouseArea.pressed ? Qt.darker(row.itemColor, 1.2) : row.itemColor
            }
            onClicked: _private.openMenu()
        }
    }

    // Opacity, not visibility, hides the items, so their own visible keeps its meaning.
    Item {
        id: invisibleItems
        opacity: 0
    }

    Component {
        id: menuComponent
        NavigationBarRowMenu {}
    }

    Timer {
        id: visibilityTimer
        interval: 5
        onTriggered: _private.apply()
    }

    QtObject {
        id: _private

        // The open overflow menu; null again once it is destroyed.
        property Item menu: null

        function byOrder(a, b) {
            if (a.orderNr === undefined || b.orderNr === undefined)
                return 0
            return a.orderNr - b.orderNr
        }

        function apply() {
            const model = []
            contentRow.visible = true
            const all = row.allItems.slice().sort(byOrder)
            const inOrder = all.every((item, i) => navItemRow.children[i] === item)
            for (const item of all) {
                // Re-appending puts the items in order; only done when it is wrong, since
                // every move changes the row's width.
                if (!inOrder)
                    item.parent = invisibleItems
                item.parent = navItemRow
            }
            let buttonNeeded = false
            for (const item of row.hiddenItems.slice().sort(byOrder)) {
                if (item.visible)
                    buttonNeeded = true
                item.parent = invisibleItems
                model.push({ itemRef: item })
            }
            row.hiddenModel = model
            moreButton.visible = buttonNeeded && row.showMoreButton
        }

        function openMenu() {
            if (!row.appWindow)
                return
            // Shown in the window, owned by the row: it goes when the row is destroyed
            // (it could not run a line of its own after that).
            menu = menuComponent.createObject(row, { parent: row.appWindow.contentItem, model: row.hiddenModel })
        }

        function closeMenu() {
            if (menu)
                menu.close()
        }
    }
}
