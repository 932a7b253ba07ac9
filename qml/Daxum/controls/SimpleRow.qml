import QtQuick
import "../styles"
import "../styles/effects"
import "../styles/listview"

// The standard delegate row: a one-line title with a wrapping detail text below, an
// image or an icon on the left, a badge and a disclosure arrow on the right and a
// divider at the bottom. It fills itself from the delegate's `modelData` object, so
// an array of plain objects needs no delegate code.
Item {
    id: cell

    property var item: typeof modelData !== "undefined" && typeof modelData === "object" ? modelData : null
    property string text: item && item.text ? item.text : ""
    property string detailText: item && item.detailText ? item.detailText : ""
    property string iconSource: item && item.icon ? item.icon : ""
    property string imageSource: item && item.image ? item.image : ""
    property bool active: !!item && !!item.active
    property string badgeValue: item && item.badgeValue ? item.badgeValue : ""
    property color badgeColor: style.badgeBackgroundColor
    property bool alignTextWithTitle: Theme.navigationBar.titleAlignLeft
    property bool autoSizeImage: true
    property real imageMaxSize: width / 3
    property bool showDisclosure: style.showDisclosure
    property StyleSimpleRow style: StyleSimpleRow {}
    // Made only while an image is set, so that long lists stay light.
    readonly property Item image: innerImage.item
    readonly property alias icon: defaultIcon
    readonly property alias textItem: titleText
    readonly property alias detailTextItem: detailTextItem
    readonly property alias mouseArea: cellArea
    property real radius: 0
    readonly property real contentHeight: content.height

    signal selected(int index)

    enabled: !(item && item.enabled === false)
    visible: !item || item.visible === undefined ? true : item.visible
    width: parent ? parent.width : 0
    // A row inside an invisible parent keeps its height; only a hidden row collapses.
    height: visible || !parent || !parent.visible ? 2 * content.y + content.height : 0

    QtObject {
        id: _

        readonly property var navItem: cell.item && cell.item._mipsoNavItem ? cell.item._mipsoNavItem : null
        readonly property bool hasBothTexts: cell.text !== "" && cell.detailText !== ""
        readonly property bool imageRowSpan2: cell.autoSizeImage && hasBothTexts
        readonly property bool leftCellVisible: innerImage.visible || innerIcon.visible
        readonly property real leftCellWidth: innerImage.visible ? imageWidth : innerIcon.visible ? innerIcon.width : 0
        // The image's size, taken over after the current change: an auto-sized image
        // beside a wrapping detail text narrows the text, which can grow the image
        // again; the deferral lets the two settle instead of looping.
        property real imageWidth: 0

        function takeImageSize() {
            imageWidth = innerImage.size
        }

        // From the top of the first line to the bottom of the last; only the image
        // and the badge cells ask for it, and only while they show.
        function textsHeight() {
            return detailBottom - rowSpacing - firstLineY
        }

        // The height of the texts beside an auto-sized image.
        function imageFillHeight() {
            return (cell.text !== "" ? titleText.height : 0) + (cell.detailText !== "" ? detailTextItem.height : 0)
                + (imageRowSpan2 ? rowSpacing : 0)
        }

        // The layout of the content: rows rowSpacing apart between the spaces at the
        // top and the bottom; the texts start one column spacing after the left cell
        // and end one before the badge and disclosure.
        readonly property real rowSpacing: dp(5)
        readonly property real columnSpacing: dp(cell.style.indent)
        readonly property real topSpace: Math.max(0, dp(cell.style.spacing) - rowSpacing)
        readonly property real bottomSpace: Math.max(divider.height, dp(cell.style.spacing) - rowSpacing + divider.height)
        readonly property real textX: leftCellVisible ? leftCellWidth + columnSpacing : 0
        readonly property real rightWidth: innerDisclosure.visible ? innerDisclosure.width + columnSpacing : 0
        readonly property bool hasFirstLine: titleText.visible || leftCellVisible || innerDisclosure.visible
        readonly property real firstLineY: topSpace + rowSpacing
        readonly property real firstLineHeight: Math.max(titleText.visible ? titleText.height : 0,
                                                         innerImage.visible && !imageRowSpan2 ? innerImage.size : 0,
                                                         innerIcon.visible ? innerIcon.height : 0)
        readonly property real detailY: firstLineY + (hasFirstLine ? firstLineHeight + rowSpacing : 0)
        // The bottom of the last row, with the spacing after it.
        readonly property real detailBottom: detailTextItem.visible ? detailY + detailTextItem.height + rowSpacing : detailY
        readonly property color halfSelectedColor: halfTransparent(cell.style.selectedBackgroundColor)
        // Lines the title up with a left-aligned navigation bar title; only rows
        // with an icon or image ask for it.
        readonly property real titleX: cell.alignTextWithTitle && leftCellVisible ? Math.max(0, titleMargin()) : 0

        function delegateIndex() {
            return typeof index !== "undefined" ? index : 0
        }

        function halfTransparent(color) {
            return Qt.rgba(color.r, color.g, color.b, 0.5)
        }

        function titleMargin() {
            const bar = Theme.navigationBar
            const iconSize = Theme.isAndroid ? bar.androidIconSize : bar.defaultIconSize
            return dp(bar.titleLeftMargin + iconSize + bar.defaultBarItemPadding) - textX
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: cell.radius
        color: cell.active ? cell.style.activeBackgroundColor
             : cellArea.pressed && !Theme.isAndroid ? cell.style.selectedBackgroundColor
             : cell.style.backgroundColor

        Behavior on color {
            enabled: Theme.isInitialized
            ColorAnimation {
                duration: 150
                easing.type: Easing.InOutQuad
            }
        }
    }

    RippleMouseArea {
        id: cellArea
        anchors.fill: parent
        enabled: cell.enabled
        circularBackground: false
        radius: cell.radius
        clip: true
        backgroundColor: _.halfSelectedColor
        fillColor: _.halfSelectedColor
        onReleased: cell.selected(_.delegateIndex())
    }

    // The rows of the content, laid out by hand (a grid layout per row is costly in long
    // lists): the title line with the image or icon before it and the badge and
    // disclosure after it, the detail text below. An auto-sized image spans both texts.
    Item {
        id: content
        x: dp(cell.style.indent)
        y: Math.max(0, dp(cell.style.minimumHeight) - height) * 0.5
        width: cell.width - 2 * x
        height: _.detailBottom + _.bottomSpace

        Loader {
            id: innerImage

            // Worked out only while an image is set: without one the texts' heights
            // need not reach this cell.
            readonly property real size: !active ? 0
                : Math.min(cell.autoSizeImage ? _.imageFillHeight() : dp(cell.style.imageSize), cell.imageMaxSize)

            active: cell.imageSource !== ""
            visible: active
            onSizeChanged: {
                if (active)
                    Qt.callLater(_.takeImageSize)
            }
            Component.onCompleted: _.takeImageSize()
            y: active ? _.firstLineY + ((_.imageRowSpan2 ? _.textsHeight() : _.firstLineHeight) - size) * 0.5 : 0
            width: size
            height: size

            sourceComponent: RoundedImage {
                source: cell.imageSource
                fillMode: Image.PreserveAspectFit
                smooth: true
                radius: 0
            }
        }

        // The icon cell; an icon made from a navigation item's component colours
        // itself from the properties offered here.
        Item {
            id: innerIcon

            readonly property bool tabControl: false
            readonly property bool selected: cell.active
            readonly property bool itemPressed: cellArea.pressed
            readonly property var navItem: _.navItem

            enabled: cellArea.enabled
            visible: !innerImage.visible && (cell.iconSource !== "" || !!_.navItem)
            y: visible ? _.firstLineY + (_.firstLineHeight - height) * 0.5 : 0
            width: dp(cell.style.iconSize)
            height: width

            AppIcon {
                id: defaultIcon
                anchors.centerIn: parent
                iconType: cell.iconSource
                size: dp(cell.style.iconSize)
                color: titleText.color
                visible: cell.iconSource !== "" && !_.navItem
            }

            Component.onCompleted: {
                if (_.navItem && _.navItem.iconComponent)
                    _.navItem.iconComponent.createObject(innerIcon)
            }
        }

        Text {
            id: titleText
            visible: cell.text !== ""
            x: _.textX + _.titleX
            y: _.firstLineY + (_.firstLineHeight - height) * 0.5
            width: content.width - x - _.rightWidth
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: Theme.normalFont.name
            font.pixelSize: sp(cell.style.fontSizeText)
            text: cell.text
            textFormat: Text.PlainText
            Accessible.name: text
            color: cell.active ? cell.style.activeTextColor
                 : !cell.enabled ? cell.style.disabledTextColor
                 : cellArea.pressed ? cell.style.selectedTextColor
                 : cell.style.textColor
        }

        // The badge and the disclosure; made only while the cell shows, so that plain
        // rows stay light.
        Loader {
            id: innerDisclosure
            active: cell.badgeValue !== "" || (cell.showDisclosure && cell.enabled)
            visible: active
            // Placed only while shown, so that plain rows do not follow the texts here.
            x: active ? content.width - width : 0
            y: active ? _.firstLineY : 0
            height: !active ? 0 : _.hasBothTexts ? _.textsHeight() : _.firstLineHeight

            sourceComponent: Row {
                spacing: dp(20)

                Rectangle {
                    id: badge
                    anchors.verticalCenter: parent.verticalCenter
                    visible: cell.badgeValue !== ""
                    height: badgeText.height + dp(4)
                    width: Math.max(height, badgeText.width + dp(12))
                    radius: cell.style.badgeRadius === -1 ? height * 0.5 : cell.style.badgeRadius
                    color: cell.badgeColor

                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: cell.badgeValue
                        color: cell.style.badgeTextColor
                        font.family: Theme.normalFont.name
                        // Never taller than the row's content.
                        font.pixelSize: Math.min(content.height - _.topSpace - _.bottomSpace,
                                                 sp(cell.style.badgeFontSize))
                    }
                }

                Text {
                    id: disclosure
                    anchors.verticalCenter: parent.verticalCenter
                    visible: cell.showDisclosure && cell.enabled
                    text: IconType.angleright
                    font.family: Theme.iconFont.name
                    font.pixelSize: dp(22)
                    color: cell.style.disclosureColor
                    wrapMode: Text.WordWrap
                }
            }
        }

        // Under an auto-sized image the detail text starts beside the image, lined up
        // with the title.
        Text {
            id: detailTextItem
            visible: cell.detailText !== ""
            x: !innerImage.visible || !cell.autoSizeImage ? 0 : _.imageRowSpan2 ? titleText.x : _.textX
            y: _.detailY
            width: content.width - x - _.rightWidth
            wrapMode: Text.WordWrap
            font.family: Theme.normalFont.name
            font.pixelSize: sp(cell.style.fontSizeDetailText)
            text: cell.detailText
            textFormat: Text.PlainText
            color: cell.active ? cell.style.activeTextColor
                 : cellArea.pressed ? cell.style.selectedTextColor
                 : cell.style.detailTextColor
        }
    }

    Rectangle {
        id: divider
        anchors.bottom: parent.bottom
        x: cell.style.dividerLeftSpacing > 0
           ? (_.leftCellVisible ? _.leftCellWidth + dp(cell.style.dividerLeftSpacing) : 0) + dp(cell.style.dividerLeftSpacing)
           : 0
        width: cell.width - x
        height: px(cell.style.dividerHeight)
        color: cellArea.pressed && Theme.isIos ? cell.style.selectedBackgroundColor : cell.style.dividerColor
    }
}
