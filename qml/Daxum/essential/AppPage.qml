import QtQuick
import Daxum
import "../navigation" as Internal

// One screen of an application. In a NavigationStack it shows its title and bar items
// in the stack's bar, places itself below the bar or in a split-view column, keeps its
// content inside the safe area and reports being pushed, popped, shown and hidden.
MouseArea {
    id: page
    objectName: "_Page"

    property string title: ""
    property alias backgroundColor: background.color
    property bool tabBarHidden: false
    readonly property var navigationStack: actualNavigationStack ? actualNavigationStack : findParentNavStack(parent)
    property Item leftBarItem: null
    property Item titleItem: defaultTitleItem
    property NavigationBarItem rightBarItem: null
    property bool navigationBarHidden: false
    property real navigationBarTranslucency: 0.0
    property bool backNavigationEnabled: true
    property bool backSwipeEnabled: true
    readonly property bool canNavigateBack: {
        if (isLeftCol)
            return depth > 0
        if (!actualNavigationStack)
            return false
        return actualNavigationStack.splitViewActive ? depth > actualNavigationStack.leftColumnIndex + 1 : depth > 0
    }
    readonly property bool isCurrentStackPage: _internalIsCurrentStackPage
    property bool useSafeArea: true
    readonly property alias safeArea: safeAreaItem
    readonly property alias contentPaddingAnchorItem: paddingItem
    property int preferredScreenOrientation: NativeUtils.ScreenOrientationUnspecified

    readonly property bool hasTabs: {
        const items = safeAreaContainer.children
        for (let i = 0; i < items.length; i++) {
            const name = items[i].objectName
            if (name === "_TabControl" || name === "_Navigation" || name === "_AppTabBar")
                return true
        }
        return false
    }
    property var actualNavigationStack: null
    property bool _internalIsCurrentStackPage: false
    property int depth: 0
    readonly property bool isLeftCol: !!actualNavigationStack && actualNavigationStack.splitView
                                      && depth === actualNavigationStack.leftColumnIndex
    readonly property var navigationBar: !actualNavigationStack ? null
                                         : isLeftCol && actualNavigationStack.splitViewActive
                                           ? actualNavigationStack.leftColumnBar : actualNavigationStack.navigationBar
    readonly property int visibleDepth: !!actualNavigationStack && (actualNavigationStack.transitioning
                                        || (!!actualNavigationStack.currentPage && !!actualNavigationStack.currentPage.dragging)) ? 2 : 1
    readonly property int dragging: gestureHandler.dragging ? 1 : 0
    readonly property bool visibilityValue: {
        const stack = actualNavigationStack
        if (!stack)
            return true
        return parent === stack._stackView
               && (isLeftCol || (depth >= stack.depth - visibleDepth && (depth < stack.depth || stack.transitioning)))
    }
    readonly property real widthValue: isLeftCol ? actualNavigationStack.leftColumnWidth : (parent ? parent.width : 0)
    readonly property real heightValue: parent ? parent.height - yValue : 0
    property real xOffset: 0
    property real yOffset: 0
    property real tabNavigationOffset: 0
    readonly property real xValue: isLeftCol ? -actualNavigationStack.leftColumnWidth : 0
    readonly property real yValue: {
        if (!navigationBar || navigationBarHidden)
            return tabNavigationOffset
        return navigationBarTranslucency > 0 ? 0 : navigationBar.height + tabNavigationOffset
    }
    property real transitionFactor: 0
    property int previousScreenOrientation: 0
    property bool _beingDestroyed: false
    // The window, taken at creation: once it is being destroyed, its functions cannot
    // be called any more.
    readonly property var _app: typeof getApplication === "function" ? getApplication() : null

    // Owned by the page; it gets a visual parent only in a bar's title slot.
    property Text defaultTitleItem: Text {
        objectName: "_DefaultTitleItem"
        width: parent ? parent.width : implicitWidth
        text: page.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.navigationBar.titleColor
        font.family: Theme.navigationBar.titleTextFont
        font.bold: Theme.navigationBar.titleTextBold
        font.pixelSize: dp(Theme.navigationBar.titleTextSize)
    }

    signal pushed()
    signal popped()
    signal willPop(var event)
    signal appeared()
    signal disappeared()

    width: widthValue
    height: heightValue
    x: xValue + xOffset
    y: yValue + yOffset
    z: isLeftCol ? 1 : 0
    visible: visibilityValue
    // Only clicks on the page's own background; the content is unaffected.
    enabled: !actualNavigationStack || actualNavigationStack.currentPage === page

    onClicked: forceActiveFocus()

    function findParentNavStack(item) {
        for (let candidate = item; candidate; candidate = candidate.parent) {
            if (candidate.objectName === "_NavigationStack")
                return candidate
        }
        return null
    }

    function updateX() {
        if (gestureHandler.dragging || gestureHandler.cancelling)
            return
        x = Qt.binding(() => xValue + xOffset)
    }

    function updateY() {
        y = Qt.binding(() => yValue + yOffset)
    }

    // The stack's view sizes, moves and hides its items itself; the page takes its own
    // geometry and visibility back whenever that happens.
    onWidthChanged: width = Qt.binding(() => widthValue)
    onHeightChanged: height = Qt.binding(() => heightValue)
    onXChanged: updateX()
    onXOffsetChanged: updateX()
    onIsLeftColChanged: updateX()
    onYChanged: updateY()
    onYOffsetChanged: updateY()
    onYValueChanged: updateY()
    onVisibleChanged: {
        if (actualNavigationStack)
            visible = Qt.binding(() => visibilityValue)
        if (visible)
            _private.scheduleInsets()
    }
    onVisibilityValueChanged: {
        if (actualNavigationStack && visible !== visibilityValue)
            visible = Qt.binding(() => visibilityValue)
    }
    onWidthValueChanged: _private.scheduleInsets()
    onHeightValueChanged: _private.scheduleInsets()
    onChildrenChanged: _private.moveContent()

    onIsCurrentStackPageChanged: {
        if (isCurrentStackPage)
            appeared()
        else
            disappeared()
        if (preferredScreenOrientation === NativeUtils.ScreenOrientationUnspecified)
            return
        if (isCurrentStackPage) {
            previousScreenOrientation = NativeUtils.preferredScreenOrientation
            NativeUtils.preferredScreenOrientation = preferredScreenOrientation
        } else {
            NativeUtils.preferredScreenOrientation = previousScreenOrientation
        }
    }

    Component.onDestruction: {
        _beingDestroyed = true
        if (!_app || _app._appIsDestructing)
            return
        const stack = navigationStack
        if (!stack || stack.currentPage !== page)
            return
        if (stack.depth > 1)
            stack.pop()
        else
            stack._stackView.clear()
    }

    Rectangle {
        id: background
        width: page.widthValue
        height: page.heightValue
        color: Theme.backgroundColor
    }

    // The shadow left of the page's edge while it is dragged or moved by a transition.
    Rectangle {
        id: edgeShadow
        readonly property real progress: page.width > 0 ? Math.min(Math.max(Math.abs(page.x) / page.width, 0), 1) : 0
        readonly property real factor: {
            const stack = page.actualNavigationStack
            if (!stack)
                return 0
            return stack.transitioning && stack.currentPage === page ? progress : 1 - progress
        }
        width: page.heightValue
        height: dp(10)
        rotation: 90
        transformOrigin: Item.TopLeft
        visible: gestureHandler.enabled || (!!page.actualNavigationStack && page.actualNavigationStack.transitioning
                 && (page.actualNavigationStack.previousPage === page || page.actualNavigationStack.currentPage === page))
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, edgeShadow.factor * 0.25) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Internal.IosBackGestureHandler {
        id: gestureHandler
        width: page.widthValue
        height: page.heightValue

        Item {
            id: safeAreaContainer
            readonly property alias safeArea: safeAreaItem
            readonly property alias contentPaddingAnchorItem: paddingItem
            anchors.fill: parent
            anchors.topMargin: page.useSafeArea ? safeAreaItem.insets.top : 0
            anchors.leftMargin: page.useSafeArea ? safeAreaItem.insets.left : 0
            anchors.rightMargin: page.useSafeArea ? safeAreaItem.insets.right : 0

            Item {
                id: safeAreaItem
                property var insets: ({ top: 0, bottom: 0, left: 0, right: 0 })
                readonly property var parentPage: findParentPage(page.parent)
                anchors.fill: parent
                anchors.topMargin: page.useSafeArea ? 0 : insets.top
                anchors.leftMargin: page.useSafeArea ? 0 : insets.left
                anchors.rightMargin: page.useSafeArea ? 0 : insets.right
                anchors.bottomMargin: insets.bottom

                function findParentPage(item) {
                    for (let candidate = item; candidate; candidate = candidate.parent) {
                        if (candidate.objectName === "_Page")
                            return candidate
                    }
                    return null
                }

                // Insets still to keep clear, measured from the page's rest rectangle in
                // the window, so that a moving page does not change them.
                function setPageInsets() {
                    if (!Theme._nativeUtilsAvailable || typeof getApplication !== "function")
                        return
                    const app = getApplication()
                    if (!app || !app.contentItem)
                        return
                    const safe = NativeUtils.safeAreaInsets
                    const root = app.contentItem
                    let topLeft
                    let bottomRight
                    if (!page.actualNavigationStack && parentPage && page.navigationStack) {
                        topLeft = page.mapToItem(root, -parentPage.x, -parentPage.yOffset)
                        bottomRight = page.mapToItem(root, page.widthValue - parentPage.x, page.heightValue - parentPage.yOffset)
                    } else if (page.isLeftCol) {
                        topLeft = page.mapToItem(root, 0, -page.yOffset)
                        bottomRight = page.mapToItem(root, page.widthValue, page.heightValue - page.yOffset)
                    } else {
                        topLeft = page.mapToItem(root, -page.x, -page.yOffset)
                        bottomRight = page.mapToItem(root, page.widthValue - page.x, page.heightValue - page.yOffset)
                    }
                    insets = {
                        left: topLeft.x < safe.left ? safe.left - topLeft.x : 0,
                        top: topLeft.y < safe.top ? safe.top - topLeft.y : 0,
                        right: root.width - bottomRight.x < safe.right ? safe.right - (root.width - bottomRight.x) : 0,
                        bottom: root.height - bottomRight.y < safe.bottom ? safe.bottom - (root.height - bottomRight.y) : 0
                    }
                }

                Component.onCompleted: setPageInsets()
            }
        }
    }

    Item {
        id: paddingItem
        anchors.fill: parent
        anchors.leftMargin: dp(Theme.contentPadding)
        anchors.rightMargin: dp(Theme.contentPadding)
        anchors.topMargin: dp(Theme.contentPadding)
        anchors.bottomMargin: page.useSafeArea && Theme._nativeUtilsAvailable
                              ? Math.max(NativeUtils.safeAreaInsets.bottom, dp(Theme.contentPadding))
                              : dp(Theme.contentPadding)
    }

    Connections {
        target: Theme._nativeUtilsAvailable ? NativeUtils : null
        function onSafeAreaInsetsChanged() { Qt.callLater(safeAreaItem.setPageInsets) }
        function onScreenOrientationChanged() { Qt.callLater(safeAreaItem.setPageInsets) }
    }

    QtObject {
        id: _private

        function scheduleInsets() {
            if (page.visible)
                Qt.callLater(safeAreaItem.setPageInsets)
        }

        // Content goes into the safe-area container; moving it there (rather than a
        // default-property alias) is what lets native views work inside a page.
        function moveContent() {
            const content = Array.from(page.children).filter(item => item !== background && item !== edgeShadow
                                                                      && item !== gestureHandler)
            for (const item of content)
                item.parent = safeAreaContainer
        }
    }
}
