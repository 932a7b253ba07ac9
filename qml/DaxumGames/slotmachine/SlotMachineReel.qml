import QtQuick

// One reel of a SlotMachine; unset values fall back to the machine's.
QtObject {
    // 0: the machine's defaultReelWidth.
    property real width: 0
    // null: the machine's model.
    property var model: null
    // null: the machine's delegate.
    property Component delegate: null
    // The machine, set when the reel is added to one.
    property Item slotMachineRef: null

    objectName: "__slotMachineReel"
}
