import QtQuick

// A button of the navigation bar: an action button on the view's transparent tint until
// the bar gives it its own colour.
ActionButton {
    color: tintTransparentColor
}
