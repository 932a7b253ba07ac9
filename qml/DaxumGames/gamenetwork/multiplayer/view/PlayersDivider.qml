import QtQuick

// The thin line between the local player's slot and the other slots.
Rectangle {
    width: 1
    height: 72
    color: "#f4f4f4"
}
