import QtQuick

// Global look of radio buttons: glyphs on iOS, circles elsewhere.
QtObject {
    property bool useIcons: Theme.isIos
    property real iconSize: Theme.isIos ? 16 : 20
    property real circleSize: 20
    property real indicatorWidth: 26
    property real indicatorHeight: 26
    property string iconOn: IconType.check
    property string iconOff: IconType.circleo
    property color borderColorOff: "#757575"
    property color borderColorOn: Theme.tintColor
    property color borderColorOffDisabled: Theme.disabledColor
    property color borderColorOnDisabled: Theme.disabledColor
    property color fillColorOff: "transparent"
    property color fillColorOn: Theme.tintColor
    property color fillColorOffDisabled: fillColorOff.a === 0 ? "transparent" : Theme.disabledColor
    property color fillColorOnDisabled: fillColorOn.a === 0 ? "transparent" : Theme.disabledColor
    property color iconColorOff: Theme.isIos ? "transparent" : borderColorOff
    property color iconColorOn: Theme.tintColor
    property color iconColorOffDisabled: Theme.isIos ? "transparent" : borderColorOffDisabled
    property color iconColorOnDisabled: borderColorOffDisabled
    property color labelColorOff: Theme.textColor
    property color labelColorOn: Theme.isIos ? Theme.tintColor : labelColorOff
    property color labelColorOffDisabled: Theme.disabledColor
    property color labelColorOnDisabled: labelColorOffDisabled
    property real labelFontSize: 16
    property real radius: 2
    property real borderWidth: 2
    property real spacing: 12
}
