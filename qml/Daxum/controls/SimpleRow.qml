import QtQuick
import QtQuick.Layouts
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
    readonly property real contentHeight: innerGrid.height

    signal selected(int index)

    enabled: !(item && item.enabled === false)
    visible: !item || item.visible === undefined ? true : item.visible
    width: parent ? parent.width : 0
    // A row inside an invisible parent keeps its height; only a hidden row collapses.
    height: visible || !parent || !parent.visible ? 2 * gridWrapper.y + gridWrapper.height : 0

    QtObject {
        id: _

        readonly property int delegateIndex: typeof index !== "undefined" ? index : 0
        readonly property var navItem: cell.item && cell.item._mipsoNavItem ? cell.item._mipsoNavItem : null
        readonly property bool hasBothTexts: cell.text !== "" && cell.detailText !== ""
        readonly property bool imageRowSpan2: cell.autoSizeImage && hasBothTexts
        readonly property bool leftCellVisible: innerImage.visible || innerIcon.visible
        readonly property real leftCellWidth: (innerImage.visible ? innerImage.width : 0)
                                              + (innerIcon.visible ? innerIcon.width : 0)
        readonly property color selectedColor: cell.style.selectedBackgroundColor
        readonly property color halfSelectedColor: Qt.rgba(selectedColor.r, selectedColor.g, selectedColor.b, 0.5)
        readonly property real navigationIconSize: Theme.isAndroid ? Theme.navigationBar.androidIconSize
                                                                   : Theme.navigationBar.defaultIconSize
        // Lines the title up with a left-aligned navigation bar title.
        readonly property real titleMargin: dp(Theme.navigationBar.titleLeftMargin + navigationIconSize
                                               + Theme.navigationBar.defaultBarItemPadding) - titleCell.x
        readonly property real titleX: cell.alignTextWithTitle && leftCellVisible && titleMargin > 0 ? titleMargin : 0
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
        onReleased: cell.selected(_.delegateIndex)
    }

    Item {
        id: gridWrapper
        y: Math.max(0, dp(cell.style.minimumHeight) - innerGrid.height) * 0.5
        width: cell.width
        height: innerGrid.height

        GridLayout {
            id: innerGrid
            x: dp(cell.style.indent)
            width: gridWrapper.width - 2 * x
            height: implicitHeight
            columns: 4
            rowSpacing: dp(5)
            columnSpacing: dp(cell.style.indent)

            Item {
                id: topSpacer
                Layout.columnSpan: 4
                Layout.fillWidth: true
                Layout.preferredHeight: dp(cell.style.spacing) - dp(5)
                Layout.minimumHeight: 0
            }

            Loader {
                id: innerImage

                readonly property real fillHeight: (cell.text !== "" ? titleText.height : 0)
                    + (cell.detailText !== "" ? detailTextItem.height : 0)
                    + (_.imageRowSpan2 ? innerGrid.rowSpacing : 0)
                readonly property real size: Math.min(cell.autoSizeImage ? fillHeight : dp(cell.style.imageSize),
                                                      cell.imageMaxSize)

                active: cell.imageSource !== ""
                visible: active
                Layout.alignment: Qt.AlignCenter
                Layout.rowSpan: _.imageRowSpan2 ? 2 : 1
                Layout.preferredWidth: size
                Layout.preferredHeight: size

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
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: dp(cell.style.iconSize)
                Layout.preferredHeight: dp(cell.style.iconSize)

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

            Item {
                id: titleCell
                visible: cell.text !== ""
                Layout.columnSpan: 4 - (innerImage.visible ? 1 : 0) - (innerIcon.visible ? 1 : 0)
                                   - (innerDisclosure.visible ? 1 : 0)
                Layout.fillWidth: true
                Layout.preferredWidth: innerGrid.width
                Layout.preferredHeight: titleText.height
                Layout.alignment: Qt.AlignVCenter

                Text {
                    id: titleText
                    x: _.titleX
                    width: titleCell.width - x
                    anchors.verticalCenter: parent.verticalCenter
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
            }

            Item {
                id: innerDisclosure
                visible: cell.badgeValue !== "" || (cell.showDisclosure && cell.enabled)
                Layout.fillHeight: true
                Layout.preferredWidth: rightRow.width
                Layout.rowSpan: _.hasBothTexts ? 2 : 1

                // Made only while the cell shows, so that plain rows stay light.
                Loader {
                    id: rightRow
                    anchors.centerIn: parent
                    active: innerDisclosure.visible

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
                                font.pixelSize: Math.min(gridWrapper.height - topSpacer.height - bottomSpacer.height,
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
            }

            Item {
                id: detailCell
                visible: cell.detailText !== ""
                Layout.columnSpan: 4 - (cell.autoSizeImage && innerImage.visible ? 1 : 0)
                                   - (innerDisclosure.visible ? 1 : 0)
                Layout.fillWidth: true
                Layout.preferredWidth: innerGrid.width
                Layout.preferredHeight: detailTextItem.height

                Text {
                    id: detailTextItem
                    x: innerImage.visible && _.imageRowSpan2 ? titleText.x : 0
                    width: detailCell.width - x
                    anchors.verticalCenter: parent.verticalCenter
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

            Item {
                id: bottomSpacer
                Layout.columnSpan: 4
                Layout.fillWidth: true
                Layout.preferredHeight: dp(cell.style.spacing) - dp(5) + divider.height
                Layout.minimumHeight: divider.height
            }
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
