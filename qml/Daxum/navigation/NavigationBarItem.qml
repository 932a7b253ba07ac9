import QtQuick
import Daxum

// Base of every item of a navigation bar slot: as wide as its content plus padding,
// as high as the slot, coloured by the bar and placed by a NavigationBarRow.
Item {
    id: barItem
    objectName: "_NavigationBarItem"

    readonly property int showItemNever: 0
    readonly property int showItemIfRoom: 1
    readonly property int showItemAlways: 2

    property real contentWidth: 0
    property real padding: dp(Theme.navigationBar.defaultBarItemPadding)
    property string title: "<no title>"
    property int showItem: Theme.isIos ? showItemAlways : showItemIfRoom
    property var parentNavBarRow: null
    property int orderNr: 0
    property color itemColor: Theme.navigationBar.itemColor

    width: contentWidth + 2 * padding
    height: parent ? parent.height : 0

    onShowItemChanged: {
        if (parentNavBarRow)
            parentNavBarRow.hideNavigationBarItems()
    }
}
