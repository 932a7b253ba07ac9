import QtQuick
import Daxum

// A square glyph button whose colour shows an on/off state. Its user binds `selected`
// to its own state and flips that state on clicked; the button never changes it.
AppButton {
    property bool selected: false

    flat: false
    borderWidth: 0
    minimumWidth: 0
    minimumHeight: 0
    horizontalPadding: 0
    verticalPadding: 0
    textColor: "white"
    textColorHovered: "white"
    textColorPressed: "white"
    textColorDisabled: "white"
    backgroundColor: selected ? Theme.appButton.flatTextColor : Theme.disabledColor
    backgroundColorPressed: Theme.appButton.flatTextColorPressed
    backgroundColorHovered: viewHelper.jiraBlueHover
}
