import QtQuick

// The icon cell of a SimpleRow, made when the row first shows an icon or its icon is
// asked for. It holds the row's default icon; an icon made from a navigation item's
// component colours itself from the properties offered here.
Item {
    id: innerIcon

    required property Item row
    readonly property AppIcon icon: defaultIcon
    readonly property bool tabControl: false
    readonly property bool selected: row.active
    readonly property bool itemPressed: row.mouseArea.pressed
    readonly property var navItem: row.item && row.item._mipsoNavItem ? row.item._mipsoNavItem : null

    enabled: row.mouseArea.enabled
    // An image takes the place of the icon.
    visible: row.imageSource === "" && (row.iconSource !== "" || !!navItem)
    width: dp(row.style.iconSize)
    height: width

    AppIcon {
        id: defaultIcon
        anchors.centerIn: parent
        iconType: innerIcon.row.iconSource
        size: dp(innerIcon.row.style.iconSize)
        color: innerIcon.row.textItem.color
        visible: innerIcon.row.iconSource !== "" && !innerIcon.navItem
    }

    Component.onCompleted: {
        if (navItem && navItem.iconComponent)
            navItem.iconComponent.createObject(innerIcon)
    }
}
