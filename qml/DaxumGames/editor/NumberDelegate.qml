import QtQuick
import Daxum
import Daxum.impl

// Edits a number with a slider, 0 to 100 in steps of 1 unless the metadata gives
// "min", "max" and "stepsize" (or "stepSize"). A value outside the range is
// clamped by the slider and written back clamped. Caption, slider and the deferred
// writes between them and the targets are made natively (NumberRow): an editor page
// holds dozens of rows.
ItemEditorBaseDelegate {
    readonly property alias slider: row.slider

    NumberRow {
        id: row
        slider.colors: settings.style
    }
}
