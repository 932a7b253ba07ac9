import QtQuick
import Daxum

// The application's action dispatcher: screens raise these signals or call these
// functions; the data model alone performs the actions. Also the one way in which
// analytics events and the analytics user are reported.
Item {
    id: logic
    visible: false

    signal login(bool isCloudLogin, string site, string email, string password)
    signal oAuthLogin(string authorizationCode)
    // The user went back to the start of the sign-in: a sign-in under way is given up.
    signal abandonLogin()
    signal logout()
    signal reloadWorklogs()
    signal clearCache()
    signal searchIssues(string query)
    signal clearSearchResults()
    // The search field's text changed: an answer to an earlier text no longer shows.
    signal searchTextChanged(string text)
    signal queryIssues(string jql)
    signal loadIssueByKey(string key)
    signal loadIssue(string issueId)
    signal startWorklog(string tempId, var issueId)
    signal saveWorklog(string tempId, var issueId, string started, int timeSpentSeconds, string comment)
    signal updateWorklog(string worklogId, var issueId, string started, int timeSpentSeconds, string comment)
    signal createWorklog(string tempId, var issueId, string started, int timeSpentSeconds, string comment)
    signal deleteWorklog(var issueId, string worklogId)
    signal removeRunningWorklog(string tempId)
    signal showEditWorklogHint()
    signal changeJiraSite(string siteId)

    // The application's settings store (the root's AppSettings).
    property var appSettings: typeof settings !== "undefined" ? settings : null
    // The data model whose running timers and settings the timer functions read.
    property var model: typeof dataModel !== "undefined" ? dataModel : null

    readonly property bool publishBuild: !!system && system.publishBuild
    // The analytics key comes from the configuration file ("analyticsApiKey"); none
    // outside publish builds.
    readonly property string analyticsApiKey: publishBuild && system.getConfigValue("analyticsApiKey")
                                              ? String(system.getConfigValue("analyticsApiKey")) : ""
    readonly property string supportAddress: "support@wexa.app"
    readonly property string androidStoreUrl: "https://play.google.com/store/apps/details?id=net.daxum.wexa"
    readonly property string iosStoreUrl: "https://apps.apple.com/app/id0000000000?action=write-review"

    property int _tempIdSequence: 0

    function clearCacheAndReload() {
        if (appSettings) {
            appSettings.clearValue("firstAddedWorklog")
            appSettings.clearValue("firstWorklogEdit")
        }
        clearCache()
        reloadWorklogs()
    }

    function doSearch(query) {
        const text = String(query)
        if (text.length === 0)
            clearSearchResults()
        else if (text.length >= 2)
            searchIssues(text)
    }

    // "UNSAVED_" and an MD5 digest of the current time; a sequence number and a random
    // part keep ids made within the same millisecond apart.
    function createTempWorklogId() {
        _tempIdSequence += 1
        const stamp = new Date().toISOString().replace("Z", "+0000")
        return "UNSAVED_" + Qt.md5(stamp + "#" + _tempIdSequence + "#" + Math.random())
    }

    function isTempWorklog(worklog) {
        return !!worklog && String(worklog.id).startsWith("UNSAVED_")
    }

    function startNewWorklog(issueId) {
        const timers = model ? model.runningTimers : {}
        const ids = Object.keys(timers || {})
        if (model && model.settings.timerDialogEnabled && ids.length > 0) {
            const latest = timers[ids[ids.length - 1]]
            NativeDialog.confirm(qsTr("Timer Running"),
                                 qsTr("Do you want to stop the current timer for %1 ?").arg(latest.title),
                                 accepted => {
                                     if (accepted)
                                         saveRunningWorklog(latest.id, latest.issueId, latest.started)
                                 })
        }
        startWorklog(createTempWorklogId(), issueId)
    }

    // Asks for a comment on the next turn of the event loop: the caller is often a row
    // that goes away while the dialog runs.
    function saveRunningWorklog(id, issueId, started) {
        Qt.callLater(_askCommentAndSave, id, issueId, started)
    }

    // A comment kept from a save that failed is offered again. A timer whose save is
    // under way is not asked about again: the user is told.
    function _askCommentAndSave(id, issueId, started) {
        if (model && model.isSaving(id)) {
            NativeDialog.confirm(qsTr("Hint"), qsTr("This timer is being saved already."), null, false)
            return
        }
        const timer = model && model.runningTimers ? model.runningTimers[id] : undefined
        const kept = timer && typeof timer.comment === "string" ? timer.comment : ""
        NativeDialog.inputText(qsTr("Comment"), "", "", kept, (accepted, text) => {
            if (!accepted)
                return
            const startedAt = new Date(String(started).replace(/([+-]\d\d)(\d\d)$/, "$1:$2"))
            const seconds = Math.max(60, Math.floor((Date.now() - startedAt.getTime()) / 1000))
            saveWorklog(id, issueId, started, seconds, text)
        })
    }

    function openStoreRatingPage() {
        NativeUtils.openUrl(Qt.platform.os === "ios" ? iosStoreUrl : androidStoreUrl)
    }

    function contactUs(subject) {
        NativeUtils.openUrl("mailto:" + supportAddress + "?subject=[Wexa App] " + subject)
    }

    function getUrlParameter(url, name) {
        const escaped = String(name).replace("[", "\\[").replace("]", "\\]")
        const match = new RegExp("[?&]" + escaped + "=([^&#]*)").exec(String(url))
        if (!match)
            return ""
        try {
            return decodeURIComponent(match[1].replace(/\+/g, " "))
        } catch (error) {
            return ""
        }
    }

    function logEvent(event, keyValueMap) {
        console.debug("[ANALYTICS] Log", event)
        if (publishBuild && analytics.item)
            analytics.item.logEvent(event, keyValueMap || {})
    }

    function logUser(userId) {
        console.debug("[ANALYTICS] Set user", userId)
        if (publishBuild && analytics.item)
            analytics.item.setUserId(userId)
    }

    // Only a configuration with a key has an analytics item: without one it could send
    // nothing and would warn at every start.
    Loader {
        id: analytics
        active: logic.analyticsApiKey !== ""
        sourceComponent: Amplitude {
            apiKey: logic.analyticsApiKey
            onPluginLoaded: logic.logEvent("Started App")
        }
    }
}
