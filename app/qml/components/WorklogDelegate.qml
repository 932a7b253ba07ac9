import QtQuick
import Daxum
import "../logic/jiratime.mjs" as JiraTime

// The content of a worklog row: issue summary, key with start time and comment, the
// issue type's icon and a badge with the time spent, or for a running timer the time
// elapsed, counted every second on a mint background.
EntryDelegate {
    id: row

    required property string title
    required property string description
    required property bool tracking
    required property string started
    required property string timeSpent
    required property url imageSrc

    // The save of the timer or new worklog is under way: its badge gives way to the
    // busy indicator.
    property bool saving: false

    property string _runningText: "0s"

    mainText: title
    detailText: description
    iconSource: imageSrc
    badgeValue: tracking ? _runningText : timeSpent
    badgeColor: tracking ? viewHelper.jiraMintie : Theme.listItem.badgeBackgroundColor
    busy: saving
    busyText: qsTr("Saving")

    Component.onCompleted: _updateRunningText()
    onTrackingChanged: _updateRunningText()
    onStartedChanged: _updateRunningText()

    // A start in the future or one that cannot be read counts as no time.
    function _updateRunningText() {
        const elapsed = Math.floor((Date.now() - JiraTime.parseJiraDate(started).getTime()) / 1000)
        _runningText = elapsed > 0 ? viewHelper.formatTime(elapsed) : "0s"
    }

    Connections {
        target: dataModel ? dataModel.secondsTimer : null
        enabled: row.tracking
        function onTriggered() {
            row._updateRunningText()
        }
    }
}
