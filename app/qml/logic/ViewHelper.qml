import QtQuick
import Daxum

// Shared presentation helpers of the time tracker: palette, duration texts, issue
// icon addresses, error texts and opening an issue's page from any page.
QtObject {
    id: helper

    readonly property color jiraNeutral: "#172B4D"
    readonly property color jiraNeutral500: "#42526E"
    readonly property color jiraNeutral300: "#5E6C84"
    readonly property color jiraNeutral90: "#8993A4"
    readonly property color jiraNeutral40: "#DFE1E5"
    readonly property color jiraNeutral20: "#F4F5F7"
    readonly property color jiraBlue: "#0052CC"
    readonly property color jiraBlueHover: "#0065FF"
    readonly property color jiraLightBlue: "#2684FF"
    readonly property color jiraBlue75: "#B3D4FF"
    readonly property color jiraBlue50: "#DEEBFF"
    readonly property color jiraGreen: "#36B37E"
    readonly property color jiraRed400: "#DE350B"
    readonly property color jiraRed: "#FF5630"
    readonly property color jiraYellow: "#FFAB00"
    readonly property color jiraTeal: "#00B8D9"
    readonly property color jiraTeal200: "#00C7E5"
    readonly property color jiraMintie: "#ACF5D2"

    readonly property real scrollBarWidth: Theme.dp(10)

    // What a site switch or a sign-out does to the work not yet in Jira, said before
    // either: running timers and changes not yet sent go, changes on their way are saved
    // or reported as not saved.
    readonly property string discardWarning: qsTr("Warning: Your running timers and unsaved worklogs will be discarded. Changes already on their way to Jira are saved on the current site, or Wexa tells you that they were not.")

    // The data model whose issues are opened; the application's dataModel by default.
    property var model: typeof dataModel !== "undefined" ? dataModel : null

    property var _pendingIssue: null

    function setAlpha(color, alpha) {
        const c = Qt.color(color)
        return Qt.rgba(c.r, c.g, c.b, alpha)
    }

    function formatTimeByDevice(overallSeconds) {
        return model && model.isTouchInput ? formatTime(overallSeconds) : formatLongTime(overallSeconds)
    }

    function formatTime(overallSeconds) {
        const parts = _durationParts(overallSeconds)
        const texts = []
        if (parts.hours > 0)
            texts.push(parts.hours + "h")
        if (parts.minutes > 0)
            texts.push(parts.minutes + "m")
        if (texts.length === 0)
            return parts.rest > 0 ? parts.rest + "s" : "0s"
        return texts.join(" ")
    }

    function formatLongTime(overallSeconds) {
        const parts = _durationParts(overallSeconds)
        const texts = []
        if (parts.hours > 0)
            texts.push(parts.hours + " " + (parts.hours === 1 ? "hour" : "hours"))
        if (parts.minutes > 0)
            texts.push(parts.minutes + " " + (parts.minutes === 1 ? "minute" : "minutes"))
        if (texts.length === 0 && parts.rest > 0)
            texts.push(parts.rest + " " + (parts.rest === 1 ? "second" : "seconds"))
        return texts.join(" ")
    }

    function toJiraColor(colorName) {
        const name = String(colorName)
        if (name === "yellow")
            return jiraYellow
        if (name === "green")
            return jiraGreen
        if (name === "blue-gray")
            return "#172B4D"
        return name.substring(name.lastIndexOf("-") + 1)
    }

    function getIssueIcon(url) {
        if (url === undefined || url === null || url === "")
            return ""
        let address = String(url)
        if (address.indexOf(".svg") >= 0)
            address = address.replace(".svg", ".png")
        else
            address = address.replace("size=xsmall", "size=large")
        if (!address.endsWith(".png"))
            address += "&format=png"
        // Relative icon paths belong to the site itself, not to the API gateway; with
        // no site (signed out) there is nothing to load them from.
        if (address.startsWith("http"))
            return address
        const base = model ? String(model.jiraSiteBaseUrl || "") : ""
        return base !== "" ? base + address : ""
    }

    function errorMessage(response, err) {
        if (response && Array.isArray(response.errorMessages)) {
            const texts = response.errorMessages.map(String)
            // Field errors ({field: text}) explain a rejected input as well.
            if (response.errors && typeof response.errors === "object") {
                for (const field in response.errors)
                    texts.push(String(response.errors[field]))
            }
            return texts.join(",")
        }
        return errorText(err)
    }

    // The reason of a failure for a view that keeps showing it: a time left in it would
    // stand still there and be wrong soon, so the error's text without it is taken.
    function lastingErrorMessage(response, err) {
        return err && err.untimedMessage ? String(err.untimedMessage) : errorMessage(response, err)
    }

    // The text of an error value without its "Error: " prefix, since the dialog or
    // banner that shows it says already that something failed.
    function errorText(err) {
        if (!err)
            return ""
        const text = err instanceof Error ? String(err.message) : String(err)
        return text.replace(/^Error: /, "")
    }

    function openIssue(issueId, parentPage) {
        logic.loadIssue(issueId)
        if (model && model.hasIssue(issueId)) {
            _pendingIssue = null
            _showIssue(issueId, parentPage)
        } else {
            _pendingIssue = { issueId: issueId, parentPage: parentPage }
        }
    }

    function _showIssue(issueId, parentPage) {
        const stack = parentPage ? parentPage.navigationStack : null
        if (!stack)
            return
        while (stack.depth > 0 && stack.currentPage !== parentPage)
            stack.pop()
        stack.push(Qt.resolvedUrl("../pages/IssueDetailPage.qml"), { issueId: issueId })
    }

    function _durationParts(overallSeconds) {
        const seconds = Math.max(0, Math.floor(Number(overallSeconds) || 0))
        const rest = seconds % 3600
        return { hours: Math.floor(seconds / 3600), minutes: Math.floor(rest / 60), rest: rest }
    }

    property Connections _issueLoads: Connections {
        target: helper.model
        ignoreUnknownSignals: true
        function onIssueLoaded(issueId) {
            const pending = helper._pendingIssue
            if (!pending || String(pending.issueId) !== String(issueId))
                return
            helper._pendingIssue = null
            helper._showIssue(pending.issueId, pending.parentPage)
        }
    }
}
