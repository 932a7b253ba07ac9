import QtQuick
import "../styles"
import "../styles/effects"

// The general list row: main and detail text, a left image, a right text and a
// disclosure arrow, each in a slot that a custom item may take instead, over a themed
// background with a divider. Default slot items are made only for values that are
// set. Inside a ListView the row finds out whether it starts or ends its section.
Item {
    id: listItem

    readonly property alias mouseArea: mouseArea
    property real leftMargin: insetStyle ? dp(Theme.contentPadding) : 0
    property real rightMargin: insetStyle ? dp(Theme.contentPadding) : 0
    property real topPadding: Theme.isIos ? dp(10) : dp(12)
    property real bottomPadding: Theme.isIos ? dp(10) : dp(12)
    property real leftPadding: dp(Theme.contentPadding)
    property real rightPadding: dp(Theme.contentPadding)
    property color backgroundColor: Theme.listItem.backgroundColor
    property color selectedBackgroundColor: Theme.listItem.selectedBackgroundColor
    property color activeBackgroundColor: Theme.listItem.activeBackgroundColor
    property real backgroundRadius: insetStyle ? dp(12) : 0
    property string text
    property color textColor: Theme.listItem.textColor
    property color selectedTextColor: Theme.listItem.selectedTextColor
    property color activeTextColor: Theme.colors.tintColor
    property real textFontSize: sp(Theme.listItem.fontSizeText)
    property int textMaximumLineCount: 1000
    property real textVerticalSpacing: dp(Theme.listItem.textVerticalSpacing)
    property string detailText
    property color detailTextColor: Theme.listItem.detailTextColor
    property color selectedDetailTextColor: Theme.listItem.selectedDetailTextColor
    property color activeDetailTextColor: Theme.listItem.activeDetailTextColor
    property real detailTextFontSize: sp(Theme.listItem.fontSizeDetailText)
    property int detailTextMaximumLineCount: 1000
    property string rightText
    property color rightTextColor: Theme.listItem.rightTextColor
    property real rightTextFontSize: sp(Theme.listItem.fontSizeRightText)
    property real rightTextMaxWidth: 0
    property bool showDisclosure: Theme.listItem.showDisclosure
    property color disclosureColor: Theme.listItem.disclosureColor
    property bool showDivider: Theme.listItem.showDivider
    property real dividerLeftSpacing: lastInSection || !Theme.isIos ? 0
                                      : leftItem ? leftSlot.width + leftPadding : leftPadding
    property real dividerHeight: px(Theme.listItem.dividerHeight)
    property color dividerColor: Theme.listItem.dividerColor
    property string image
    property int imageSize: Math.trunc(textItem && detailTextItem ? dp(46) : dp(26))
    property real imageRadius: imageSize / 2
    property real imageFillMode: Image.PreserveAspectCrop
    property bool muted: false
    property real mutedOpacity: Theme.listItem.mutedOpacity
    property bool active: false
    property bool insetStyle: false
    property bool firstInSection: !!sectionInfo && sectionInfo.first
    property bool lastInSection: !!sectionInfo && sectionInfo.last
    readonly property real textItemAvailableWidth: backgroundRectangle.width - leftPadding - leftSlot.width
        - disclosureSlot.width - rightSlot.width - rightPadding
    property Item leftItem: null
    property Item textItem: null
    property Item detailTextItem: null
    property Item rightItem: null
    property Item disclosureItem: null
    property var sectionInfo: getSectionInfo()

    signal selected(int index)

    // {first, last}: whether this delegate starts or ends a section of its ListView.
    function getSectionInfo() {
        const info = { first: false, last: false }
        const view = ListView.view
        if (!view || typeof index === "undefined")
            return info
        const model = view.model
        const isNumber = typeof model === "number"
        const isArray = Array.isArray(model)
        const hasCount = !isNumber && !isArray && !!model && typeof model.count === "number"
        const length = isNumber ? model : isArray ? model.length : hasCount ? model.count : -1
        if (length > 0) {
            info.first = index === 0
            info.last = index === length - 1
            if (info.first && info.last)
                return info
        }
        const property = view.section.property
        if (property === "" || isNumber || !(isArray || hasCount))
            return info
        const sectionOf = isArray ? row => model[row][property] : row => model.get(row)[property]
        const own = sectionOf(index)
        info.first = index === 0 || sectionOf(index - 1) !== own
        info.last = index === length - 1 || sectionOf(index + 1) !== own
        return info
    }

    // Slot items, default or custom, live in their slot; the main text stays above the detail.
    onLeftItemChanged: _.place(leftItem, leftSlot)
    onTextItemChanged: _.placeText()
    onDetailTextItemChanged: _.placeText()
    onRightItemChanged: _.place(rightItem, rightSlot)
    onDisclosureItemChanged: _.place(disclosureItem, disclosureSlot)

    width: parent ? parent.width : dp(300)
    height: Math.max(dp(Theme.listItem.minimumHeight), textSlot.height + topPadding + bottomPadding)
    enabled: !muted

    Component.onCompleted: {
        _.place(leftItem, leftSlot)
        _.placeText()
        _.place(rightItem, rightSlot)
        _.place(disclosureItem, disclosureSlot)
        leftItemConn.onImageChanged()
        textItemConn.onTextChanged()
        detailTextItemConn.onDetailTextChanged()
        rightItemConn.onRightTextChanged()
        disclosureItemConn.onShowDisclosureChanged()
    }

    QtObject {
        id: _

        readonly property bool iosPressed: mouseArea.pressed && Theme.isIos
        readonly property color halfSelectedColor: Qt.rgba(listItem.selectedBackgroundColor.r,
            listItem.selectedBackgroundColor.g, listItem.selectedBackgroundColor.b, 0.5)
        readonly property real radius: listItem.firstInSection || listItem.lastInSection
                                       ? listItem.backgroundRadius : 0
        readonly property color textColor: iosPressed ? listItem.selectedTextColor
            : listItem.active ? listItem.activeTextColor : listItem.textColor
        readonly property color detailTextColor: iosPressed ? listItem.selectedDetailTextColor
            : listItem.active ? listItem.activeDetailTextColor : listItem.detailTextColor

        function place(item, slot) {
            if (item)
                item.parent = slot
        }

        function placeText() {
            place(listItem.textItem, textSlot)
            // Re-adding the detail puts it last in the column.
            if (listItem.detailTextItem) {
                listItem.detailTextItem.parent = null
                listItem.detailTextItem.parent = textSlot
            }
        }
    }

    Rectangle {
        id: backgroundRectangle
        anchors.fill: parent
        anchors.leftMargin: listItem.leftMargin
        anchors.rightMargin: listItem.rightMargin
        radius: _.radius
        color: _.iosPressed ? listItem.selectedBackgroundColor
             : listItem.active ? listItem.activeBackgroundColor
             : listItem.backgroundColor

        // Squares the corners at the end of the row that is not rounded.
        Rectangle {
            width: parent.width
            height: parent.height / 2
            y: listItem.firstInSection ? parent.height / 2 : 0
            color: parent.color
            visible: !(listItem.firstInSection && listItem.lastInSection)
        }
    }

    RippleMouseArea {
        id: mouseArea
        anchors.fill: backgroundRectangle
        circularBackground: false
        clip: true
        enabled: listItem.enabled && !listItem.muted
        radius: backgroundRectangle.radius
        hoverEffectRadius: backgroundRectangle.radius
        backgroundColor: _.halfSelectedColor
        fillColor: _.halfSelectedColor
        onClicked: listItem.selected(typeof index !== "undefined" ? index : 0)
    }

    Row {
        id: leftContent
        anchors.left: backgroundRectangle.left
        anchors.leftMargin: listItem.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        height: listItem.height
        opacity: listItem.muted ? listItem.mutedOpacity : 1
        layer.enabled: !listItem.enabled

        Row {
            id: leftSlot
            height: listItem.height
            rightPadding: listItem.leftItem ? dp(15) : 0
        }

        Column {
            id: textSlot
            anchors.verticalCenter: parent.verticalCenter
            spacing: listItem.textVerticalSpacing
        }
    }

    Row {
        id: rightContent
        anchors.right: backgroundRectangle.right
        anchors.rightMargin: listItem.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        height: listItem.height
        opacity: listItem.muted ? listItem.mutedOpacity : 1
        layer.enabled: !listItem.enabled

        Row {
            id: rightSlot
            height: listItem.height
            leftPadding: listItem.rightItem ? dp(15) : 0
        }

        Row {
            id: disclosureSlot
            height: listItem.height
            leftPadding: listItem.disclosureItem ? dp(15) : 0
            visible: !!listItem.disclosureItem && listItem.showDisclosure
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        x: backgroundRectangle.x + listItem.dividerLeftSpacing
        width: backgroundRectangle.width - listItem.dividerLeftSpacing
        height: listItem.dividerHeight
        color: listItem.dividerColor
        visible: listItem.showDivider && (!listItem.lastInSection || backgroundRectangle.radius === 0)
    }

    // Each slot gets its default item the first time its value is set, unless a custom
    // item already took it.
    Connections {
        id: leftItemConn
        target: listItem
        enabled: !listItem.leftItem
        function onImageChanged() {
            if (listItem.image !== "" && !listItem.leftItem)
                listItem.leftItem = imageComponent.createObject(leftSlot)
        }
    }

    Connections {
        id: textItemConn
        target: listItem
        enabled: !listItem.textItem
        function onTextChanged() {
            if (listItem.text !== "" && !listItem.textItem)
                listItem.textItem = textComponent.createObject(textSlot)
        }
    }

    Connections {
        id: detailTextItemConn
        target: listItem
        enabled: !listItem.detailTextItem
        function onDetailTextChanged() {
            if (listItem.detailText !== "" && !listItem.detailTextItem)
                listItem.detailTextItem = detailTextComponent.createObject(textSlot)
        }
    }

    Connections {
        id: rightItemConn
        target: listItem
        enabled: !listItem.rightItem
        function onRightTextChanged() {
            if (listItem.rightText !== "" && !listItem.rightItem)
                listItem.rightItem = rightTextComponent.createObject(rightSlot)
        }
    }

    Connections {
        id: disclosureItemConn
        target: listItem
        enabled: !listItem.disclosureItem
        function onShowDisclosureChanged() {
            if (listItem.showDisclosure && !listItem.disclosureItem)
                listItem.disclosureItem = disclosureComponent.createObject(disclosureSlot)
        }
    }

    Component {
        id: imageComponent
        RoundedImage {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            source: listItem.image
            fillMode: listItem.imageFillMode
            radius: listItem.imageRadius
            width: listItem.imageSize
            height: listItem.imageSize
            smooth: true
            img.asynchronous: true
        }
    }

    Component {
        id: textComponent
        AppText {
            text: listItem.text
            color: _.textColor
            font.pixelSize: listItem.textFontSize
            wrapMode: Text.WordWrap
            width: Math.min(implicitWidth, listItem.textItemAvailableWidth)
            maximumLineCount: listItem.textMaximumLineCount
            elide: Text.ElideRight
        }
    }

    Component {
        id: detailTextComponent
        AppText {
            text: listItem.detailText
            color: _.detailTextColor
            font.pixelSize: listItem.detailTextFontSize
            wrapMode: Text.WordWrap
            width: Math.min(implicitWidth, listItem.textItemAvailableWidth)
            maximumLineCount: listItem.detailTextMaximumLineCount
            elide: Text.ElideRight
        }
    }

    Component {
        id: rightTextComponent
        AppText {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            text: listItem.rightText
            color: listItem.rightTextColor
            font.pixelSize: listItem.rightTextFontSize
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignRight
            width: listItem.rightTextMaxWidth > 0 ? Math.min(implicitWidth, listItem.rightTextMaxWidth) : implicitWidth
        }
    }

    Component {
        id: disclosureComponent
        AppIcon {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            anchors.verticalCenterOffset: -dp(1)
            iconType: IconType.angleright
            color: listItem.disclosureColor
            size: dp(22)
        }
    }
}
