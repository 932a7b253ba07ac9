import QtQuick

// The time tracker's two user settings, kept in the data model's store; both are
// true unless switched off.
QtObject {
    id: controller

    required property var appStorage

    readonly property bool timeLinked: _timeLinked
    readonly property bool timerDialogEnabled: _timerDialogEnabled

    property bool _timeLinked: true
    property bool _timerDialogEnabled: true

    function load() {
        _setTimeLinked(_stored("timeLinked"))
        _setTimerDialogEnabled(_stored("timerDialogEnabled"))
    }

    function clear() {
        appStorage.clearValue("timeLinked")
        appStorage.clearValue("timerDialogEnabled")
    }

    function toggleTimeLinked() {
        _setTimeLinked(!_timeLinked)
    }

    function toggleTimerDialogEnabled() {
        _setTimerDialogEnabled(!_timerDialogEnabled)
    }

    function _stored(key) {
        const value = appStorage.getValue(key)
        return value === undefined || value === null ? true : Boolean(value)
    }

    function _setTimeLinked(value) {
        _timeLinked = value
        appStorage.setValue("timeLinked", value)
    }

    function _setTimerDialogEnabled(value) {
        _timerDialogEnabled = value
        appStorage.setValue("timerDialogEnabled", value)
    }
}
