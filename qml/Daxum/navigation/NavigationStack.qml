import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Daxum
import "overlays.js" as Overlays
import "../core/PlacedDensity.js" as PlacedDensity

// A stack of pages for hierarchical navigation, with its navigation bar, platform
// transitions, a veto before every pop, the global back key and a two-column split
// view that pins one page in a left column.
Item {
    id: navStack
    objectName: "_NavigationStack"

    property bool splitView: false
    readonly property bool splitViewActive: splitView && visible && depth > leftColumnIndex
    property int leftColumnIndex: 0
    property real leftColumnWidth: Math.min(width / 3, dp(300))
    property var initialPage
    readonly property int depth: stack.depth
    readonly property Item currentPage: stack.currentItem
    readonly property var leftColumnPage: splitViewActive ? getPage(leftColumnIndex) : null
    readonly property string currentTitle: currentPage && currentPage !== leftColumnPage && currentPage.title !== undefined
                                           ? currentPage.title : ""
    readonly property bool canNavigateBack: (splitViewActive && leftColBar.backButtonVisible) || bar.backButtonVisible
    readonly property NavigationBar navigationBar: bar
    readonly property NavigationBar leftColumnBar: leftColBar
    property bool navigationBarShadow: tabNavigationOffset === 0 && !(currentPage && currentPage.hasTabs)
    readonly property bool transitioning: stack.busy
    property StackViewDelegate transitionDelegate: Theme.isAndroid ? androidDelegate : iosDelegate
    readonly property StackViewDelegate transitionDelegateiOS: iosDelegate
    readonly property StackViewDelegate transitionDelegateAndroid: androidDelegate

    property real tabNavigationOffset: 0
    property Item previousPage: null
    readonly property string previousTitle: previousPage && previousPage.title !== undefined ? previousPage.title : ""
    property bool backButtonEnabled: true
    property NavigationBarItem defaultLeftBarItem: null
    property alias _stackView: stack
    readonly property var _placedDensity: PlacedDensity.of(navStack, typeof getApplication === "function"
                                                                     ? getApplication() : null)

    signal pushed(Item page)
    signal popped(Item page)
    signal transitionFinished()

    width: parent && parent.width ? parent.width : 0
    height: parent && parent.height ? parent.height : 0
    Layout.alignment: Qt.AlignTop | Qt.AlignBottom

    function push(source, options) {
        previousPage = splitViewActive && currentPage === leftColumnPage ? null : currentPage
        stack.push(source, options || {})
        const newPage = stack.currentItem
        if (newPage && newPage.depth !== undefined)
            newPage.depth = stack.depth - 1
        if (previousPage && previousPage._internalIsCurrentStackPage !== undefined)
            previousPage._internalIsCurrentStackPage = false
        if (newPage && newPage._internalIsCurrentStackPage !== undefined)
            newPage._internalIsCurrentStackPage = true
        pushed(newPage)
    }

    // Without an argument the top page goes; with a page of the stack every page above
    // it; with null every page above the bottom page. The top page may veto.
    function pop(options) {
        if (depth <= 1)
            return undefined
        // A page that is being destroyed has no say any more.
        const event = { accepted: true }
        if (!currentPage._beingDestroyed)
            currentPage.willPop(event)
        if (!event.accepted)
            return false
        const removing = currentPage
        previousPage = removing === leftColumnPage && options === leftColumnPage ? null : removing
        const page = arguments.length > 0 ? stack.pop(options) : stack.pop()
        if (!page)
            return undefined
        if (removing._internalIsCurrentStackPage !== undefined && !removing._beingDestroyed)
            removing._internalIsCurrentStackPage = false
        if (currentPage && currentPage._internalIsCurrentStackPage !== undefined)
            currentPage._internalIsCurrentStackPage = true
        popped(page)
        return undefined
    }

    function popAllExceptFirst() {
        return pop(getPage(leftColumnIndex))
    }

    function popAllExceptFirstAndPush(source, options) {
        popAllExceptFirst()
        push(source, options)
    }

    function clearAndPush(source, options) {
        stack.clear()
        push(source, options)
    }

    function getPage(index, dontLoad) {
        if (index < 0 || index >= depth)
            return null
        return stack.get(index, dontLoad ? StackView.DontLoad : StackView.ForceLoad)
    }

    function contains(page) {
        for (let i = 0; i < depth; i++) {
            if (getPage(i) === page)
                return true
        }
        return false
    }

    // Density units for everything on the stack: a stack inside a game scene makes up for
    // the scene's scale, one placed beside the scenes takes the window's own density.
    function dp(px) {
        return _placedDensity ? _placedDensity.dp(px) : px
    }

    function sp(px) {
        return _placedDensity ? _placedDensity.sp(px) : px
    }

    function pushInitialPage() {
        if (depth !== 0)
            return
        if (initialPage === undefined) {
            for (let i = 0; i < children.length; i++) {
                if (children[i].objectName === "_Page") {
                    initialPage = children[i]
                    break
                }
            }
        }
        if (initialPage !== undefined && initialPage !== null)
            push(initialPage)
    }

    onPushed: page => {
        if (!page)
            return
        if (page.actualNavigationStack !== undefined)
            page.actualNavigationStack = navStack
        if (page.objectName === "_Page" && typeof page.pushed === "function")
            page.pushed()
    }

    onPopped: page => {
        if (page.objectName === "_Page" && typeof page.popped === "function" && !page._beingDestroyed)
            page.popped()
    }

    onChildrenChanged: Qt.callLater(pushInitialPage)
    onInitialPageChanged: Qt.callLater(pushInitialPage)
    onTransitioningChanged: {
        if (!transitioning)
            transitionFinished()
    }
    Component.onCompleted: pushInitialPage()

    StackView {
        id: stack

        readonly property bool animatePushEnter: !navStack.splitViewActive || navStack.depth > navStack.leftColumnIndex + 1
        readonly property bool animatePushExit: !navStack.splitViewActive || navStack.depth > navStack.leftColumnIndex + 2
        readonly property bool animatePopEnter: animatePushEnter
        readonly property bool animatePushEnterRight: animatePushExit

        z: 0
        anchors.fill: parent
        anchors.topMargin: navStack.tabNavigationOffset
        anchors.leftMargin: navStack.splitViewActive ? navStack.leftColumnWidth : 0
        pushEnter: animatePushEnter && navStack.transitionDelegate ? navStack.transitionDelegate.pushEnter : null
        pushExit: animatePushExit && navStack.transitionDelegate ? navStack.transitionDelegate.pushExit : null
        popEnter: animatePopEnter && navStack.transitionDelegate ? navStack.transitionDelegate.popEnter : null
        popExit: navStack.transitionDelegate ? navStack.transitionDelegate.popExit : null
    }

    Binding {
        target: navStack.transitionDelegate
        property: "control"
        value: stack
    }

    StackViewDelegateIos {
        id: iosDelegate
        pushAnimationEnabled: stack.animatePushEnterRight
    }

    StackViewDelegateAndroid5 {
        id: androidDelegate
        pushAnimationEnabled: stack.animatePushEnterRight
    }

    LinearGradient {
        z: 0
        y: bar.y + bar.height
        width: navStack.width
        height: navStack.dp(bar.shadowHeight)
        opacity: 1 - bar.translucency
        visible: navStack.navigationBarShadow && bar.visible && bar.shadowHeight > 0
        start: Qt.point(0, 0)
        end: Qt.point(0, height)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.2) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    NavigationBar {
        id: leftColBar

        readonly property Item page: navStack.leftColumnPage

        z: 1
        y: navStack.tabNavigationOffset
        width: navStack.leftColumnWidth
        isLeftColBar: true
        titleItem: page ? page.titleItem : null
        rightBarItem: page && page.rightBarItem ? page.rightBarItem : null
        leftBarItem: page && page.leftBarItem ? page.leftBarItem : (navStack.splitViewActive ? navStack.defaultLeftBarItem : null)
        translucency: page && page.navigationBarTranslucency ? page.navigationBarTranslucency : 0
        backButtonVisible: _private.showsBackButton(page)
        visible: navStack.splitViewActive && (!page || !page.navigationBarHidden)
    }

    NavigationBar {
        id: bar

        readonly property Item page: navStack.currentPage !== navStack.leftColumnPage ? navStack.currentPage : null
        readonly property Item transitionPage: navStack.previousPage !== navStack.leftColumnPage ? navStack.previousPage : null

        z: 2
        y: navStack.tabNavigationOffset
        x: !navStack.splitViewActive ? 0 : (divider.y > 0 ? leftColBar.width : divider.x + divider.width)
        width: navStack.width - x
        clip: navStack.splitViewActive && !leftColBar.visible
        titleItem: page && page.titleItem ? page.titleItem : null
        rightBarItem: page && page.rightBarItem ? page.rightBarItem : null
        leftBarItem: page && page.leftBarItem ? page.leftBarItem : (!navStack.splitViewActive ? navStack.defaultLeftBarItem : null)
        translucency: page && page.navigationBarTranslucency ? page.navigationBarTranslucency : 0
        backButtonVisible: _private.showsBackButton(page)
        transitionFactor: transitionPage && transitionPage.transitionFactor ? transitionPage.transitionFactor : 0
        transitionTitleItem: transitionPage && transitionPage.titleItem ? transitionPage.titleItem : null
        transitionRightBarItem: transitionPage && transitionPage.rightBarItem ? transitionPage.rightBarItem : null
        transitionLeftBarItem: transitionPage && transitionPage.leftBarItem ? transitionPage.leftBarItem : null
        transitionTranslucency: transitionPage && transitionPage.navigationBarTranslucency ? transitionPage.navigationBarTranslucency : 0
        transitionBackButtonVisible: _private.showsBackButton(transitionPage)
        transitionNavigationBarHidden: !!transitionPage && !!transitionPage.navigationBarHidden
        visible: !navStack.currentPage || !navStack.currentPage.navigationBarHidden
    }

    Rectangle {
        id: divider
        z: 1000
        x: navStack.leftColumnWidth
        y: (navStack.tabNavigationOffset !== 0 && bar.visible) || !leftColBar.visible
           || leftColBar.width !== navStack.leftColumnWidth ? Math.max(bar.height, leftColBar.height) : 0
        width: Theme.isWinPhone ? 0 : 1
        height: navStack.height - y
        color: Theme.dividerColor
        visible: navStack.splitViewActive
    }

    // The left-column bar's back button also leaves the left column's level.
    Connections {
        target: leftColBar._content.backButton
        function onClicked() {
            navStack.pop(navStack.getPage(navStack.leftColumnIndex - 1))
        }
    }

    Connections {
        target: navStack.parent && navStack.parent.visible && navStack.backButtonEnabled
                && typeof getApplication === "function" ? getApplication() : null
        function onBackButtonPressedGlobally(event) {
            if (event.accepted)
                return
            event.accepted = _private.handleBackKey()
        }
    }

    QtObject {
        id: _private

        function allowsBack(page) {
            return page.backNavigationEnabled === undefined || page.backNavigationEnabled
        }

        function showsBackButton(page) {
            return !!page && !page.leftBarItem && allowsBack(page) && !!page.canNavigateBack
        }

        function handleBackKey() {
            const app = getApplication()
            if (Overlays.isOverlayOpen(app, typeof PictureViewer !== "undefined" ? PictureViewer : null))
                return false
            const page = navStack.currentPage
            if (!page)
                return false
            const left = navStack.splitViewActive ? navStack.leftColumnPage : null
            let accepted = false
            if (page.backNavigationEnabled === true && page.canNavigateBack === true) {
                navStack.pop()
                accepted = true
            } else if (left && left.backNavigationEnabled === true && left.canNavigateBack === true) {
                navStack.pop(navStack.getPage(navStack.leftColumnIndex - 1))
                accepted = true
            }
            return accepted || page.backNavigationEnabled !== true || (!!left && left.backNavigationEnabled !== true)
        }
    }
}
