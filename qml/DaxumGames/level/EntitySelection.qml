import QtQuick

// Lets the visual of a selected entity blink: in state "selected" its opacity starts
// at 1 and goes to 0.5 and back, once a second, until the state is left, which
// restores the opacity it had before.
Item {
    id: selection

    property Item opacityChangeItem: null
    property real _opacityBeforeSelection: 1

    states: State { name: "selected" }

    onStateChanged: {
        blink.stop()
        if (!opacityChangeItem)
            return
        if (state === "selected") {
            _opacityBeforeSelection = opacityChangeItem.opacity
            opacityChangeItem.opacity = 1
            blink.start()
        } else {
            opacityChangeItem.opacity = _opacityBeforeSelection
        }
    }

    SequentialAnimation {
        id: blink
        loops: Animation.Infinite

        NumberAnimation {
            target: selection.opacityChangeItem
            property: "opacity"
            to: 0.5
            duration: 500
        }
        NumberAnimation {
            target: selection.opacityChangeItem
            property: "opacity"
            to: 1
            duration: 500
        }
    }
}
