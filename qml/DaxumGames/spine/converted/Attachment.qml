import QtQuick

// What a slot of a converted skeleton can show; reset() moves it back under the
// item it was set up in.
Item {
    property Item setupParent: null

    function reset() {
        parent = setupParent
    }

    Component.onCompleted: reset()
}
