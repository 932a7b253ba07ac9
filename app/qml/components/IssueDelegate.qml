import QtQuick
import Daxum
import "../logic/richtext.mjs" as RichText

// One issue as a list row: type icon, summary over key, and the status as a badge.
// A done issue's summary is struck out.
EntryDelegate {
    id: issueRow

    required property string id
    required property string key
    required property string summaryText
    required property string statusName
    required property string statusColorName
    required property string img

    readonly property bool isDone: statusName === "Done"

    issueId: id
    mainText: summaryText
    detailText: RichText.escapeHtml(key)
    bigIcon: true
    iconSource: viewHelper.getIssueIcon(img)
    mainTextColor: isDone ? Theme.listItem.detailTextColor : Theme.listItem.textColor
    mainTextFont.strikeout: isDone
    badgeValue: statusName
    badgeTextColor: "white"
    badgeColor: viewHelper.toJiraColor(statusColorName)
}
