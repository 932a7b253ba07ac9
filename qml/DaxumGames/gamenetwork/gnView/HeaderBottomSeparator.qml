import QtQuick

// The one-pixel line under a header, in the enclosing view's separator colour.
Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: separatorColor
}
