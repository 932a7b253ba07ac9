import QtQuick
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects
import DaxumInternal 4
import "../styles"
import "../effects"

// The themed text button: raised (filled, bordered, shadowed) or flat, with an
// optional icon above the text and items or icons left and right of it.
Button {
    id: button

    property real minimumWidth: flat ? dp(Theme.appButton.flatMinimumWidth) : dp(Theme.appButton.minimumWidth)
    property real minimumHeight: dp(Theme.appButton.minimumHeight)
    readonly property real contentWidth: Math.max(content.width + 2 * horizontalPadding, minimumWidth)
    readonly property real contentHeight: Math.max(content.height + 2 * verticalPadding, minimumHeight)
    property real horizontalMargin: dp(Theme.appButton.horizontalMargin)
    property real verticalMargin: dp(Theme.appButton.verticalMargin)
    property real innerSpacing: dp(Theme.appButton.innerSpacing)

    property color textColor: flat ? Theme.appButton.flatTextColor : Theme.appButton.textColor
    property color textColorPressed: flat ? Theme.appButton.flatTextColorPressed : Theme.appButton.textColorPressed
    property color textColorDisabled: Theme.appButton.textColorDisabled
    property color textColorHovered: Theme.appButton.textColorHovered
    property color backgroundColor: Theme.appButton.backgroundColor
    property color backgroundColorPressed: Theme.appButton.backgroundColorPressed
    property color backgroundColorHovered: Theme.appButton.backgroundColorHovered
    property color disabledColor: Theme.appButton.disabledColor
    property color borderColor: Theme.appButton.borderColor
    property color borderColorPressed: Theme.appButton.borderColorPressed
    property color borderColorHovered: Theme.appButton.borderColorHovered
    property color borderColorDisabled: Theme.appButton.borderColorDisabled
    property real borderWidth: Theme.appButton.borderWidth
    property real radius: dp(Theme.appButton.radius)
    property bool dropShadow: enabled && Theme.appButton.dropShadow
    property bool rippleEffect: Theme.appButton.rippleEffect

    property real textSize: sp(Theme.appButton.textSize)
    property bool fontBold: Theme.appButton.fontBold
    property int fontCapitalization: Theme.appButton.fontCapitalization
    property string fontFamily: fontBold ? Theme.boldFont.name : Theme.normalFont.name
    property font textFont: fontSource.font
    property bool wordWrap: false
    property int textFormat: Text.AutoText

    property real iconSize: dp(Theme.defaultIconSize)
    property string iconType
    property string iconLeft
    property string iconRight
    property Item leftItem: null
    property Item rightItem: null

    readonly property string currentTextColor: !enabled ? textColorDisabled
                                               : pressed ? textColorPressed
                                               : hovered && !flat ? textColorHovered
                                               : textColor
    readonly property string currentBackgroundColor: !enabled ? disabledColor
                                                     : pressed ? backgroundColorPressed
                                                     : hovered && !flat ? backgroundColorHovered
                                                     : backgroundColor
    readonly property alias rippleEffectItem: rippleContainer.rippleEffect

    flat: Theme.isIos
    hoverEnabled: Theme.isDesktop
    horizontalPadding: dp(Theme.appButton.horizontalPadding)
    verticalPadding: dp(Theme.appButton.verticalPadding)
    implicitWidth: contentWidth + 2 * horizontalMargin
    implicitHeight: contentHeight + 2 * verticalMargin

    onIconLeftChanged: leftItem = sideIconComponent.createObject(null, { iconType: iconLeft })
    onIconRightChanged: rightItem = sideIconComponent.createObject(null, { iconType: iconRight })
    onLeftItemChanged: _.place(leftItem, leftSlot)
    onRightItemChanged: _.place(rightItem, rightSlot)

    QtObject {
        id: _

        readonly property string borderColor: !button.enabled ? button.borderColorDisabled
                                              : button.pressed ? button.borderColorPressed
                                              : button.hovered && !button.flat ? button.borderColorHovered
                                              : button.borderColor
        readonly property string iconColor: !button.enabled ? button.textColorDisabled
                                            : button.pressed ? button.textColorPressed
                                            : button.hovered ? button.textColorHovered
                                            : button.textColor
        readonly property bool isWasm: System.isPlatform(System.Wasm)

        // A side slot shows only its current item; a replaced one leaves it.
        function place(item, slot) {
            for (let i = slot.children.length - 1; i >= 0; i--) {
                if (slot.children[i] !== item)
                    slot.children[i].parent = null
            }
            if (item)
                item.parent = slot
        }
    }

    Component {
        id: sideIconComponent
        AppIcon {
            size: button.iconSize
            color: button.currentTextColor
        }
    }

    Text {
        id: fontSource
        visible: false
        font.pixelSize: button.textSize
        font.bold: button.fontBold
        font.weight: button.fontBold ? Font.Bold : Font.Normal
        font.family: button.fontFamily
        font.capitalization: button.fontCapitalization
        font.underline: button.flat && button.enabled && button.hovered
    }

    background: Item {
        Item {
            id: shadowContainer
            anchors.centerIn: parent
            width: backgroundRectangle.width + 4
            height: backgroundRectangle.height + 4
            visible: !button.flat
            layer.enabled: button.dropShadow && !button.flat && !_.isWasm
            layer.effect: DropShadow {
                radius: 2
                horizontalOffset: 0
                verticalOffset: 1
                color: Qt.rgba(0, 0, 0, 0.5)
            }

            Loader {
                active: _.isWasm
                anchors.horizontalCenter: backgroundRectangle.horizontalCenter
                y: backgroundRectangle.y + 1
                width: backgroundRectangle.width
                height: backgroundRectangle.height
                visible: button.dropShadow && !button.flat
                sourceComponent: FastBlur {
                    radius: 4
                    transparentBorder: true
                    source: Rectangle {
                        width: backgroundRectangle.width
                        height: backgroundRectangle.height
                        radius: button.radius
                        color: Qt.rgba(0, 0, 0, 0.5)
                    }
                }
            }

            Rectangle {
                id: backgroundRectangle
                anchors.centerIn: parent
                width: Math.max(button.width - 2 * button.horizontalMargin, button.contentWidth)
                height: Math.max(button.height - 2 * button.verticalMargin, button.contentHeight)
                color: button.currentBackgroundColor
                border.width: button.borderWidth
                border.color: _.borderColor
                radius: button.radius
            }
        }
    }

    contentItem: Item {
        implicitWidth: content.width
        implicitHeight: content.height

        Column {
            id: content
            anchors.centerIn: parent
            spacing: 5

            AppIcon {
                id: topIcon
                anchors.horizontalCenter: parent.horizontalCenter
                visible: button.iconType !== ""
                iconType: button.iconType
                size: button.iconSize
                color: _.iconColor
            }

            Item {
                id: textCell
                anchors.horizontalCenter: parent.horizontalCenter
                visible: button.text !== ""
                width: row.width + 2 * button.horizontalPadding
                height: row.height

                Row {
                    id: row
                    anchors.centerIn: parent
                    spacing: button.innerSpacing

                    Item {
                        id: leftSlot
                        anchors.verticalCenter: parent.verticalCenter
                        visible: children.length > 0
                        width: button.leftItem && button.leftItem.visible ? button.leftItem.width : 0
                        height: button.leftItem && button.leftItem.visible ? button.leftItem.height : 0
                    }

                    Text {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        width: button.wordWrap ? button.minimumWidth - 2 * button.horizontalPadding : implicitWidth
                        text: button.text
                        font: button.textFont
                        color: button.currentTextColor
                        textFormat: button.textFormat
                        wrapMode: Text.WordWrap
                        elide: Text.ElideRight
                        horizontalAlignment: button.wordWrap ? Text.AlignHCenter : Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                    }

                    Item {
                        id: rightSlot
                        anchors.verticalCenter: parent.verticalCenter
                        visible: children.length > 0
                        width: button.rightItem && button.rightItem.visible ? button.rightItem.width : 0
                        height: button.rightItem && button.rightItem.visible ? button.rightItem.height : 0
                    }
                }
            }
        }
    }

    RippleContainer {
        id: rippleContainer
        anchors.fill: parent
        anchors.leftMargin: button.horizontalMargin
        anchors.rightMargin: button.horizontalMargin
        anchors.topMargin: button.verticalMargin
        anchors.bottomMargin: button.verticalMargin
        control: button
        rippleEffectVisible: button.rippleEffect
    }
}
