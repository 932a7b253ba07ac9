import QtQuick

// Global look of buttons. A raised button is one that is not flat.
QtObject {
    property color backgroundColor: Theme.isIos ? "transparent" : Theme.tintColor
    property color backgroundColorPressed: Theme.isAndroid ? backgroundColor : Qt.darker(backgroundColor, 1.2)
    property color backgroundColorHovered: Theme.isDesktop ? Qt.lighter(backgroundColor, 1.2) : backgroundColor
    property color disabledColor: Theme.isIos ? "transparent" : Qt.lighter(Theme.disabledColor, 1.6)
    property color textColor: Theme.isIos ? Theme.tintColor : "white"
    property color textColorPressed: Theme.isIos ? Qt.lighter(textColor, 1.6) : textColor
    property color flatTextColor: Theme.tintColor
    property color flatTextColorPressed: Theme.isIos ? Qt.lighter(flatTextColor, 1.6) : Qt.darker(flatTextColor, 1.2)
    property color textColorDisabled: Theme.disabledColor
    property color borderColor: textColor
    property color borderColorPressed: Theme.isIos ? Qt.lighter(flatTextColor, 1.6) : textColor
    property color textColorHovered: textColor
    property color borderColorDisabled: Theme.disabledColor
    property color borderColorHovered: Theme.isDesktop ? Qt.lighter(borderColor, 1.2) : borderColor
    property int borderWidth: Theme.isIos ? 1 : 0
    property real radius: Theme.isIos ? 4 : 0
    property int textSize: Theme.isIos ? 15 : 12
    property int fontCapitalization: Theme.isAndroid ? Font.AllUppercase : Font.MixedCase
    property bool fontBold: Theme.isAndroid
    property real minimumHeight: 36
    property real minimumWidth: 96
    property real flatMinimumWidth: 64
    property real horizontalPadding: 8
    property real verticalPadding: 6
    property real horizontalMargin: 8
    property real verticalMargin: 6
    property real innerSpacing: 6
    property bool dropShadow: !Theme.isIos
    property bool rippleEffect: Theme.isAndroid
}
