import QtQuick
import QtQuick.Controls as QQC2
import DaxumInternal 4
import "../styles"
import "../utils"
import "../utils/flickdirection.js" as FlickDirection
import "ancestors.js" as Ancestors

// The list of the SDK: a ListView with the settings every list shares, a scroll
// indicator, a view shown while the list is empty, an optional search bar as header,
// scrolling to the top on a status-bar tap, wheel scrolling on the desktop, saving and
// restoring of the scroll position, sections for plain arrays, and the signal through
// which swipeable rows keep only one row of the list open.
ListView {
    id: appListView

    objectName: "_AppListView"

    // Items declared inside the list lie over the list itself, not over its content.
    default property alias listViewData: appListView.data

    property alias scrollIndicatorVisible: scrollIndicator.visible
    property bool scrollsToTop: true
    readonly property alias emptyText: emptyText
    readonly property alias emptyView: emptyView
    property alias backgroundColor: background.color
    property bool showSearch: false
    property bool desktopScrollEnabled: System.desktopPlatform && !isHorizontalFlickableDirection
    readonly property bool isHorizontalFlickableDirection: FlickDirection.isHorizontal(flickableDirection, contentWidth, width)
    property Item navigationAncestor: getNavigationAncestor(appListView)
    readonly property bool isWithinTabNavigation: !!navigationAncestor
        && navigationAncestor.tabPosition === QQC2.TabBar.Footer
        && (navigationAncestor.navigationMode === navigationAncestor.navigationModeTabs
            || navigationAncestor.navigationMode === navigationAncestor.navigationModeTabsAndDrawer)

    signal search(var term)
    signal swipeGestureStarting(var source)

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    clip: width > 0 && height > 0
    cacheBuffer: 10000
    bottomMargin: isWithinTabNavigation ? 0 : nativeUtils.safeAreaInsets.bottom
    header: showSearch ? searchBarComponent : null
    headerPositioning: showSearch ? ListView.OverlayHeader : ListView.InlineHeader
    currentIndex: showSearch ? -1 : 0
    maximumFlickVelocity: dp(3000)
    model: []
    pixelAligned: true

    rebound: Transition {
        NumberAnimation {
            property: "y"
            duration: 350
            easing.type: Easing.OutQuad
        }
    }

    // The row at the top edge and how far it is scrolled out; index -1 where no row
    // lies there (a section header, the header, a gap).
    function getScrollPosition() {
        const item = itemAt(contentX, contentY)
        return {
            index: indexAt(contentX, contentY),
            pos: item ? item.mapToItem(appListView, 0, 0) : Qt.point(0, 0)
        }
    }

    // Puts the saved row back at the top edge, scrolled out by the same amount; rows
    // inserted above it since the position was taken are counted by numNewItemsOnTop.
    function restoreScrollPosition(data, numNewItemsOnTop) {
        const index = data.index + (numNewItemsOnTop || 0)
        positionViewAtIndex(index, ListView.Beginning)
        // The row itself, not its section header, is the reference.
        const item = index >= 0 ? itemAtIndex(index) : null
        if (item)
            contentY = item.y - data.pos.y
        else
            contentY -= data.pos.y
    }

    // Fills the list's one list model from the array: each element as `modelData`,
    // and its section value under the section property's name. Returns that model.
    function prepareArraySections(data) {
        tempListModel.clear()
        const property = section.property
        for (const element of data) {
            const row = { modelData: element }
            if (property)
                row[property] = element[property]
            tempListModel.append(row)
        }
        return tempListModel
    }

    function getNavigationAncestor(item) {
        return Ancestors.findNamedAncestor(item, "_Navigation")
    }

    Rectangle {
        id: background
        parent: appListView
        anchors.fill: parent
        z: -1
        color: Theme.isIos ? Theme.secondaryBackgroundColor : "transparent"
    }

    Item {
        id: emptyView
        parent: appListView
        anchors.fill: parent
        visible: !appListView.model || appListView.count === 0

        Text {
            id: emptyText
            x: dp(12)
            y: (emptyView.height - height) / 2
            width: emptyView.width - 2 * dp(12)
            font.pixelSize: sp(24)
            font.family: Theme.normalFont.name
            color: Theme.secondaryTextColor
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
    }

    AppScrollIndicator {
        id: scrollIndicator
        parent: appListView
        flickable: appListView
    }

    Connections {
        target: nativeUtils
        enabled: appListView.visible && appListView.scrollsToTop

        function onStatusBarTapped() {
            const startY = appListView.contentY
            appListView.positionViewAtBeginning()
            const targetY = appListView.contentY
            appListView.contentY = startY
            anim.from = startY
            anim.to = targetY
            anim.restart()
        }
    }

    NumberAnimation {
        id: anim
        target: appListView
        property: "contentY"
        duration: 240
        easing.type: Easing.Linear
    }

    ListModel {
        id: tempListModel
    }

    DesktopScrollHelper {
        parent: appListView
        anchors.fill: parent
        active: appListView.desktopScrollEnabled
        flickable: appListView
    }

    Component {
        id: searchBarComponent

        SearchBar {
            z: 10
            showDivider: true
            onTextChanged: appListView.search(text)
            onAccepted: text => appListView.search(text)
            onEditingFinished: text => appListView.search(text)
        }
    }
}
