import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Daxum
import "../components"
import "../logic/jiratime.mjs" as JiraTime
import "../logic/worklogtime.mjs" as WorklogTime

// One worklog to create, change or delete, and the place to start a timer or a
// further worklog on its issue. The desktop form types date, time and time spent;
// the touch form chooses them on wheels. In linked mode a change of the time spent
// moves the start so that the end of the work stays where it was.
AppPage {
    id: page

    // The worklog record being edited; a temporary one is made when the page is
    // pushed without one.
    property var worklog: null
    property var issueId
    readonly property var issue: dataModel.issues[issueId]
    readonly property bool isNewWorklog: !worklog || logic.isTempWorklog(worklog) || worklog.id === ""
    // A new worklog counts as edited from the start.
    property bool edited: isNewWorklog
    readonly property bool isTouchInput: !Theme.isDesktop
    // Follows the stored setting until the page changes it; never written back.
    property bool isTimeLinked: dataModel.settings.timeLinked
    property alias adjustStartTime: page.isTimeLinked
    // Anchor of linked mode: its start plus its time spent is the end kept fixed.
    property date linkedDate: new Date()
    property int linkedTimeSpentSeconds: 0

    readonly property bool _fieldsFilled: startDateText.text !== "" && startTimeText.text !== ""
                                          && spentTimeText.text !== ""
    readonly property bool _offersActions: !edited && !isNewWorklog
    readonly property var _eventPage: ({ page: "WorklogDetailPage" })
    readonly property string _issueKey: issue ? issue.key : ""
    // True while the fields are filled from the worklog; no linked adjustment then.
    property bool _filling: false
    // The desktop calendar was opened by this page and has not answered yet.
    property bool _calendarOpen: false
    readonly property bool _overlayOpen: app.modalVisible
                                         || (!!InputDialog.currentDialog && InputDialog.currentDialog.isOpen)
    // A save was sent and Jira has not answered: the page stays edited until it did,
    // and sends nothing more meanwhile.
    property bool _saving: false
    // The field that had the keys when the last save was sent.
    property Item _savedFromField: null

    title: isNewWorklog ? qsTr("Add Worklog") : qsTr("Worklog")

    leftBarItem: isTouchInput && edited ? _discardBarItem : null
    rightBarItem: NavigationBarRow {
        showMoreButton: !page.edited

        ActivityIndicatorBarItem {
            showItem: showItemAlways
            visible: dataModel.loading
        }

        TextButtonBarItem {
            text: qsTr("Save")
            title: text
            showItem: showItemAlways
            visible: page.isTouchInput && page.edited
            enabled: page._fieldsFilled
            onClicked: page.save()
        }

        TextButtonBarItem {
            text: qsTr("Delete This Worklog")
            title: text
            color: viewHelper.jiraBlue
            showItem: showItemNever
            visible: page.isTouchInput
            enabled: page._offersActions
            onClicked: {
                if (!page._offersActions)
                    return
                logic.logEvent("Clicked DeleteWorklogButton", page._eventPage)
                page.deleteWorklog()
            }
        }

        TextButtonBarItem {
            text: qsTr("Open issue in browser")
            title: text
            color: viewHelper.jiraBlue
            showItem: showItemNever
            enabled: page._offersActions
            onClicked: {
                if (!page._offersActions)
                    return
                logic.logEvent("Clicked OpenIssueInBrowserButton", page._eventPage)
                page.openIssueInBrowser()
            }
        }
    }

    property Item _discardBarItem: TextButtonBarItem {
        text: qsTr("Discard")
        title: text
        enabled: page._fieldsFilled
        onClicked: page.discard()
    }

    Component.onCompleted: {
        if (!isTouchInput)
            logic.showEditWorklogHint()
        if (worklog)
            _fillFromWorklog()
        if (isNewWorklog && !isTouchInput)
            Qt.callLater(_focusTimeSpent)
    }

    onPushed: {
        if (worklog)
            return
        worklog = {
            id: logic.createTempWorklogId(),
            issueId: issueId,
            timeSpentSeconds: 60,
            started: WorklogTime.startedText(new Date(Date.now() - 60000)),
            comment: ""
        }
        _fillFromWorklog()
    }

    onIsCurrentStackPageChanged: {
        if (isCurrentStackPage)
            logic.logEvent("Opened WorklogDetailPage")
    }

    onIsTimeLinkedChanged: {
        if (isTimeLinked)
            Qt.callLater(_anchorAtShownValues)
    }

    // --- actions ---------------------------------------------------------------------

    function save() {
        if (_saving)
            return
        startTimeText.text = WorklogTime.withLeadingZero(startTimeText.text)
        if (!WorklogTime.parseStart(startTimeText.text, _shownDateText())) {
            _hint(qsTr("Provide a valid date and time."))
            return
        }
        const seconds = getTimeSpentSecondsInput()
        // NaN: a decimal value that is no whole number of seconds.
        if (!(seconds > 0)) {
            _hint(qsTr("Provide the time spent."))
            return
        }
        const longest = WorklogTime.longestTimeSpent(new Date())
        if (seconds > longest) {
            _hint(qsTr("Jira takes a time spent of at most %1 hours.").arg(Math.floor(longest / 3600)))
            return
        }
        adjustStartTimeIfNeeded()
        const start = WorklogTime.parseStart(startTimeText.text, _shownDateText())
        if (!start || !WorklogTime.isJiraStart(start)) {
            _hint(qsTr("Jira takes no work that starts before 1970."))
            return
        }
        const started = WorklogTime.startedText(start)
        const comment = commentText.text
        if (isNewWorklog)
            logic.createWorklog(worklog.id, worklog.issueId, started, seconds, comment)
        else
            logic.updateWorklog(worklog.id, worklog.issueId, started, seconds, comment)
        _savedFromField = _fields().find(field => field.activeFocus) || null
        _releaseFocus()
        _saving = true
    }

    function discard() {
        if (isNewWorklog) {
            navigationStack.pop()
            return
        }
        _releaseFocus()
        startDateText.text = startDateText.initialText
        startTimeText.text = startTimeText.initialText
        spentTimeText.text = spentTimeText.initialText
        commentText.text = commentText.initialText
        _setAnchor(_worklogStart(), worklog.timeSpentSeconds)
        edited = false
    }

    function deleteWorklog() {
        logic.deleteWorklog(issueId, worklog.id)
        navigationStack.pop()
    }

    function startTimer() {
        logic.startNewWorklog(issueId)
        navigationStack.popAllExceptFirst()
        _showWorklogEntry()
    }

    function addWorklog() {
        navigationStack.push(Qt.resolvedUrl("WorklogDetailPage.qml"), { issueId: issueId })
    }

    function openIssueInBrowser() {
        NativeUtils.openUrl(dataModel.jiraSiteBaseUrl + "/browse/" + _issueKey)
    }

    // --- time spent and linked start ---------------------------------------------------

    function getTimeSpentSecondsInput() {
        return WorklogTime.timeSpentSeconds(spentTimeText.text)
    }

    // Moves the start so that anchor start + anchor time spent stays the end.
    // A time spent that Jira cannot take leaves the start where it is.
    function adjustStartTimeIfNeeded() {
        if (!isTimeLinked || _filling)
            return
        const seconds = getTimeSpentSecondsInput()
        if (WorklogTime.inJiraRange(seconds))
            _showStart(WorklogTime.linkedStart(linkedDate, linkedTimeSpentSeconds, seconds))
    }

    function _showStart(start) {
        startTimeText.text = WorklogTime.timeText(start)
        startDateText.text = _startDateFieldText(start)
    }

    // The date field shows the time as well on touch devices, where it is the only
    // start field shown.
    function _startDateFieldText(start) {
        const date = WorklogTime.dateText(start)
        return isTouchInput ? date + " " + WorklogTime.timeText(start) : date
    }

    // The date part of the date field: what the user sees is what is saved.
    function _shownDateText() {
        return startDateText.text.split(" ")[0]
    }

    function _shownStart() {
        return WorklogTime.parseStart(WorklogTime.withLeadingZero(startTimeText.text), _shownDateText())
    }

    function _worklogStart() {
        return JiraTime.parseJiraDate(worklog.started)
    }

    function _setAnchor(start, seconds) {
        linkedDate = start
        linkedTimeSpentSeconds = seconds
    }

    // Linking starts from the start and time spent the fields show.
    function _anchorAtShownValues() {
        const start = _shownStart()
        const seconds = getTimeSpentSecondsInput()
        if (start && WorklogTime.inJiraRange(seconds))
            _setAnchor(start, seconds)
    }

    function _fillFromWorklog() {
        const start = _worklogStart()
        _setAnchor(start, worklog.timeSpentSeconds)
        startDateText.initialText = _startDateFieldText(start)
        startTimeText.initialText = WorklogTime.timeText(start)
        spentTimeText.initialText = viewHelper.formatTime(worklog.timeSpentSeconds)
        commentText.initialText = worklog.comment || ""
        _filling = true
        for (const field of _fields())
            field.text = field.initialText
        _filling = false
    }

    // --- helpers -----------------------------------------------------------------------

    // "Today", or the short weekday and "MMM d", with ", yy" outside the current year.
    function _wheelDayText(day, locale) {
        const today = new Date()
        if (day.toDateString() === today.toDateString())
            return qsTr("Today")
        const format = day.getFullYear() === today.getFullYear() ? "ddd MMM d" : "ddd MMM d, yy"
        return day.toLocaleString(locale, format)
    }

    function _hint(text) {
        NativeDialog.confirm(qsTr("Hint"), text, null, false)
    }

    // A failed save: once the dialog is closed, the field the save was sent from has the
    // keys again, so that Return tries once more (unless another field has them).
    function _error(text, response, err) {
        NativeDialog.confirm(qsTr("Error"), text + "\n" + viewHelper.errorMessage(response, err), () => {
            if (page._savedFromField && !page._fields().some(field => field.focus))
                page._savedFromField.forceActiveFocus()
        }, false)
    }

    function _fields() {
        return [startDateText, startTimeText, spentTimeText, commentText]
    }

    function _releaseFocus() {
        for (const field of _fields())
            field.focus = false
        page.forceActiveFocus()
    }

    function _focusTimeSpent() {
        spentTimeText.selectAll()
        spentTimeText.forceActiveFocus()
    }

    // The root's navigation; its entry 0 holds the worklog list.
    function _rootNavigation() {
        return typeof navigation !== "undefined" ? navigation : null
    }

    function _showWorklogEntry() {
        const rootNavigation = _rootNavigation()
        if (rootNavigation)
            rootNavigation.currentIndex = 0
    }

    function _worklogEntryShown() {
        const rootNavigation = _rootNavigation()
        return !rootNavigation || rootNavigation.currentIndex === 0
    }

    // The picker of the loader, made on its first use.
    function _picker(loader) {
        loader.active = true
        return loader.item
    }

    function _openStartPicker() {
        commentText.focus = false
        const start = _shownStart() || new Date()
        const picker = _picker(startDatePickerLoader)
        picker.shownMinute = start.getMinutes()
        picker.datePicker.setDate(start)
        picker.open()
    }

    // Whole minutes of the time spent shown, as the duration wheels hold them.
    function _shownMinutes() {
        const seconds = getTimeSpentSecondsInput()
        return WorklogTime.inJiraRange(seconds) ? Math.max(0, Math.floor(seconds / 60)) : 0
    }

    function _openTimeSpentPicker() {
        commentText.focus = false
        const picker = _picker(timeSpentPickerLoader)
        picker.datePicker.setDuration(_shownMinutes())
        picker.open()
    }

    function _openCalendar() {
        const day = WorklogTime.parseDate(startDateText.text)
        _calendarOpen = true
        if (day)
            NativeUtils.displayDatePicker(day)
        else
            NativeUtils.displayDatePicker()
    }

    function _openDesktopTimePicker() {
        const picker = _picker(desktopTimePickerLoader)
        if (picker.isOpen)
            return
        const time = WorklogTime.parseTime(WorklogTime.withLeadingZero(startTimeText.text))
        const start = new Date()
        if (time)
            start.setHours(time.hours, time.minutes, 0, 0)
        picker.datePicker.setDate(start)
        picker.open()
    }

    function _openDesktopTimeSpentPicker() {
        const picker = _picker(desktopTimeSpentPickerLoader)
        if (picker.isOpen)
            return
        // The result starts at the shown value too, so that OK on any other value
        // changes it and OK on this one leaves the text alone.
        picker.countDownDuration = _shownMinutes()
        picker.datePicker.setDuration(_shownMinutes())
        picker.open()
    }

    // A text the user chose in a picker that differs from the field's.
    function _chooseStartText(field, text) {
        if (field.text === text)
            return
        field.text = text
        isTimeLinked = false
        edited = true
    }

    function _chooseTimeSpent(minutes) {
        const text = viewHelper.formatTime(minutes * 60)
        if (spentTimeText.text !== text)
            spentTimeText.text = text
    }

    Connections {
        target: dataModel

        function onWorklogCreated(tempId, response) {
            if (!page.worklog || tempId !== page.worklog.id)
                return
            page._saving = false
            page.edited = false
            if (!page._worklogEntryShown())
                page.navigationStack.popAllExceptFirst()
        }

        // A failed change is still the user's unsaved edit: Save and Discard come back.
        function onCreateWorklogFailed(tempId, response, err) {
            if (!page.worklog || tempId !== page.worklog.id)
                return
            page.edited = true
            page._saving = false
            page._error(qsTr("Could not add worklog:"), response, err)
        }

        function onWorklogUpdated(worklogId, response) {
            if (!page.worklog || worklogId !== page.worklog.id)
                return
            page.worklog = response
            const start = page._worklogStart()
            startDateText.initialText = page._startDateFieldText(start)
            startTimeText.initialText = WorklogTime.timeText(start)
            spentTimeText.initialText = viewHelper.formatTime(response.timeSpentSeconds)
            commentText.initialText = response.comment || ""
            page._saving = false
            page.edited = false
            logic.reloadWorklogs()
        }

        function onUpdateWorklogFailed(worklogId, response, err) {
            if (!page.worklog || worklogId !== page.worklog.id)
                return
            page.edited = true
            page._saving = false
            page._error(qsTr("Could not save worklog:"), response, err)
        }
    }

    Connections {
        target: NativeUtils
        enabled: !page.isTouchInput && page._calendarOpen

        function onDatePickerFinished(accepted, date) {
            page._calendarOpen = false
            if (accepted)
                page._chooseStartText(startDateText, WorklogTime.dateText(WorklogTime.calendarDay(date)))
            // The keys come back to the form, where Return saves.
            startDateText.forceActiveFocus()
        }
    }

    // --- form --------------------------------------------------------------------------

    // One of the editor's four fields: the page's look, its keys and the edited test.
    component EditorField: AppTextField {
        id: field

        // The text the field starts from; the page is edited once the text differs.
        property string initialText: ""
        // Shown on the desktop while the pointer is over the field.
        property string toolTipText: ""

        Layout.fillWidth: true
        font.pixelSize: sp(16)
        implicitHeight: font.pixelSize * 2.5
        backgroundColor: viewHelper.jiraNeutral20
        selectedTextColor: "white"
        radius: dp(Theme.appButton.radius)
        hoverEnabled: !page.isTouchInput
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhPreferLowercase | Qt.ImhNoPredictiveText

        onTextChanged: {
            if (!page._filling && text !== initialText)
                page.edited = true
        }
        onAccepted: {
            if (!page.isTouchInput)
                page.save()
        }
        Keys.onEscapePressed: page.discard()
        // Escape and Back belong to the field, not to the application's back shortcuts,
        // except while an overlay (a picker, a dialog) is open over the page: it takes them.
        Keys.onShortcutOverride: event => {
            if ((event.key === Qt.Key_Escape || event.key === Qt.Key_Back) && !page._overlayOpen)
                event.accepted = true
        }

        DesktopToolTip {
            active: field.hovered && field.toolTipText !== ""
            text: field.toolTipText
        }
    }

    component FieldButton: IconButton {
        Accessible.role: Accessible.Button
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height
        height: parent.height
        size: dp(21)
        color: viewHelper.jiraNeutral300
        visible: !page.isTouchInput
        enabled: !page.isTouchInput
    }

    component FieldLabel: AppText {
        color: Theme.colors.secondaryTextColor
    }

    component LinkToggle: ToggleIconButton {
        Layout.minimumWidth: spentTimeText.height
        Layout.minimumHeight: spentTimeText.height
        Layout.preferredWidth: spentTimeText.height
        Layout.preferredHeight: spentTimeText.height
        selected: page.isTimeLinked
        iconType: selected ? IconType.link : IconType.unlink
        onClicked: page.isTimeLinked = !page.isTimeLinked

        DesktopToolTip {
            active: parent.hovered
            text: qsTr("Adjust Time Started automatically when changing Time Spent")
        }
    }

    AppFlickable {
        id: flickable
        anchors.fill: parent
        anchors.bottomMargin: NativeUtils.safeAreaInsets.bottom
        contentWidth: width
        contentHeight: content.height
        flickableDirection: Flickable.VerticalFlick

        ScrollBar.vertical: DesktopScrollBar {}

        // A click below the form writes into the comment.
        MouseArea {
            y: content.height - dp(20)
            width: flickable.width
            height: Math.max(flickable.height, content.height) - y
            onClicked: commentText.forceActiveFocus()
        }

        Column {
            id: content
            x: dp(20)
            width: flickable.width - dp(40)
            topPadding: dp(20)
            bottomPadding: dp(20)
            spacing: page.isTouchInput ? dp(25) : dp(40)

            IssueHeader {
                id: issueHeader
                width: parent.width
                issueId: page.issue ? page.issue.id : ""
                key: page._issueKey
                summary: page.issue ? page.issue.fields.summary : ""
                iconSource: page.issue && page.issue.fields.issuetype
                            ? viewHelper.getIssueIcon(page.issue.fields.issuetype.iconUrl) : ""
                statusText: page.issue && page.issue.fields.status ? page.issue.fields.status.name : ""
                statusColor: page.issue && page.issue.fields.status && page.issue.fields.status.statusCategory
                             ? page.issue.fields.status.statusCategory.colorName : ""
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    logic.logEvent("Clicked IssueHeader", page._eventPage)
                    page.navigationStack.push(Qt.resolvedUrl("IssueDetailPage.qml"), { issueId: page.issue ? page.issue.id : page.issueId })
                }

                DesktopToolTip {
                    active: issueHeader.containsMouse
                    text: qsTr("Click to open issue")
                }
            }

            GridLayout {
                width: parent.width
                columns: page.isTouchInput ? 1 : 2
                rowSpacing: page.isTouchInput ? dp(3) : dp(5)
                columnSpacing: dp(15)

                FieldLabel {
                    text: qsTr("Date Started:")
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: dp(5)

                    EditorField {
                        id: startDateText
                        objectName: "startDateText"
                        clickEnabled: page.isTouchInput
                        rightPadding: page.isTouchInput ? leftPadding : height
                        toolTipText: qsTr("Enter Date Started in <b>%1</b> format").arg(dataModel.fullDateFormat.toLowerCase())
                        onTextChanged: {
                            if (activeFocus)
                                page.isTimeLinked = false
                        }
                        onClicked: page._openStartPicker()

                        FieldButton {
                            Accessible.name: qsTr("Choose Start Date")
                            iconType: IconType.calendar
                            onClicked: page._openCalendar()
                        }
                    }

                    LinkToggle {
                        visible: page.isTouchInput
                    }
                }

                FieldLabel {
                    visible: !page.isTouchInput
                    text: qsTr("Time Started:")
                }

                RowLayout {
                    Layout.fillWidth: true
                    visible: !page.isTouchInput
                    spacing: dp(5)

                    EditorField {
                        id: startTimeText
                        objectName: "startTimeText"
                        rightPadding: height
                        toolTipText: qsTr("Enter Time Started in <b>%1</b> format").arg(dataModel.fullTimeFormat.toLowerCase())
                        onTextChanged: {
                            if (activeFocus)
                                page.isTimeLinked = false
                        }

                        FieldButton {
                            Accessible.name: qsTr("Choose Start Time")
                            iconType: IconType.clocko
                            onClicked: page._openDesktopTimePicker()
                        }
                    }

                    LinkToggle {}
                }

                FieldLabel {
                    Layout.topMargin: page.isTouchInput ? dp(7) : 0
                    text: qsTr("Time Spent:")
                }

                EditorField {
                    id: spentTimeText
                    objectName: "spentTimeText"
                    clickEnabled: page.isTouchInput
                    rightPadding: page.isTouchInput ? leftPadding : height
                    toolTipText: qsTr("Enter Time Spent in <b>%1</b> format").arg("Xh Ym")
                    // Selected when the page opens, it stays selected while a hint over the page
                    // holds the keyboard, so that typing replaces it once the hint has closed.
                    persistentSelection: true
                    onTextChanged: page.adjustStartTimeIfNeeded()
                    onClicked: page._openTimeSpentPicker()

                    FieldButton {
                        Accessible.name: qsTr("Choose Time Spent")
                        iconType: IconType.clocko
                        onClicked: page._openDesktopTimeSpentPicker()
                    }
                }

                FieldLabel {
                    Layout.topMargin: page.isTouchInput ? dp(7) : 0
                    text: qsTr("Comment:")
                }

                EditorField {
                    id: commentText
                    objectName: "commentText"
                    // A comment the page fills in (or discard sets back) shows its start: with the
                    // cursor there, the field keeps it in view however its width changes later.
                    onTextChanged: {
                        if (!activeFocus)
                            cursorPosition = 0
                    }
                    onHeightChanged: {
                        if (flickable.contentHeight > flickable.height)
                            flickable.contentY = flickable.contentHeight - flickable.height
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: dp(10)
                visible: !page.isTouchInput

                AppButton {
                    text: qsTr("Save")
                    visible: page.edited
                    enabled: page._fieldsFilled
                    backgroundColorHovered: viewHelper.jiraBlueHover
                    onClicked: {
                        logic.logEvent("Clicked SaveButton", page._eventPage)
                        page.save()
                    }
                }

                AppButton {
                    text: qsTr("Discard")
                    flat: true
                    visible: page.edited
                    onClicked: {
                        logic.logEvent("Clicked DiscardButton", page._eventPage)
                        page.discard()
                    }
                }

                AppButton {
                    text: qsTr("Start Timer")
                    visible: page._offersActions
                    backgroundColorHovered: viewHelper.jiraBlueHover
                    onClicked: {
                        logic.logEvent("Clicked StartTimerButton", page._eventPage)
                        page.startTimer()
                    }
                }

                AppButton {
                    text: qsTr("Add Worklog")
                    visible: page._offersActions
                    backgroundColorHovered: viewHelper.jiraBlueHover
                    onClicked: {
                        logic.logEvent("Clicked AddWorklogButton", page._eventPage)
                        page.addWorklog()
                    }
                }

                AppButton {
                    text: qsTr("Delete Worklog")
                    flat: true
                    visible: page._offersActions
                    onClicked: {
                        logic.logEvent("Clicked DeleteWorklogButton", page._eventPage)
                        NativeDialog.confirm(qsTr("Do you really want to delete this worklog?"), "", accepted => {
                            if (accepted)
                                page.deleteWorklog()
                        }, true)
                    }
                }
            }
        }
    }

    // Round floating buttons of the touch form, in front of all content; the desktop
    // form has none.
    Loader {
        anchors.fill: parent
        anchors.margins: dp(8)
        z: 1
        active: page.isTouchInput
        visible: page._offersActions
        sourceComponent: Item {
            RoundedIconButton {
                id: addWorklogButton
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: dp(8)
                iconItem.iconType: IconType.clocko
                iconItem.color: viewHelper.jiraNeutral20
                backgroundItem.color: pressed ? viewHelper.jiraNeutral90 : viewHelper.jiraNeutral
                textItem.text: qsTr("Add Worklog for %1").arg(page._issueKey)
                onClicked: {
                    logic.logEvent("Clicked AddWorklogButton", page._eventPage)
                    page.addWorklog()
                }
            }

            RoundedIconButton {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: dp(8)
                targetBottomMargin: dp(16) + addWorklogButton.height
                showAnimationDelay: 0
                iconItem.iconType: IconType.play
                iconItem.size: dp(20)
                iconXOffset: dp(2)
                textItem.text: qsTr("Start Timer for %1").arg(page._issueKey)
                onClicked: {
                    logic.logEvent("Clicked StartTimerButton", page._eventPage)
                    page.startTimer()
                }
            }
        }
    }

    // --- pickers -----------------------------------------------------------------------
    // Each is made when it is first opened: the page's first frame shows none of them.

    // Touch: start date and time; the minute wheel moves in steps of 5 minutes.
    Loader {
        id: startDatePickerLoader
        active: false
        sourceComponent: DatePickerOverlay {
            // The start's exact minute, kept while the minute wheel stays on its step.
            property int shownMinute: 0

            datePicker.datePickerMode: datePicker.dateTimeMode
            datePicker.minuteInterval: 5
            datePicker.dateTumbler: ({
                width: dp(175),
                formatDelegateText: (index, itemData) => page._wheelDayText(new Date(itemData), datePicker.locale)
            })

            onPickerFinished: {
                const chosen = new Date(selectedDate.getTime())
                if (chosen.getMinutes() === shownMinute - shownMinute % 5)
                    chosen.setMinutes(shownMinute)
                startTimeText.text = WorklogTime.timeText(chosen)
                startDateText.text = WorklogTime.dateText(chosen) + " " + WorklogTime.timeText(chosen)
                page.isTimeLinked = false
            }
        }
    }

    // Touch: time spent in hours (0 to 74) and minutes.
    Loader {
        id: timeSpentPickerLoader
        active: false
        sourceComponent: DatePickerOverlay {
            datePicker.datePickerMode: datePicker.countDownMode
            datePicker.hourTumbler: ({ width: dp(80), formatDelegateText: (index, itemData) => index + " h" })
            datePicker.minuteTumbler: ({ width: dp(80), formatDelegateText: (index, itemData) => index + " m" })
            datePicker.hourText: ({ width: 0, text: "" })
            datePicker.minuteText: ({ width: 0, text: "" })
            onPickerFinished: spentTimeText.text = viewHelper.formatTime(countDownDuration * 60)
        }
    }

    Loader {
        id: desktopTimePickerLoader
        active: false
        sourceComponent: TimePickerOverlay {
            datePicker.datePickerMode: datePicker.timeMode
            onSelectedTimeChanged: page._chooseStartText(startTimeText, WorklogTime.timeText(selectedTime))
        }
    }

    Loader {
        id: desktopTimeSpentPickerLoader
        active: false
        sourceComponent: TimePickerOverlay {
            datePicker.datePickerMode: datePicker.countDownMode
            onCountDownDurationChanged: page._chooseTimeSpent(countDownDuration)
        }
    }
}
