import QtQuick
import Daxum

// The header strip of a navigation stack: background, divider and the bar content of
// the current page, cross-faded with the previous page's content during transitions.
// Its owner binds the slot items, translucencies and the transition factor.
Item {
    id: bar

    property Item rightBarItem: null
    property Item leftBarItem: null
    property Item titleItem: null
    property color backgroundColor: Theme.navigationBar.backgroundColor
    property url backgroundImageSource: Theme.navigationBar.backgroundImageSource
    property int backgroundImageFillMode: Theme.navigationBar.backgroundImageFillMode
    property bool backButtonVisible: false
    property Component backButtonItem: defaultBackButtonItem
    readonly property bool backButtonItemPressed: content.backButtonItemPressed
    property color dividerColor: Theme.navigationBar.dividerColor
    property color itemColor: Theme.navigationBar.itemColor
    property color titleColor: Theme.navigationBar.titleColor
    property string titleTextFont: Theme.navigationBar.titleTextFont
    property int titleTextSize: Theme.navigationBar.titleTextSize
    property bool titleTextBold: Theme.navigationBar.titleTextBold
    property bool titleAlignLeft: Theme.navigationBar.titleAlignLeft
    property int titleAlignBottom: Theme.navigationBar.titleAlignBottom
    property real titleLeftMargin: Theme.navigationBar.titleLeftMargin
    property real titleBottomMargin: Theme.navigationBar.titleBottomMargin
    property real defaultBarItemPadding: Theme.navigationBar.defaultBarItemPadding
    property real shadowHeight: Theme.navigationBar.shadowHeight

    // Room for the status bar and the top safe area, only at the top of the window.
    property real topSpacing: absoluteYPosition === 0 ? Math.max(Theme.safeAreaTop, Theme.statusBarHeight) : 0
    readonly property real absoluteYPosition: _private.absoluteY()
    property bool isLeftColBar: false
    property real transitionFactor: 0
    property Item transitionRightBarItem: null
    property Item transitionTitleItem: null
    property Item transitionLeftBarItem: null
    property real translucency: 0
    property real transitionTranslucency: 0
    property bool transitionNavigationBarHidden: false
    property bool transitionBackButtonVisible: false
    readonly property alias _content: content

    width: parent ? parent.width : 0
    height: topSpacing + content.height

    function calculateAlpha(translucency, translucency2, factor) {
        const f = Math.abs(factor)
        return 1 - (translucency * (1 - f) + translucency2 * f)
    }

    function calculateBackground(col, translucency, translucency2, factor) {
        return Qt.rgba(col.r, col.g, col.b, calculateAlpha(translucency, translucency2, factor))
    }

    // Only the default title of a page is restyled; custom title items keep their look.
    function updateTitleItem() {
        if (!titleItem || titleItem.objectName !== "_DefaultTitleItem")
            return
        titleItem.color = titleColor
        titleItem.font.family = titleTextFont
        titleItem.font.bold = titleTextBold
        titleItem.font.pixelSize = content.dp(titleTextSize)
    }

    function updateLeftRightItems() {
        _private.colorItem(leftBarItem)
        _private.colorItem(rightBarItem)
    }

    onTitleColorChanged: updateTitleItem()
    onTitleTextFontChanged: updateTitleItem()
    onTitleTextBoldChanged: updateTitleItem()
    onTitleTextSizeChanged: updateTitleItem()
    onTitleItemChanged: updateTitleItem()
    onItemColorChanged: updateLeftRightItems()
    onLeftBarItemChanged: updateLeftRightItems()
    onRightBarItemChanged: updateLeftRightItems()
    Component.onCompleted: {
        updateTitleItem()
        updateLeftRightItems()
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: bar.calculateBackground(bar.backgroundColor, bar.translucency, bar.transitionTranslucency, bar.transitionFactor)
    }

    Image {
        anchors.fill: parent
        fillMode: bar.backgroundImageFillMode
        source: bar.backgroundImageSource
        visible: bar.backgroundImageSource.toString() !== ""
        opacity: bar.calculateAlpha(bar.translucency, bar.transitionTranslucency, bar.transitionFactor)
    }

    NavigationBarContent {
        id: transitionContent
        z: 0
        enabled: false
        visible: Theme.isIos && !bar.transitionNavigationBarHidden
        opacity: Math.abs(bar.transitionFactor)
        titleItemTranslationX: Theme.isIos ? bar.width * (Math.abs(bar.transitionFactor) - 1) * (bar.transitionFactor < 0 ? -1 : 1) : 0
        leftBarItem: bar.transitionLeftBarItem
        titleItem: bar.transitionTitleItem
        rightBarItem: bar.transitionRightBarItem
        backButtonVisible: bar.transitionBackButtonVisible
        backButtonItem: bar.backButtonItem
        defaultBarItemPadding: bar.defaultBarItemPadding
        titleAlignLeft: bar.titleAlignLeft
        titleAlignBottom: bar.titleAlignBottom
        titleLeftMargin: bar.titleLeftMargin
        titleBottomMargin: bar.titleBottomMargin
    }

    Rectangle {
        z: 0
        width: bar.width
        height: _private.px(1)
        anchors.bottom: parent.bottom
        color: bar.dividerColor
        visible: !Theme.isWinPhone && !Theme.isAndroid
        opacity: background.color.a
    }

    NavigationBarContent {
        id: content
        z: 1
        opacity: 1 - Math.abs(bar.transitionFactor)
        titleItemTranslationX: Theme.isIos ? bar.width * bar.transitionFactor : 0
        leftBarItem: bar.leftBarItem
        titleItem: bar.titleItem
        rightBarItem: bar.rightBarItem
        backButtonVisible: bar.backButtonVisible
        backButtonItem: bar.backButtonItem
        defaultBarItemPadding: bar.defaultBarItemPadding
        titleAlignLeft: bar.titleAlignLeft
        titleAlignBottom: bar.titleAlignBottom
        titleLeftMargin: bar.titleLeftMargin
        titleBottomMargin: bar.titleBottomMargin
    }

    Component {
        id: defaultBackButtonItem
        AppIcon {
            anchors.centerIn: parent
            iconType: Theme.isAndroid ? "arrow_back" : IconType.angleleft
            textItem.font.family: Theme.isAndroid ? Theme.androidIconFont.name : Theme.iconFont.name
            size: Theme.isAndroid ? content.dp(Theme.navigationBar.androidIconSize) : content.dp(32)
            color: bar.backButtonItemPressed ? Qt.darker(bar.itemColor, 1.2) : bar.itemColor
        }
    }

    QtObject {
        id: _private

        // Sums the ancestors' y so that the value follows their moves, then maps the
        // bar's origin into the window content when there is a window.
        function absoluteY() {
            const app = typeof getApplication === "function" ? getApplication() : null
            const root = app ? app.contentItem : null
            let sum = bar.y
            for (let item = bar.parent; item && item.y !== undefined && item !== root; item = item.parent)
                sum += item.y
            return root ? bar.mapToItem(root, 0, 0).y : sum
        }

        function px(value) {
            return typeof getApplication === "function" ? getApplication().px(value) : value
        }

        function colorItem(item) {
            if (!item || !isBarItem(item))
                return
            item.itemColor = bar.itemColor
            if (item.objectName !== "_NavigationBarRow")
                return
            for (let i = 0; i < item.children.length; i++) {
                if (isBarItem(item.children[i]))
                    item.children[i].itemColor = bar.itemColor
            }
        }

        function isBarItem(item) {
            return item.objectName === "_NavigationBarItem" || item.objectName === "_NavigationBarRow"
        }
    }
}
