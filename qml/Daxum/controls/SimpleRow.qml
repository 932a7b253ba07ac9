import QtQuick
import Daxum.impl 4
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
    // Made with its cell on first use, so that long lists stay light.
    readonly property alias icon: content.defaultIcon
    readonly property alias textItem: titleText
    readonly property alias detailTextItem: detailTextItem
    readonly property alias mouseArea: cellArea
    property real radius: 0
    readonly property real contentHeight: content.height
    // The item the row was last placed in. A list lets go of a row it no longer shows
    // (its parent becomes null) in the middle of a relayout, which the row's own size
    // change may have started: sizes bound to `parent` would then be recomputed within
    // themselves, which Qt reports as a binding loop. A row that was let go keeps its size.
    property Item _host: parent

    signal selected(int index)

    onParentChanged: {
        if (parent)
            _host = parent
    }

    enabled: !(item && item.enabled === false)
    visible: !item || item.visible === undefined ? true : item.visible
    width: _host ? _host.width : 0
    // A row inside an invisible parent keeps its height; only a hidden row collapses.
    // The content is centred in at least the minimum height; the height is taken from
    // the content's height, not from its y, a binding on that height that would be
    // updated in the middle of this one.
    height: visible || !_host || !_host.visible ? Math.max(dp(cell.style.minimumHeight), content.height) : 0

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
        // The selected colour, half transparent.
        backgroundColor: Qt.rgba(cell.style.selectedBackgroundColor.r, cell.style.selectedBackgroundColor.g,
                                 cell.style.selectedBackgroundColor.b, 0.5)
        fillColor: backgroundColor
        onReleased: cell.selected(typeof index !== "undefined" ? index : 0)
    }

    // The content: the title line with the image or icon before it and the badge and
    // disclosure after it, the detail text below; an auto-sized image spans both texts.
    SimpleRowLayout {
        id: content
        x: dp(cell.style.indent)
        y: Math.max(0, dp(cell.style.minimumHeight) - height) * 0.5
        width: cell.width - 2 * x
        image: innerImage
        iconWanted: cell.iconSource !== "" || !!(cell.item && cell.item._mipsoNavItem)
        title: titleText
        disclosure: innerDisclosure
        detail: detailTextItem
        rowSpacing: dp(5)
        columnSpacing: dp(cell.style.indent)
        spacing: dp(cell.style.spacing)
        dividerHeight: divider.height
        autoSizeImage: cell.autoSizeImage
        imageSize: dp(cell.style.imageSize)
        imageMaxSize: cell.imageMaxSize
        // Only rows with an icon or image line their title up with the bar's.
        alignedTitleX: cell.alignTextWithTitle
                       ? dp(Theme.navigationBar.titleLeftMargin
                            + (Theme.isAndroid ? Theme.navigationBar.androidIconSize : Theme.navigationBar.defaultIconSize)
                            + Theme.navigationBar.defaultBarItemPadding)
                       : 0

        Loader {
            id: innerImage
            active: cell.imageSource !== ""
            visible: active

            sourceComponent: RoundedImage {
                source: cell.imageSource
                fillMode: Image.PreserveAspectFit
                smooth: true
                radius: 0
            }
        }

        Text {
            id: titleText
            visible: cell.text !== ""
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
                        font.pixelSize: Math.min(content.linesHeight, sp(cell.style.badgeFontSize))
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

        Text {
            id: detailTextItem
            visible: cell.detailText !== ""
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
           ? (content.leftCellVisible ? content.leftCellWidth + dp(cell.style.dividerLeftSpacing) : 0) + dp(cell.style.dividerLeftSpacing)
           : 0
        width: cell.width - x
        height: px(cell.style.dividerHeight)
        color: cellArea.pressed && Theme.isIos ? cell.style.selectedBackgroundColor : cell.style.dividerColor
    }
}
