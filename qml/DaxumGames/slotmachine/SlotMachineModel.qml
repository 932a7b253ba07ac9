import QtQuick

// A reel model of symbols in given frequencies: `symbols` maps each symbol type to
// {frequency, data}; every reel gets its own shuffled strip of them.
QtObject {
    // Type → {frequency (1 when absent), data (handed to the delegate)}.
    property var symbols
    property bool shuffle: true

    objectName: "__slotMachineModel"
}
