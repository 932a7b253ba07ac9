import QtQuick
import Daxum

// The rows of a Navigation's drawer: one list row per shown item, in tab order.
AppListView {
    id: list

    property var navigation: null
    readonly property var tabs: navigation ? navigation.tabs : null

    leftMargin: NativeUtils.safeAreaInsets.left
    bottomMargin: NativeUtils.safeAreaInsets.bottom
    header: navigation ? navigation.headerView : null
    footer: navigation ? navigation.footerView : null
    interactive: contentHeight > height
    rebound: Transition {
        NumberAnimation { property: "y"; duration: 350; easing.type: Easing.OutQuad }
    }

    model: {
        if (!tabs)
            return []
        // An item whose showInDrawer is false keeps its tab but has no row.
        return tabs._navItemListVisible.filter(item => item.showInDrawer).map(item => ({
            index: item.index,
            text: item.title,
            iconType: item.iconType,
            iconFont: item.iconFont,
            badgeValue: item.badgeValue,
            _mipsoNavItem: item
        }))
    }

    delegate: SimpleRow {
        readonly property var entry: modelData
        // Named also while the drawer is minified to its icons.
        Accessible.role: Accessible.PageTab
        Accessible.name: entry.text
        active: list.tabs.currentIndex === entry.index
        enabled: entry._mipsoNavItem.enabled
        style: StyleSimpleRow {
            textColor: Theme.navigationAppDrawer.textColor
            selectedTextColor: Theme.navigationAppDrawer.selectedTextColor
            activeTextColor: Theme.navigationAppDrawer.activeTextColor
            disabledTextColor: Theme.navigationAppDrawer.disabledTextColor
            spacing: Theme.navigationAppDrawer.rowSpacing
            dividerHeight: Theme.navigationAppDrawer.dividerHeight
            dividerColor: Theme.navigationAppDrawer.dividerColor
            backgroundColor: Theme.navigationAppDrawer.itemBackgroundColor
            selectedBackgroundColor: Theme.navigationAppDrawer.itemSelectedBackgroundColor
            activeBackgroundColor: Theme.navigationAppDrawer.itemActiveBackgroundColor
            badgeFontSize: Theme.navigationAppDrawer.badgeFontSize
            badgeTextColor: Theme.navigationAppDrawer.badgeTextColor
            badgeBackgroundColor: Theme.navigationAppDrawer.badgeBackgroundColor
            badgeRadius: Theme.navigationAppDrawer.badgeRadius
            iconSize: Theme.navigationAppDrawer.iconSize
            showDisclosure: false
        }
        // A drawer selection goes through the same checks as a tab click.
        onSelected: {
            list.tabs.tabClicked(entry._mipsoNavItem, entry.index)
            if (!list.navigation.drawerInline)
                list.navigation.drawer.close()
        }
    }
}
