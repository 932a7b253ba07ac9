import QtQuick
import QtQuick.Controls

// An entry of the development menu's theme menu: ticked, and disabled, exactly while
// the Theme's platform is the entry's. A click on a checkable entry ticks it before it
// triggers; the tick goes back to following the Theme once the entry is chosen.
Action {
    id: action

    // Whether the Theme's platform is this entry's.
    required property bool current

    // The user chose the entry (a click or its shortcut).
    signal chosen()

    checked: current
    enabled: !current
    onTriggered: {
        chosen()
        checked = Qt.binding(() => action.current)
    }
}
