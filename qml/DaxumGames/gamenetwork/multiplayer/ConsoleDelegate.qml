import QtQuick

// Log sink of the multiplayer code. Its lines are not output; forwarding these
// functions to console enables them.
Item {
    function printLn(text) {
    }

    function log() {
    }

    function debug() {
    }

    function clear() {
    }
}
