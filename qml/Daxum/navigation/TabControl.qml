import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Daxum
import "overlays.js" as Overlays

// Shows navigation items as a tab bar above or below a stack layout of their contents.
// Every switch asked for by a tab, a drawer row or the back key passes tabClicked,
// where a click on the current tab returns it to its first page and the current item
// may veto leaving it.
Item {
    id: tabControl
    objectName: "_TabControl"

    default property alias navItems: bar.contentChildren

    readonly property int count: _navItemList.length
    readonly property int countVisible: _navItemListVisible.length
    property alias currentIndex: bar.currentIndex
    readonly property Item currentTab: bar.currentItem
    property alias tabPosition: bar.position
    property alias tabsVisible: bar.visible
    readonly property alias tabBar: bar
    readonly property alias stackLayout: layout
    property alias tabHeight: bar.contentHeight
    property alias tabWidth: bar.contentWidth
    property alias stackHeight: layout.height
    property alias stackWidth: layout.width
    property bool showIcon: Theme.tabBar.showIcon
    property real textSize: Theme.tabBar.textSize
    property real fontCapitalization: Theme.tabBar.fontCapitalization
    property bool fontBold: Theme.tabBar.fontBold
    property real barHeight: Theme.tabBar.height
    property color dividerColor: Theme.tabBar.dividerColor
    property color markerColor: Theme.tabBar.markerColor
    property color backgroundColor: Theme.tabBar.backgroundColor
    property real iconSize: Theme.tabBar.iconSize
    property color titleColor: Theme.tabBar.titleColor
    property color titlePressedColor: Theme.tabBar.titlePressedColor
    property color titleOffColor: Theme.tabBar.titleOffColor
    property color titleDisabledColor: Theme.tabBar.titleDisabledColor
    property int textMaximumLineCount: Theme.tabBar.textMaximumLineCount
    property bool showOnlySelectedLabel: false
    property font textFont: Qt.font({ pixelSize: sp(textSize), capitalization: fontCapitalization,
                                      family: Theme.normalFont.name, bold: fontBold })

    readonly property var _navItemList: {
        const entries = []
        const items = bar.contentChildren
        for (let i = 0; i < items.length; i++) {
            if (items[i].tabContentLoader !== undefined)
                entries.push(items[i])
        }
        return entries
    }
    readonly property var _navItemListVisible: _navItemList.filter(item => item.showItem)
    readonly property int currentVisibleIndex: _navItemListVisible.indexOf(currentTab)
    property bool _started: false

    signal tabClicked(Item tab, int index)
    signal tabContentLoaded()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    function getTab(index) {
        return bar.itemAt(index)
    }

    function addTab(title, component) {
        bar.addItem(_createTab(title, component))
    }

    function insertTab(index, title, component) {
        bar.insertItem(index, _createTab(title, component))
    }

    function moveTab(from, to) {
        bar.moveItem(from, to)
    }

    // The entry and its content stay alive; the caller owns them now.
    function removeTab(index) {
        return bar.takeItem(index)
    }

    function sp(px) {
        return typeof getApplication === "function" ? getApplication().sp(px) : px
    }

    function _createTab(title, component) {
        const tab = component.createObject(bar)
        if (title)
            tab.text = title
        return tab
    }

    onTabClicked: (tab, index) => {
        if (!tab || !tab.enabled)
            return
        if (index === currentIndex) {
            if (tab.navigationStack)
                tab.navigationStack.popAllExceptFirst()
            else if (tab.listView)
                tab.listView.positionViewAtBeginning()
        }
        const event = { accepted: true }
        if (currentTab && typeof currentTab.willChange === "function")
            currentTab.willChange(event, tab, index)
        if (event.accepted)
            currentIndex = index
    }

    onCurrentTabChanged: {
        if (currentTab && typeof currentTab.selected === "function")
            currentTab.selected()
    }

    StackLayout {
        id: layout
        width: tabControl.width
        height: tabControl.height - bar.height
        y: bar.position === TabBar.Header ? bar.height : 0
        currentIndex: bar.currentIndex
        children: tabControl._navItemList.map(item => item.tabContentLoader)
    }

    TabBar {
        id: bar

        readonly property Item _control: tabControl

        implicitWidth: tabControl.width
        width: tabControl.width
        contentHeight: dp(tabControl.barHeight) + (position !== TabBar.Header ? NativeUtils.safeAreaInsets.bottom : 0)
        height: visible ? contentHeight : 0
        spacing: 0
        y: position === TabBar.Header ? 0 : tabControl.height - height
        position: Theme.isAndroid ? TabBar.Header : TabBar.Footer

        // Never start on a hidden entry; later changes of showItem do not switch.
        Component.onCompleted: {
            const first = tabControl._navItemListVisible[bar.currentIndex]
            if (first)
                bar.currentIndex = tabControl._navItemList.indexOf(first)
            tabControl._started = true
        }

        background: Rectangle {
            id: barBackground
            readonly property real translucency: {
                const tab = tabControl.currentTab
                if (bar.position === TabBar.Footer || !tab || !tab.page)
                    return 0
                return tab.page.navigationBarTranslucency || 0
            }
            color: Qt.rgba(tabControl.backgroundColor.r, tabControl.backgroundColor.g, tabControl.backgroundColor.b,
                           1 - translucency)

            Rectangle {
                width: tabControl.countVisible > 0 ? bar.width / tabControl.countVisible : bar.width
                height: dp(4)
                anchors.bottom: parent.bottom
                x: tabControl.currentVisibleIndex * width
                visible: Theme.isAndroid && !!tabControl.currentTab
                gradient: Gradient {
                    GradientStop { position: 0.4; color: tabControl.markerColor }
                    GradientStop { position: 0.8; color: Qt.darker(tabControl.markerColor, 1.1) }
                    GradientStop { position: 1.0; color: Qt.darker(tabControl.markerColor, 1.2) }
                }
                Behavior on x {
                    NumberAnimation { duration: 100 }
                }
            }

            Rectangle {
                anchors.top: parent.bottom
                width: parent.width
                height: dp(Theme.navigationBar.shadowHeight)
                visible: height > 0
                opacity: 1 - barBackground.translucency
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.2) }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
        }
    }

    // Back to the first tab, unless the current tab's stack, an overlay or a page that
    // refuses back navigation has a say.
    Connections {
        target: tabControl.visible && typeof getApplication === "function" ? getApplication() : null
        function onBackButtonPressedGlobally(event) {
            if (event.accepted)
                return
            const stack = tabControl.currentTab ? tabControl.currentTab.navigationStack : null
            const canGoBack = !!stack && stack.canNavigateBack
            const backDisabled = !!stack && ((!!stack.currentPage && stack.currentPage.backNavigationEnabled === false)
                                             || (stack.splitViewActive && !!stack.leftColumnPage
                                                 && stack.leftColumnPage.backNavigationEnabled === false))
            const overlayOpen = Overlays.isOverlayOpen(getApplication(), typeof PictureViewer !== "undefined" ? PictureViewer : null)
            if (tabControl.currentIndex === 0 || canGoBack || overlayOpen || backDisabled)
                return
            tabControl.tabClicked(tabControl.getTab(0), 0)
            event.accepted = true
        }
    }
}
