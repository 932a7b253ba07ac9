import QtQuick

// Content that a game adds to an item editor page of its own.
Rectangle {
    width: 50
    height: 20
    color: "orange"
}
