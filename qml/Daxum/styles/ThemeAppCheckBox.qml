import QtQuick

// Global look of check boxes.
QtObject {
    property real checkBoxSize: 20
    property real iconSize: Theme.isAndroid ? 20 : 17
    property string iconType
    property color borderColorOff: "#757575"
    property color borderColorOn: Theme.isIos ? "transparent" : Theme.tintColor
    property color borderColorOffDisabled: Theme.disabledColor
    property color borderColorOnDisabled: Theme.isIos ? borderColorOn : borderColorOffDisabled
    property color fillColorOff: "transparent"
    property color fillColorOn: Theme.isIos ? fillColorOff : Theme.tintColor
    property color fillColorOffDisabled: fillColorOff.a === 0 ? "transparent" : Theme.disabledColor
    property color fillColorOnDisabled: fillColorOn.a === 0 ? "transparent" : Theme.disabledColor
    property color iconColorOff: "transparent"
    property color iconColorOn: Theme.isIos ? Theme.tintColor : Theme.navigationBar.itemColor
    property color iconColorOffDisabled: iconColorOff
    property color iconColorOnDisabled: Theme.isIos ? Theme.disabledColor : iconColorOn
    property color labelColorOff: Theme.textColor
    property color labelColorOn: Theme.isIos ? Theme.tintColor : labelColorOff
    property color labelColorOffDisabled: Theme.disabledColor
    property color labelColorOnDisabled: labelColorOffDisabled
    property real radius: 2
    property real borderWidth: 2
    property real spacing: 12
}
