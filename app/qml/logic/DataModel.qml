import QtQuick
import Daxum
import Wexa
import "jiratime.mjs" as JiraTime
import "jirareplies.mjs" as JiraReplies
import "recordview.mjs" as RecordView
import "rowarray.mjs" as RowArray
import "modelupdates.mjs" as ModelUpdates
import "shapes.mjs" as Shapes
import "storedvalues.mjs" as StoredValues

// The time tracker's one data and service object: records and their cache, the list
// models the views show, the Jira clients and the flows built on them. Views read it;
// they ask for changes through the dispatcher's action signals.
Item {
    id: dataModel
    visible: false

    property var dispatcher: null

    // Jira Cloud addresses and the application's OAuth registration: settable, taken
    // from the configuration file when it names them, production hosts by default.
    // No client secret is built in.
    property string cloudBaseUrl: _configured("jiraCloudSiteDomain", ".atlassian.net")
    property string cloudApiHost: _configured("jiraCloudApiHost", "api.atlassian.com")
    property string cloudAuthHost: _configured("jiraCloudAuthHost", "auth.atlassian.com")
    property string oauthClientId: _configured("jiraOAuthClientId", "")
    property string oauthClientSecret: _configured("jiraOAuthClientSecret", "")
    property string redirectUri: "https://localhost:1337"
    readonly property url authorizationUrl: _oauthClient.authorizationUrl(_oauthState)
    // Longest time without data before a request to Jira fails (milliseconds).
    property int requestTimeout: 30000
    // Seconds until Jira, which asked to be left alone for a while (a rate limit), can be
    // asked again; 0 while there is no such wait.
    readonly property int rateLimitWaitSeconds: Math.max(_basicAuthClient.waitSecondsLeft, _oauthClient.waitSecondsLeft)
    // Added to the system time where the clients time those waits (tests move it on).
    property real rateLimitClockOffset: 0

    readonly property bool loading: _numRequests > 0
    readonly property bool loggedIn: _loggedIn
    readonly property bool initialized: _initialized
    readonly property bool initialDataLoaded: _initialDataLoaded
    readonly property bool reloadingWorklogs: _reloadingWorklogs
    // The last load of the worklogs from Jira failed (reloadWorkLogsFailed said why):
    // the list may lack worklogs that Jira holds.
    readonly property bool worklogsLoadFailed: _worklogsLoadFailed
    // The cache could not be read at start and was started empty: nobody is signed in
    // and nothing is cached.
    readonly property bool cacheWasReset: _cacheWasReset
    readonly property bool isTouchInput: !(typeof system !== "undefined" && system && system.desktopPlatform)
    readonly property date currentDate: _currentDate
    readonly property string workdayFormat: "dddd dd.MM."
    readonly property string fullDateFormat: "dd.MM.yyyy"
    readonly property string fullTimeFormat: "HH:mm"
    // A worklog row's issue key (%1) and start time (%2).
    readonly property string keyAtTimeFormat: qsTr("<b>%1</b> at %2")
    readonly property Timer secondsTimer: Timer {
        interval: 1000
        repeat: true
        running: true
    }

    readonly property string jiraSiteName: _oauthClient.jiraSites.length > 0
                                           ? getSiteName()
                                           : _basicAuthClient.siteName
    readonly property string jiraBaseUrl: _basicAuthClient.jiraBaseUrl !== "" ? _basicAuthClient.jiraBaseUrl : _oauthClient.jiraBaseUrl
    readonly property string jiraSiteBaseUrl: _oauthClient.jiraSites.length > 0 && getSiteName() !== ""
                                              ? "https://" + getSiteName() + cloudBaseUrl
                                              : _basicAuthClient.jiraBaseUrl
    readonly property var jiraCloudSites: _oauthClient.jiraSites
    readonly property string jiraCloudId: _oauthClient.currentCloudId
    readonly property var userProfile: _profile

    readonly property alias worklogs: worklogsListModel
    readonly property var issues: _issues
    readonly property IssueListModel issuesModel: issueStore.model
    readonly property var runningTimers: _unsavedWorklogs
    // The temporary ids of the running timers and new worklogs whose save is under way.
    readonly property var savingWorklogs: _actions.savingIds
    readonly property alias searchResults: searchListModel
    readonly property var favoriteFilters: _favoriteFilters
    readonly property FavoritesController favorites: FavoritesController {
        appStorage: cacheStorage
        issuesModel: issueStore.model
    }
    readonly property SettingsController settings: SettingsController {
        appStorage: cacheStorage
    }

    readonly property int defaultHistoryDays: 14

    signal userLoggedIn(bool isCloudLogin, string site, string email)
    signal loginFailed(string error, bool isCloudLogin, string site, string email)
    signal issuesQueried(string jql)
    signal queryIssuesFailed(string jql, var response, var err)
    signal issuesSearched(string query)
    signal searchIssuesFailed(string query, var response, var err)
    signal issueLoaded(string issueId)
    signal issueLoadedByKey(string key)
    signal loadIssueFailed(string issueId, var response, var err)
    signal loadIssueByKeyFailed(string key, var response, var err)
    signal worklogSaved(string tempId, var worklog)
    signal saveWorklogFailed(var response, var err)
    signal worklogCreated(string tempId, var response)
    signal createWorklogFailed(string tempId, var response, var err)
    signal worklogUpdated(string worklogId, var response)
    signal updateWorklogFailed(string worklogId, var response, var err)
    signal worklogDeleted(string worklogId, var response)
    signal deleteWorklogFailed(var response, var err)
    signal reloadWorkLogsFailed(var response, var err)
    // A change of worklogs made on the site siteName was not saved there: the site was
    // switched, or the user signed out (signedOut), while it was on its way. Told once for
    // each change.
    signal changeNotSaved(string siteName, bool signedOut)
    // The store refused to keep these keys ("unsavedWorklogs", "savedWorklogs"): told
    // once until they are written again.
    signal storeWriteFailed(var keys)

    // --- state -----------------------------------------------------------------------
    property int _numRequests: 0
    property bool _loggedIn: false
    property bool _initialized: false
    property bool _initialDataLoaded: false
    property bool _reloadingWorklogs: false
    property bool _worklogsLoadFailed: false
    property bool _cacheWasReset: false
    property var _profile: undefined
    // The issue store's records as the views read them (issues[id]). An object
    // assigned here from outside replaces the store's records.
    readonly property var _issueView: RecordView.recordView(issueStore, text => System.parseJson(text))
    property var _issues: _issueView
    // The worklog store's records as a script object (_savedWorklogs[id]). An object
    // assigned here from outside replaces the store's records.
    readonly property var _worklogView: RecordView.recordView(worklogStore, text => System.parseJson(text))
    property var _savedWorklogs: _worklogView
    property var _unsavedWorklogs: Shapes.recordsByKey()
    property var _favoriteFilters: []
    property var worklogsModel: []
    property var workdayTotals: ({})
    property var searchWorklogsModel: []
    property date lastWorklogUpdatedLoadDate: new Date()
    property date lastWorklogDeletedLoadDate: new Date()
    property date _currentDate: _today()
    property string _oauthState: _newState()
    property string _pendingKey: ""
    // Issue merges wait for the next turn of the event loop and are then applied to
    // the cache in the order they came, each on the cache as the one before left it.
    property var _mergeQueue: []
    property bool _mergeRunning: false
    // Cache generation of each refresh of the worklog store in flight: rows made before a
    // cache clearing are dropped.
    property int _generation: 0
    property var _refreshGenerations: []
    // The rows (worklogsModel) and totals, changed record by record in the order and
    // totals rowOrder keeps; rebuilt by a full refresh when the cache was loaded or
    // cleared (stale).
    property var _weekTotals: ({})
    property bool _rowsStale: false
    // Ids of rows changed while a full refresh was under way: put again on its reply.
    property var _rowsChangedInRefresh: Shapes.recordsByKey()
    // Running timers that have a row.
    property var _timerRowIds: []
    // Keys whose last write failed; they are written again from memory until the
    // store takes them. The user has been told of the current failure.
    property var _unkeptKeys: []
    property bool _unkeptTold: false
    // Stored values a load left out, until they are reported.
    property var _droppedValues: []

    Storage {
        id: cacheStorage
        onStorageError: errorData => {
            if (errorData && errorData.code === 12)
                dataModel._cacheWasReset = true
        }
    }

    // Where each row of worklogsModel goes, and the day and week totals.
    WorklogRows {
        id: rowOrder
        dayNames: dataModel._dayNames()
    }

    // The cached worklogs and the issue cache are written by a thread of their own,
    // record by record; their keys and format are those of cacheStorage.
    CacheWriter {
        id: cacheWriter
        databaseId: dataModel._databaseId()
        onWritten: (key, success) => {
            if (key === "savedWorklogs" || key === "unsavedWorklogs")
                dataModel._noteWrite(key, success)
        }
    }

    // The issue cache, read back at start on a thread of its own.
    IssueStore {
        id: issueStore
        databaseId: dataModel._databaseId()
    }

    // The worklog cache, read back at start on a thread of its own; full refreshes of
    // the rows are made on a thread too.
    WorklogStore {
        id: worklogStore
        databaseId: dataModel._databaseId()
        onRefreshed: {
            const current = dataModel._refreshGenerations.shift() === dataModel._generation
            const rows = worklogStore.takeRefreshRows(current ? rowOrder : null, dataModel._dayNames())
            if (current)
                dataModel._takeRefresh(rows)
        }
    }

    JiraServerClient {
        id: _basicAuthClient
        model: dataModel
        requestTimeout: dataModel.requestTimeout
        clockOffset: dataModel.rateLimitClockOffset
        onChangeNotSaved: (siteName, signedOut) => dataModel.changeNotSaved(siteName, signedOut)
    }

    JiraCloudClient {
        id: _oauthClient
        model: dataModel
        requestTimeout: dataModel.requestTimeout
        clockOffset: dataModel.rateLimitClockOffset
        apiHost: dataModel.cloudApiHost
        authHost: dataModel.cloudAuthHost
        clientId: dataModel.oauthClientId
        clientSecret: dataModel.oauthClientSecret
        redirectUri: dataModel.redirectUri
        cache: cacheStorage
        onSignOutRequested: dataModel._loggedIn ? _account.logout(true) : _account.abandonCloudLogin()
        onChangeNotSaved: (siteName, signedOut) => dataModel.changeNotSaved(siteName, signedOut)
    }

    AccountFlows {
        id: _account
        model: dataModel
        queries: _queries
        cache: cacheStorage
        serverClient: _basicAuthClient
        cloudClient: _oauthClient
        sync: _sync
    }

    WorklogSync {
        id: _sync
        model: dataModel
        account: _account
        queries: _queries
        actions: _actions
    }

    WorklogActions {
        id: _actions
        model: dataModel
        queries: _queries
        sync: _sync
    }

    IssueQueries {
        id: _queries
        model: dataModel
        searchEndpoint: _basicAuthClient.signedIn ? _basicAuthClient.searchEndpoint : _oauthClient.searchEndpoint
        otherSearchPossible: _basicAuthClient.signedIn
        onOtherSearchWorked: cloud => _basicAuthClient.otherSearchWorked(cacheStorage, cloud)
    }

    JsonListModel {
        id: worklogsListModel
        keyField: "id"
        fields: ["id", "title", "started", "tracking", "timeSpent", "timeSpentSeconds", "imageSrc", "description", "comment", "issueId"]
        source: dataModel.worklogsModel.slice(0, 100)
    }

    JsonListModel {
        id: searchListModel
        keyField: "id"
        fields: ["id", "key", "summaryText", "statusName", "statusColorName", "img"]
        source: dataModel.searchWorklogsModel
    }

    Timer {
        id: mergeTimer
        interval: 0
        onTriggered: dataModel._runMerges()
    }

    WorkerScript {
        id: searchWorker
        source: "workers/SearchModelUpdater.mjs"
        onMessage: reply => {
            if (reply.action !== "syncSearchModelReply" || !_queries.isCurrentSearch(reply.search))
                return
            dataModel.searchWorklogsModel = reply.model
            if (reply.type === "jql")
                dataModel.issuesQueried(reply.query)
            else
                dataModel.issuesSearched(reply.query)
        }
    }

    Timer {
        interval: 5000
        repeat: true
        running: dataModel._unkeptKeys.length > 0
        onTriggered: dataModel._unkeptKeys.slice().forEach(key => dataModel._keep(key))
    }

    Timer {
        interval: 60000
        repeat: true
        running: true
        triggeredOnStart: true
        onTriggered: {
            const today = dataModel._today()
            if (today.getTime() !== dataModel._currentDate.getTime())
                dataModel._currentDate = today
        }
    }

    Connections {
        target: dataModel.dispatcher
        ignoreUnknownSignals: true
        function onLogin(isCloudLogin, site, email, password) { _account.login(isCloudLogin, site, email, password) }
        function onOAuthLogin(authorizationCode) { _account.exchangeCode(authorizationCode) }
        function onAbandonLogin() { _account.abandonLogin() }
        function onLogout() { _account.logout(false); dataModel.scheduleModelRefresh() }
        function onChangeJiraSite(siteId) { _account.changeCurrentCloudId(siteId) }
        function onReloadWorklogs() { _sync.reload() }
        function onClearCache() { dataModel.clearCacheAction() }
        function onSearchIssues(query) { _queries.searchAction(query) }
        function onClearSearchResults() { _queries.clearSearchResults() }
        function onSearchTextChanged(text) { _queries.searchTextChanged(text) }
        function onQueryIssues(jql) { _queries.queryAction(jql) }
        function onLoadIssue(issueId) { _queries.loadIssueAction(issueId) }
        function onLoadIssueByKey(key) { _queries.loadIssueByKeyAction(key) }
        function onStartWorklog(tempId, issueId) { _actions.startTimer(tempId, issueId, true) }
        function onSaveWorklog(tempId, issueId, started, timeSpentSeconds, comment) { _actions.save(tempId, issueId, started, timeSpentSeconds, comment) }
        function onCreateWorklog(tempId, issueId, started, timeSpentSeconds, comment) { _actions.create(tempId, issueId, started, timeSpentSeconds, comment) }
        function onUpdateWorklog(worklogId, issueId, started, timeSpentSeconds, comment) { _actions.update(worklogId, issueId, started, timeSpentSeconds, comment) }
        function onDeleteWorklog(issueId, worklogId) { _actions.remove(issueId, worklogId) }
        function onRemoveRunningWorklog(tempId) { _actions.removeRunningWorklog(tempId) }
    }

    Connections {
        target: dataModel.favorites
        function onFavoriteUpdated(issueId, favorite) {
            if (favorite)
                _queries.loadIssues([issueId], [], null)
        }
    }

    // Rows carry the translated "key at time" text.
    onKeyAtTimeFormatChanged: {
        _rowsStale = true
        scheduleModelRefresh()
    }

    on_SavedWorklogsChanged: {
        if (_savedWorklogs === _worklogView)
            return
        worklogStore.replace(_savedWorklogs)
        _savedWorklogs = _worklogView
    }

    on_IssuesChanged: {
        if (_issues === _issueView)
            return
        issueStore.replace(_issues)
        _issues = _issueView
    }

    Component.onCompleted: _sync.restoreAtStart()

    // --- public functions --------------------------------------------------------------

    function hasIssue(issueId) {
        return issueStore.contains(String(issueId))
    }

    function getIssueIdForKey(key) {
        return issueStore.idForKey(String(key))
    }

    function getWorkdayTotal(workday) {
        return workdayTotals[workday] || 0
    }

    function getCurrentWorkdayTotal() {
        return getWorkdayTotal(workdayLabel(currentDate))
    }

    function getWeekNumber(date) {
        return JiraTime.isoWeek(date).week
    }

    function getCurrentWeekNumber() {
        return getWeekNumber(currentDate)
    }

    function getCurrentWeekTotal() {
        return _weekTotals[rowOrder.weekKey(currentDate.getTime())] || 0
    }

    // Whether the save of the running timer or new worklog is under way.
    function isSaving(tempId) {
        return savingWorklogs.indexOf(String(tempId)) >= 0
    }

    // Whether a step of a worklog's change (a timer's save or a new worklog with the
    // look-up before it, an edit, a delete) waits to be sent, out a rate limit or for a
    // token refresh: a site switch or a sign-out would leave it unsent.
    function hasWaitingWorklogChanges() {
        return _basicAuthClient.hasWaitingChanges() || _oauthClient.hasWaitingChanges()
    }

    function hasUnsavedWorklogs() {
        return Object.keys(_unsavedWorklogs).length > 0
    }

    function getSiteName() {
        return _oauthClient.siteName(_oauthClient.currentCloudId)
    }

    // The workday label of a date: "dddd dd.MM." in the current locale's language.
    function workdayLabel(date) {
        return date.toLocaleDateString(Qt.locale(), workdayFormat)
    }

    // Whether an address is our redirect address (scheme, host, port, path), whatever
    // its query.
    function isRedirectAddress(address) {
        const expected = _splitUrl(redirectUri)
        const actual = _splitUrl(String(address))
        return !!expected && !!actual && expected.origin === actual.origin && expected.path === actual.path
    }

    // The authorization code of a redirect from the Jira Cloud authorization page, or
    // "" when the address is not exactly our redirect address (scheme, host, port,
    // path) or its state is not the one of the current authorization. Each accepted
    // redirect renews the state, so a code is taken once.
    function authorizationCode(redirectUrl) {
        if (!isRedirectAddress(redirectUrl))
            return ""
        const state = dispatcher ? dispatcher.getUrlParameter(redirectUrl, "state") : ""
        const code = dispatcher ? dispatcher.getUrlParameter(redirectUrl, "code") : ""
        if (state !== _oauthState || code === "") {
            console.debug("Refused an authorization redirect whose state or code is wrong")
            return ""
        }
        _oauthState = _newState()
        return code
    }

    function _loadData() {
        _sync.loadData()
    }

    function _startSynchronisation() {
        _sync.startFirstSynchronisation()
    }

    // --- requests -------------------------------------------------------------------

    // change: the request is a step of a change of worklogs (a write, or a look-up that
    // the write needs); one left unsent by a site switch or a sign-out is reported.
    function doRequest(method, endpoint, body, callback, change) {
        if (_basicAuthClient.signedIn)
            _basicAuthClient.request(method, endpoint, body, callback, change)
        else if (_oauthClient.signedIn)
            _oauthClient.request(method, endpoint, body, callback, change)
    }

    // The error value of a failed request: the HTTP client's, or, for a reply that
    // arrived but is not what the request asks for, one that says so.
    function replyError(status, err) {
        return err ? err : new Error("Unexpected reply from Jira (status " + status + ")")
    }

    // Whether a reply is a worklog record (an object with its id).
    function isWorklog(response) {
        return JiraReplies.isWorklog(response)
    }

    function _countRequest() {
        _numRequests += 1
    }

    function _uncountRequest() {
        _numRequests = Math.max(0, _numRequests - 1)
    }

    // --- cache ------------------------------------------------------------------------

    function loadDates() {
        const fallback = new Date(Date.now() - defaultHistoryDays * 86400000)
        lastWorklogUpdatedLoadDate = _storedDate("lastWorklogUpdatedLoadDate", fallback)
        lastWorklogDeletedLoadDate = _storedDate("lastWorklogDeletedLoadDate", fallback)
    }

    function setLastWorklogUpdatedLoadDate(date) {
        lastWorklogUpdatedLoadDate = date
        cacheStorage.setValue("lastWorklogUpdatedLoadDate", date)
    }

    function setLastWorklogDeletedLoadDate(date) {
        lastWorklogDeletedLoadDate = date
        cacheStorage.setValue("lastWorklogDeletedLoadDate", date)
    }

    // Takes the issue cache as the store's reading thread left it (issueStore.restore()
    // starts the read; without it, it is read now).
    function loadIssuesCache() {
        _takeRestored("issues", issueStore)
        _issuesChanged()
    }

    // Takes the worklog cache as the store's reading thread left it, as the issue cache.
    function loadWorklogs() { _takeRestored("savedWorklogs", worklogStore) }
    function saveWorklogs() { _keep("savedWorklogs") }
    // Timers kept beside the store by a program that ended before writing them go in first.
    function loadRunningTimers() {
        cacheWriter.restorePending("unsavedWorklogs")
        _unsavedWorklogs = _storedRecords("unsavedWorklogs", StoredValues.isRunningTimer).records
    }
    // With no timer left the key goes.
    function saveRunningTimers() {
        _putTimerRows()
        _keep("unsavedWorklogs")
        _unsavedWorklogsChanged()
    }

    // Writes the user's running timers or saved worklogs as memory holds them, by the
    // cache writer (it tells): the timers at once when the store is free, else kept
    // beside it at once and written after the write under way. A refused write is told
    // once and tried again (memory stays the truth), so a timer leaves the store only
    // with a write that succeeded.
    function _keep(key) {
        if (key === "savedWorklogs")
            cacheWriter.write(key)
        else
            cacheWriter.writeValue(key, hasUnsavedWorklogs() ? JSON.stringify(_unsavedWorklogs) : "")
    }

    // Calls back once the running timers as they are now are kept (or refused).
    function whenTimersKept(callback) {
        cacheWriter.whenWritten("unsavedWorklogs", callback)
    }

    // Timers left in the store by another account go.
    function forgetStoredTimers() {
        cacheWriter.clear("unsavedWorklogs")
        _unsavedWorklogs = Shapes.recordsByKey()
    }

    function _noteWrite(key, written) {
        const unkept = _unkeptKeys.filter(entry => entry !== key)
        if (!written)
            unkept.push(key)
        _unkeptKeys = unkept
        if (written && unkept.length === 0) {
            _unkeptTold = false
        } else if (!written && !_unkeptTold) {
            _unkeptTold = true
            console.warn("The local store refused to keep", key)
            storeWriteFailed(unkept)
        }
    }

    function putWorklog(worklog) {
        const text = JSON.stringify(worklog)
        worklogStore.put(worklog, text)
        cacheWriter.put("savedWorklogs", String(worklog.id), text)
        _putRow(String(worklog.id))
    }

    function putWorklogAndSave(worklog) {
        putWorklog(worklog)
        saveWorklogs()
    }

    function dropWorklog(worklogId) {
        worklogStore.remove(String(worklogId))
        cacheWriter.remove("savedWorklogs", String(worklogId))
        _putRow(String(worklogId))
    }

    function deleteWorklogFromCache(worklogId) {
        dropWorklog(worklogId)
        saveWorklogs()
    }

    // Starts reading the issue and worklog caches, each on a thread of its own.
    function readCache() {
        issueStore.restore()
        worklogStore.restore()
    }

    // Loads everything of a signed-in user into memory, in the order the flows expect.
    // The caches are read on their threads meanwhile; `reading`: readCache() started
    // them already.
    function loadCache(reading) {
        _rowsStale = true
        if (!reading)
            readCache()
        loadDates()
        settings.load()
        loadWorklogs()
        loadRunningTimers()
        loadIssuesCache()
        loadFavorites()
        _reportDroppedValues()
    }

    // The favourites of the site now signed in to.
    function loadFavorites() {
        if (favorites.load(_account.siteIdentity()) > 0)
            _droppedValues.push("favorites")
    }

    // --- values read back from the store ----------------------------------------------
    // What a load finds unusable is left out and named in one warning.

    function _storedDate(key, fallback) {
        const value = cacheStorage.getValue(key)
        if (value === undefined || value === null)
            return fallback
        const date = StoredValues.storedDate(value)
        if (date)
            return date
        _droppedValues.push(key)
        return fallback
    }

    function _storedRecords(key, usable) {
        const checked = StoredValues.storedRecords(cacheStorage.getValue(key), usable)
        if (checked.dropped > 0)
            _droppedValues.push(key + " (" + checked.dropped + ")")
        return checked
    }

    // The records a store read back for a key the cache writer keeps; the writer
    // starts from those the store kept.
    function _takeRestored(key, store) {
        const dropped = store.takeRestored(cacheWriter)
        if (dropped > 0)
            _droppedValues.push(key + " (" + dropped + ")")
    }

    function _reportDroppedValues() {
        if (_droppedValues.length > 0)
            console.warn("Left out unusable values of the local store:", _droppedValues.join(", "))
        _droppedValues = []
    }

    function mergeIssues(changedIssues) {
        _mergeQueue.push(changedIssues)
        _sendNextMerge()
    }

    function _syncSearchModel(message) {
        searchWorker.sendMessage(message)
    }

    function _sendNextMerge() {
        if (_mergeRunning || _mergeQueue.length === 0)
            return
        _mergeRunning = true
        mergeTimer.start()
    }

    function _runMerges() {
        _mergeRunning = false
        while (_mergeQueue.length > 0)
            _applyIssueMerge(_mergeQueue.shift())
    }

    // Only the changed issues are touched, and only they are handed to the writer.
    function _applyIssueMerge(changedIssues) {
        const changed = ModelUpdates.mergeIssues(Shapes.recordsByKey(), changedIssues)
        for (const id in changed) {
            const text = JSON.stringify(changed[id])
            // Rows change only when what they show of the issue does.
            const rowsChange = ModelUpdates.issueRowText(_issues[id]) !== ModelUpdates.issueRowText(changed[id])
            issueStore.put(changed[id], text)
            cacheWriter.put("issues", id, text)
            if (rowsChange)
                rowOrder.idsOfIssue(id).forEach(rowId => _putRow(rowId, changed))
        }
        cacheWriter.write("issues")
        _issuesChanged()
        // Rows of worklogs whose issue just arrived get its summary and icon now, not at
        // some later refresh.
        scheduleModelRefresh()
        if (_pendingKey !== "" && getIssueIdForKey(_pendingKey) !== undefined) {
            const key = _pendingKey
            _pendingKey = ""
            issueLoadedByKey(key)
        }
    }

    // Sign-out, site switch and Clear Cache. keepTimers: the running timers stay in the
    // store (a forced sign-out), to come back when the same account signs in again.
    function clearCache(keepTimers) {
        _generation += 1
        _mergeQueue = []
        _unkeptKeys = []
        _unkeptTold = false
        _rowsChangedInRefresh = Shapes.recordsByKey()
        _timerRowIds = []
        _emptyRows()
        _rowsStale = true
        cacheWriter.clear("issues")
        issueStore.clear()
        _issuesChanged()
        cacheWriter.clear("savedWorklogs")
        worklogStore.clear()
        loadWorklogs()
        if (keepTimers) {
            _unsavedWorklogs = Shapes.recordsByKey()
        } else {
            cacheWriter.clear("unsavedWorklogs")
            cacheStorage.clearValue("unsavedWorklogsOwner")
            loadRunningTimers()
        }
        settings.clear()
        settings.load()
        cacheStorage.clearValue("lastWorklogUpdatedLoadDate")
        cacheStorage.clearValue("lastWorklogDeletedLoadDate")
        loadDates()
    }

    function clearCacheAction() {
        clearCache(false)
        favorites.forget()
        scheduleModelRefresh()
    }

    // --- model refresh --------------------------------------------------------------

    // The rows changed since the last turn are shown; a full refresh only when the
    // cache was loaded or cleared.
    function scheduleModelRefresh() {
        Qt.callLater(_refreshRows)
    }

    function _refreshRows() {
        if (_rowsStale) {
            reloadModels()
            return
        }
        _putTimerRows()
        worklogsModelChanged()
        workdayTotalsChanged()
        _weekTotalsChanged()
    }

    // The row of a worklog or timer as memory holds it now (a timer wins over a saved
    // worklog of the same id); none when neither is there. Its issue is looked up in
    // `issues` when given (issues by id), else in the issue cache. `rows` are the rows
    // rowOrder stands for: worklogsModel unless given.
    function _putRow(id, issues, rows) {
        if (_refreshGenerations.length > 0)
            _rowsChangedInRefresh[id] = true
        const into = rows || worklogsModel
        const record = _unsavedWorklogs[id] || _savedWorklogs[id]
        if (!record || typeof record !== "object") {
            _removeRow(id, into)
            return
        }
        const row = ModelUpdates.worklogRow(record, issues || _issues, keyAtTimeFormat)
        const time = row._time
        delete row._time
        _removeRow(row.id, into)
        const put = rowOrder.put(row.id, time, row.timeSpentSeconds, row.issueId)
        RowArray.insertAt(into, put.at, row)
        _takeTotals(put)
    }

    function _removeRow(id, rows) {
        const removed = rowOrder.remove(id)
        if (removed.at < 0)
            return
        RowArray.removeAt(rows, removed.at)
        _takeTotals(removed)
    }

    // The totals a row change left, into the objects the views read.
    function _takeTotals(change) {
        if (change.dayTotal === undefined)
            delete workdayTotals[change.day]
        else
            workdayTotals[change.day] = change.dayTotal
        _weekTotals[change.week] = change.weekTotal
    }

    // The running timers are few: their rows are all put again.
    function _putTimerRows() {
        const gone = _timerRowIds.filter(id => !_unsavedWorklogs[id])
        _timerRowIds = Object.keys(_unsavedWorklogs)
        gone.concat(_timerRowIds).forEach(id => _putRow(id))
    }

    // rowOrder holds the refresh's order already. The rows changed since a refresh
    // before it started (a later refresh may still be under way) are put again before
    // the views see the rows.
    function _takeRefresh(rows) {
        _timerRowIds = Object.keys(_unsavedWorklogs)
        Object.keys(_rowsChangedInRefresh).forEach(id => _putRow(id, null, rows))
        if (_refreshGenerations.length === 0)
            _rowsChangedInRefresh = Shapes.recordsByKey()
        worklogsModel = rows
        workdayTotals = rowOrder.dayTotals()
        _weekTotals = rowOrder.weekTotals()
    }

    function _emptyRows() {
        rowOrder.reset([], [], _dayNames())
        worklogsModel = []
        workdayTotals = {}
        _weekTotals = {}
    }

    function reloadModels() {
        _rowsStale = false
        worklogsModelChanged()
        _issuesChanged()
        _refreshGenerations.push(_generation)
        worklogStore.refresh(issueStore, Object.keys(_unsavedWorklogs).map(id => _unsavedWorklogs[id]), keyAtTimeFormat,
                             _dayNames())
    }

    function _dayNames() {
        const names = []
        for (let day = 0; day < 7; ++day)
            names.push(Qt.locale().dayName(day, Locale.LongFormat))
        return names
    }

    // --- helpers ---------------------------------------------------------------------

    function _today() {
        const now = new Date()
        return new Date(now.getFullYear(), now.getMonth(), now.getDate())
    }

    // Nobody may guess it: drawn from the system's random source.
    function _newState() {
        return NativeUtils.randomHexString(16)
    }

    function _splitUrl(text) {
        const match = /^([A-Za-z][A-Za-z0-9+.-]*):\/\/([^/?#:]+)(?::(\d+))?([^?#]*)/.exec(text)
        if (!match)
            return null
        const scheme = match[1].toLowerCase()
        const port = match[3] || (scheme === "https" ? "443" : scheme === "http" ? "80" : "")
        return { origin: scheme + "://" + match[2].toLowerCase() + ":" + port, path: match[4] === "" ? "/" : match[4] }
    }

    // The name of cacheStorage's database, as Storage derives it.
    function _databaseId() {
        const identifier = typeof system !== "undefined" && system ? system.getConfigValue("identifier") : ""
        return String(identifier === undefined || identifier === null ? "" : identifier) + "-"
    }

    function _configured(key, fallback) {
        const fromConfig = typeof system !== "undefined" && system ? system.getConfigValue(key) : undefined
        if (fromConfig !== undefined && fromConfig !== null && fromConfig !== "")
            return String(fromConfig)
        return fallback
    }
}
