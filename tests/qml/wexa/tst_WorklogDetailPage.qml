import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../app/qml/logic/jiratime.mjs" as JiraTime

// The worklog editor against the emulated Jira Server, in the desktop form (typed
// fields, buttons) and the touch form (wheels, bar items): what save sends or refuses,
// linked start, discard and delete; and inside the whole application.
MainTestCase {
    id: testCase
    name: "WorklogDetailPage"
    mode: "server"

    readonly property url pageUrl: Qt.resolvedUrl("../../../app/qml/pages/WorklogDetailPage.qml")
    // The native dialogs shown: {text, informativeText}.
    property var dialogs: []
    property var stack: null

    Connections {
        target: NativeDialogAnswers

        function onAnswering(dialog) {
            testCase.dialogs.push({ text: dialog.text, informativeText: dialog.informativeText })
        }
    }

    Component {
        id: stackComponent
        NavigationStack {
            AppPage {
                title: "first"
            }
        }
    }

    // Signed in with the issues cached, a stack to push the editor on and an empty
    // request log; the first step of every test.
    function prepare() {
        dialogs = []
        createModel()
        signIn()
        waitForIssues(["DEMO-1", "DEMO-2"])
        // The rows come from the model updater, after the synchronisation.
        tryVerify(() => model.worklogsModel.length === 3, 15000, "the worklog rows are built")
        stack = createTemporaryObject(stackComponent, testCase)
        clearRequests()
    }

    // The editor goes before the data model it reads, and no reply is left to arrive
    // after the model has gone.
    function cleanup() {
        if (stack) {
            stack.destroy()
            stack = null
            wait(0)
        }
        if (model)
            tryVerify(() => !model.loading, 15000)
        useLook("desktop")
    }

    function findItem(item, test) {
        if (test(item))
            return item
        for (const child of Array.prototype.slice.call(item.children)) {
            const found = findItem(child, test)
            if (found)
                return found
        }
        return null
    }

    function field(page, name) {
        return findItem(page, item => item.objectName === name)
    }

    function textOf(page, name) {
        return field(page, name).text
    }

    // Types into the field as a person does: focus, select all, keys.
    function typeInto(page, name, text) {
        const target = field(page, name)
        target.forceActiveFocus()
        target.selectAll()
        if (text === "")
            keyClick(Qt.Key_Delete)
        else
            typeText(text)
    }

    // A shown button, laid out where a click finds it.
    function button(root, text) {
        const found = findItem(root, item => item.text === text && item.clicked !== undefined && item.visible)
        verify(found, "a button " + text)
        waitForItemPolished(found.parent)
        return found
    }

    // A saved worklog of the cache, as the worklog list hands it over.
    function savedWorklog(key) {
        const row = model.worklogsModel.find(entry => entry.issueId === issueId(key) && !entry.tracking)
        verify(row, "a cached worklog of " + key)
        return row
    }

    function openEditor(properties) {
        stack.push(pageUrl, properties)
        const page = stack.currentPage
        tryVerify(() => page.isCurrentStackPage && page.worklog !== null && !stack.transitioning)
        return page
    }

    function jiraStarted(year, month, day, hours, minutes) {
        return JiraTime.jiraTimestamp(new Date(year, month - 1, day, hours, minutes))
    }

    function bodyOf(entry) {
        return JSON.parse(entry.body)
    }

    // The hint on a time spent longer than since 1970 (until 2038, when Jira's own limit
    // is the shorter), which grows by the hour.
    function longestHint() {
        const longest = Math.min(2147483647, Math.floor(Date.now() / 1000))
        return "Jira takes a time spent of at most %1 hours.".arg(Math.floor(longest / 3600))
    }

    // The hint expected of the action: a text, or a function that gives it, asked before
    // and after the action.
    function hintsAround(hint, action) {
        const before = typeof hint === "function" ? hint() : hint
        action()
        return [before, typeof hint === "function" ? hint() : hint]
    }

    // --- save ------------------------------------------------------------------------

    function test_updateSendsTheTypedValues() {
        prepare()
        const worklog = savedWorklog("DEMO-1")
        const page = openEditor({ worklog: worklog, issueId: worklog.issueId })
        compare(page.title, "Worklog")
        verify(!page.edited)
        typeInto(page, "startDateText", "05.03.2024")
        typeInto(page, "startTimeText", "9:15")
        typeInto(page, "spentTimeText", "1 hour 30 minutes")
        typeInto(page, "commentText", "reviewed")
        verify(page.edited)
        mouseClick(button(page, "Save"))
        compare(textOf(page, "startTimeText"), "09:15")
        const updated = waitForEvent("worklogUpdated")
        verify(!page.edited, "saved")
        const sent = requests("/worklog/" + worklog.id, "PUT")
        compare(sent.length, 1)
        compare(bodyOf(sent[0]), { started: "2024-03-05T08:15:00.000+0000", timeSpentSeconds: 5400, comment: "reviewed" })
        tryCompare(page, "worklog", updated.args[1])
    }

    function test_refusedSaveSendsNothing_data() {
        return [
            { tag: "no unit", time: "10:00", spent: "45", hint: "Provide the time spent." },
            { tag: "clock form", time: "10:00", spent: "1:30", hint: "Provide the time spent." },
            { tag: "weeks", time: "10:00", spent: "1w", hint: "Provide the time spent." },
            { tag: "empty", time: "10:00", spent: "", hint: "Provide the time spent." },
            { tag: "negative", time: "10:00", spent: "-1h", hint: "Provide the time spent." },
            { tag: "part of a second", time: "10:00", spent: "0.001h", hint: "Provide the time spent." },
            { tag: "two decimal marks", time: "10:00", spent: "1.5.3h", hint: "Provide the time spent." },
            { tag: "beyond Jira", time: "10:00", spent: "999999h", hint: longestHint },
            { tag: "longer than since 1970", time: "10:00", spent: "500000h", hint: longestHint },
            { tag: "no colon", time: "905", spent: "1h", hint: "Provide a valid date and time." },
            { tag: "point", time: "9.05", spent: "1h", hint: "Provide a valid date and time." }
        ]
    }

    function test_refusedSaveSendsNothing(data) {
        prepare()
        const worklog = savedWorklog("DEMO-1")
        const page = openEditor({ worklog: worklog, issueId: worklog.issueId })
        page.isTimeLinked = false
        typeInto(page, "startTimeText", data.time)
        typeInto(page, "spentTimeText", data.spent)
        const hints = hintsAround(data.hint, () => {
            answerNextDialog(true)
            keyClick(Qt.Key_Return)
        })
        compare(dialogs.length, 1)
        compare(dialogs[0].text, "Hint")
        verify(hints.indexOf(dialogs[0].informativeText) >= 0, dialogs[0].informativeText + " among " + hints)
        verify(page.edited)
        compare(textOf(page, "startTimeText"), data.time)
        wait(100)
        compare(requests("/worklog").filter(entry => entry.method !== "GET").length, 0)
    }

    function test_newWorklogIsCreated() {
        prepare()
        const page = openEditor({ issueId: issueId("DEMO-2") })
        compare(page.title, "Add Worklog")
        verify(page.isNewWorklog)
        verify(page.edited)
        verify(logic.isTempWorklog(page.worklog))
        compare(textOf(page, "spentTimeText"), "1m")
        page.isTimeLinked = false
        typeInto(page, "startDateText", "01.01.2025")
        typeInto(page, "startTimeText", "00:30")
        typeInto(page, "spentTimeText", "2h")
        mouseClick(button(page, "Save"))
        const created = waitForEvent("worklogCreated")
        compare(created.args[0], page.worklog.id)
        const sent = requests("/issue/" + issueId("DEMO-2") + "/worklog", "POST")
        compare(sent.length, 1)
        compare(bodyOf(sent[0]).started, "2024-12-31T23:30:00.000+0000")
        compare(bodyOf(sent[0]).timeSpentSeconds, 7200)
    }

    // --- linked start ----------------------------------------------------------------

    function test_linkedStartKeepsTheEnd() {
        prepare()
        const copy = { id: logic.createTempWorklogId(), issueId: issueId("DEMO-2"), comment: "",
                       started: jiraStarted(2024, 3, 5, 10, 0), timeSpentSeconds: 3600 }
        const page = openEditor({ worklog: copy, issueId: copy.issueId })
        verify(page.isTimeLinked)
        typeInto(page, "spentTimeText", "1h 30m")
        compare(textOf(page, "startTimeText"), "09:30")
        typeInto(page, "spentTimeText", "2h")
        compare(textOf(page, "startTimeText"), "09:00")
        typeInto(page, "spentTimeText", "")
        compare(textOf(page, "startTimeText"), "11:00")
        typeInto(page, "spentTimeText", "11h")
        compare(textOf(page, "startTimeText"), "00:00")
        typeInto(page, "spentTimeText", "11h 30m")
        compare(textOf(page, "startTimeText"), "23:30")
        compare(textOf(page, "startDateText"), "04.03.2024")

        // A typed start ends linked mode for this page only.
        typeInto(page, "startDateText", "05.03.2024")
        verify(!page.isTimeLinked)
        typeInto(page, "startTimeText", "08:00")
        typeInto(page, "spentTimeText", "3h")
        compare(textOf(page, "startTimeText"), "08:00")
        verify(model.settings.timeLinked)

        // Linked again, from the start and time spent shown.
        mouseClick(findItem(page, item => item.selected !== undefined && item.iconType === IconType.unlink
                                          && item.visible))
        verify(page.isTimeLinked)
        wait(0)
        typeInto(page, "spentTimeText", "4h")
        compare(textOf(page, "startTimeText"), "07:00")
    }

    // A time spent Jira cannot keep leaves the linked start alone; one that would move
    // the start before 1970 is refused; a decimal value counts exactly.
    function test_linkedStartStaysWithinJira() {
        prepare()
        const copy = { id: logic.createTempWorklogId(), issueId: issueId("DEMO-2"), comment: "",
                       started: jiraStarted(2024, 3, 5, 10, 0), timeSpentSeconds: 3600 }
        const page = openEditor({ worklog: copy, issueId: copy.issueId })
        verify(page.isTimeLinked)

        typeInto(page, "spentTimeText", "999999h")
        compare(textOf(page, "startDateText"), "05.03.2024")
        const hints = hintsAround(longestHint, () => {
            answerNextDialog(true)
            keyClick(Qt.Key_Return)
        })
        compare(dialogs.length, 1)
        verify(hints.indexOf(dialogs[0].informativeText) >= 0, dialogs[0].informativeText + " among " + hints)

        // 54 years back from the worklog's end, shorter than since 1970.
        typeInto(page, "spentTimeText", "480000h")
        verify(Number(textOf(page, "startDateText").slice(-4)) < 1970, textOf(page, "startDateText"))
        answerNextDialog(true)
        keyClick(Qt.Key_Return)
        compare(dialogs[1].informativeText, "Jira takes no work that starts before 1970.")
        compare(requests("/worklog", "POST").length, 0)

        typeInto(page, "spentTimeText", "1.5h")
        compare(textOf(page, "startTimeText"), "09:30")
        keyClick(Qt.Key_Return)
        waitForEvent("worklogCreated")
        const sent = requests("/issue/" + issueId("DEMO-2") + "/worklog", "POST")
        compare(sent.length, 1)
        compare(bodyOf(sent[0]).timeSpentSeconds, 5400)
        compare(bodyOf(sent[0]).started, jiraStarted(2024, 3, 5, 9, 30))
        compare(dialogs.length, 2)
    }

    function test_linkedModeFollowsTheSetting() {
        prepare()
        model.settings.toggleTimeLinked()
        const worklog = savedWorklog("DEMO-1")
        const page = openEditor({ worklog: worklog, issueId: worklog.issueId })
        verify(!page.isTimeLinked)
        const start = textOf(page, "startTimeText")
        typeInto(page, "spentTimeText", "5h")
        compare(textOf(page, "startTimeText"), start)
    }

    // --- discard and delete ----------------------------------------------------------

    function test_escapeDiscards() {
        prepare()
        const worklog = savedWorklog("DEMO-1")
        const page = openEditor({ worklog: worklog, issueId: worklog.issueId })
        const initial = ["startDateText", "startTimeText", "spentTimeText", "commentText"].map(name => textOf(page, name))
        typeInto(page, "spentTimeText", "7h")
        typeInto(page, "commentText", "changed")
        verify(page.edited)
        keyClick(Qt.Key_Escape)
        verify(!page.edited)
        compare(["startDateText", "startTimeText", "spentTimeText", "commentText"].map(name => textOf(page, name)), initial)
        compare(stack.depth, 2, "Escape in a field does not leave the page")
        typeInto(page, "spentTimeText", "3h")
        verify(textOf(page, "startTimeText") !== initial[1], "linked from the worklog's start again")
    }

    // A comment longer than its field shows its start when the editor opens and when
    // discard sets it back.
    function test_longCommentShowsItsStart() {
        prepare()
        const worklog = Object.assign({}, savedWorklog("DEMO-1"),
                                      { comment: "Start of the comment, " + "then many more words ".repeat(12) })
        const page = openEditor({ worklog: worklog, issueId: worklog.issueId })
        const comment = field(page, "commentText")
        waitForItemPolished(comment)
        verify(comment.contentWidth > comment.width, "the comment is longer than its field")
        verify(comment.positionToRectangle(0).x >= 0, "the start is shown")
        typeInto(page, "commentText", "short")
        keyClick(Qt.Key_Escape)
        compare(comment.text, worklog.comment)
        waitForItemPolished(comment)
        verify(comment.positionToRectangle(0).x >= 0, "the start is shown after discard")
    }

    function test_deleteAsksOnTheDesktop_data() {
        return [
            { tag: "cancelled", answer: false, deletes: false },
            { tag: "confirmed", answer: true, deletes: true }
        ]
    }

    function test_deleteAsksOnTheDesktop(data) {
        prepare()
        const worklog = savedWorklog("DEMO-1")
        const page = openEditor({ worklog: worklog, issueId: worklog.issueId })
        answerNextDialog(data.answer)
        mouseClick(button(page, "Delete Worklog"))
        compare(dialogs[0].text, "Do you really want to delete this worklog?")
        compare(stack.depth, data.deletes ? 1 : 2)
        if (data.deletes)
            waitForEvent("worklogDeleted")
        else
            wait(100)
        compare(requests("/worklog/" + worklog.id, "DELETE").length, data.deletes ? 1 : 0)
    }

    // A failed save shows the error and keeps the typed data as an unsaved edit, with
    // Save and Discard, so that the user can save it again: the field the save was sent
    // from has the keys again once the dialog is closed, and Return there saves too.
    function test_failedSaveKeepsTheEdit_data() {
        const update = { create: false, status: 400, failure: "updateWorklogFailed", success: "worklogUpdated",
                         message: "Could not save worklog:\nWorklog is locked,Try later" }
        const create = { create: true, status: 500, failure: "createWorklogFailed", success: "worklogCreated",
                         message: "Could not add worklog:\nWorklog is locked,Try later" }
        return [
            Object.assign({ tag: "update, 400" }, update),
            Object.assign({ tag: "create, 500" }, create),
            Object.assign({ tag: "update, Return again", againByReturn: true }, update),
            Object.assign({ tag: "create, Return again", againByReturn: true }, create),
        ]
    }

    function test_failedSaveKeepsTheEdit(data) {
        prepare()
        const worklog = savedWorklog("DEMO-1")
        const page = data.create ? openEditor({ issueId: worklog.issueId })
                                 : openEditor({ worklog: worklog, issueId: worklog.issueId })
        fault(data.create ? "/issue/" + worklog.issueId + "/worklog" : "/worklog/" + worklog.id, data.status, 1,
              { method: data.create ? "POST" : "PUT", body: { errorMessages: ["Worklog is locked", "Try later"] } })
        typeInto(page, "spentTimeText", "2h")
        answerNextDialog(true)
        keyClick(Qt.Key_Return)
        waitForEvent(data.failure)
        tryCompare(dialogs, "length", 1)
        compare(dialogs[0].text, "Error")
        compare(dialogs[0].informativeText, data.message)
        verify(page.edited)
        compare(textOf(page, "spentTimeText"), "2h")
        button(page, "Discard")
        tryVerify(() => field(page, "spentTimeText").activeFocus, 5000, "the time spent has the keys again")
        if (data.againByReturn)
            keyClick(Qt.Key_Return)
        else
            mouseClick(button(page, "Save"))
        waitForEvent(data.success)
    }

    // A failed change does not look saved: the page stays edited with Save and Discard
    // offered (under the form, or in the bar on touch), and a second Save sends it.
    function test_failedUpdateStaysEdited_data() {
        return [
            { tag: "desktop", look: "desktop" },
            { tag: "touch", look: "ios" },
        ]
    }

    function test_failedUpdateStaysEdited(data) {
        prepare()
        useLook(data.look)
        const worklog = savedWorklog("DEMO-1")
        const page = openEditor({ worklog: worklog, issueId: worklog.issueId })
        const actions = page.isTouchInput ? stack.navigationBar : page
        fault("/worklog/" + worklog.id, 400, 1, { body: { errorMessages: ["Worklog is locked", "Try later"] } })
        typeInto(page, "commentText", "reviewed twice")
        answerNextDialog(true)
        mouseClick(button(actions, "Save"))
        mouseClick(button(actions, "Save"))
        waitForEvent("updateWorklogFailed")
        tryCompare(dialogs, "length", 1)
        compare(dialogs[0].text, "Error")
        compare(dialogs[0].informativeText, "Could not save worklog:\nWorklog is locked,Try later")
        compare(requests("/worklog/" + worklog.id, "PUT").length, 1, "one request while the first is under way")
        verify(page.edited, "still unsaved")
        compare(textOf(page, "commentText"), "reviewed twice")
        button(actions, "Discard")

        mouseClick(button(actions, "Save"))
        waitForEvent("worklogUpdated")
        tryVerify(() => !page.edited, 5000, "saved")
        compare(bodyOf(requests("/worklog/" + worklog.id, "PUT").pop()).comment, "reviewed twice")
    }

    // --- desktop pickers and actions --------------------------------------------------

    function openDialogOf(name) {
        let overlay = null
        tryVerify(() => (overlay = findItem(app.contentItem, item => item.datePicker !== undefined && item.isOpen === true)) !== null,
                  5000, "a wheel dialog opens for " + name)
        tryVerify(() => findItem(overlay, item => item.text === "OK" && item.visible) !== null)
        return overlay
    }

    function fieldButton(page, name) {
        return findItem(field(page, name), item => item.iconType !== undefined && item.clicked !== undefined
                                                   && item.visible)
    }

    // The icon buttons at the fields' ends are buttons a screen reader names.
    function test_fieldButtonsAreNamed_data() {
        return [
            { tag: "date", field: "startDateText", name: "Choose Start Date" },
            { tag: "time", field: "startTimeText", name: "Choose Start Time" },
            { tag: "time spent", field: "spentTimeText", name: "Choose Time Spent" },
        ]
    }

    function test_fieldButtonsAreNamed(data) {
        prepare()
        const worklog = savedWorklog("DEMO-1")
        const found = fieldButton(openEditor({ worklog: worklog, issueId: worklog.issueId }), data.field)
        compare(found.Accessible.role, Accessible.Button)
        compare(found.Accessible.name, data.name)
    }

    function test_desktopPickersFillTheFields() {
        prepare()
        const worklog = savedWorklog("DEMO-1")
        const page = openEditor({ worklog: worklog, issueId: worklog.issueId })

        // The calendar opens on the field's date; its answer replaces the date.
        typeInto(page, "startDateText", "05.03.2024")
        page.isTimeLinked = true
        page.edited = false
        answerNextDialog(true, new Date(2024, 2, 7))
        mouseClick(fieldButton(page, "startDateText"))
        compare(textOf(page, "startDateText"), "07.03.2024")
        verify(!page.isTimeLinked)
        verify(page.edited)

        // The time spent dialog starts at the field's value; OK writes its text.
        page.isTimeLinked = true
        typeInto(page, "spentTimeText", "1h 10m")
        mouseClick(fieldButton(page, "spentTimeText"))
        let overlay = openDialogOf("the time spent")
        compare(overlay.datePicker.countDownDuration, 70)
        wheel(overlay.datePicker, "hour").currentIndex = 3
        mouseClick(button(overlay, "OK"))
        tryCompare(overlay, "isOpen", false)
        compare(textOf(page, "spentTimeText"), "3h 10m")
        verify(page.isTimeLinked, "a chosen time spent keeps linked mode")

        // The time dialog starts at the field's time; OK replaces it and ends linking.
        typeInto(page, "startTimeText", "9:40")
        page.isTimeLinked = true
        mouseClick(fieldButton(page, "startTimeText"))
        overlay = openDialogOf("the start time")
        compare(overlay.datePicker.selectedDate.getHours(), 9)
        compare(overlay.datePicker.selectedDate.getMinutes(), 40)
        wheel(overlay.datePicker, "hour").currentIndex = 13
        mouseClick(button(overlay, "OK"))
        tryCompare(overlay, "isOpen", false)
        compare(textOf(page, "startTimeText"), "13:40")
        verify(!page.isTimeLinked)
    }

    // The wheel dialogs and sheets shown over the application.
    function pickers() {
        const found = []
        const collect = item => {
            if (item.datePicker !== undefined)
                found.push(item)
            for (const child of Array.prototype.slice.call(item.children))
                collect(child)
        }
        collect(app.contentItem)
        return found
    }

    // The editor opens without its pickers; the one the user opens is made then and works.
    function test_pickersAreMadeWhenOpened_data() {
        return [
            { tag: "desktop", look: "desktop", open: page => {
                mouseClick(fieldButton(page, "spentTimeText"))
                return openDialogOf("the time spent")
            } },
            { tag: "touch", look: "ios", open: page => openSheet(page, "spentTimeText") }
        ]
    }

    function test_pickersAreMadeWhenOpened(data) {
        prepare()
        useLook(data.look)
        const copy = { id: logic.createTempWorklogId(), issueId: issueId("DEMO-2"), comment: "",
                       started: jiraStarted(2024, 3, 5, 10, 0), timeSpentSeconds: 4200 }
        const page = openEditor({ worklog: copy, issueId: copy.issueId })
        compare(pickers().length, 0, "no picker before one is opened")
        const picker = data.open(page)
        compare(pickers().length, 1, "only the opened picker is made")
        verify(pickers()[0] === picker)
        compare(picker.datePicker.countDownDuration, 70)
    }

    function pressFloatingButton(page, text) {
        const floating = findItem(page, item => item.textItem !== undefined && item.iconItem !== undefined
                                                && item.textItem.text === text)
        verify(floating, text)
        tryCompare(floating, "opacity", 1)
        mouseClick(floating.backgroundItem)
    }

    // The desktop form has no floating buttons, not even hidden ones.
    function test_floatingButtonsOnlyOnTouch_data() {
        return [
            { tag: "desktop", look: "desktop", made: false },
            { tag: "touch", look: "ios", made: true }
        ]
    }

    function test_floatingButtonsOnlyOnTouch(data) {
        prepare()
        useLook(data.look)
        const worklog = savedWorklog("DEMO-1")
        const page = openEditor({ worklog: worklog, issueId: worklog.issueId })
        const floating = findItem(page, item => item.textItem !== undefined && item.iconItem !== undefined)
        compare(floating !== null, data.made)
    }

    function test_startTimerShowsTheList_data() {
        return [
            { tag: "desktop", look: "desktop", press: page => mouseClick(button(page, "Start Timer")) },
            { tag: "touch", look: "ios", press: page => pressFloatingButton(page, "Start Timer for DEMO-1") }
        ]
    }

    function test_startTimerShowsTheList(data) {
        prepare()
        useLook(data.look)
        const worklog = savedWorklog("DEMO-1")
        const page = openEditor({ worklog: worklog, issueId: worklog.issueId })
        data.press(page)
        compare(stack.depth, 1)
        compare(Object.keys(model.runningTimers).length, 1)
        compare(model.worklogsModel[0].issueId, issueId("DEMO-1"))
        verify(model.worklogsModel[0].tracking)
    }

    function test_addWorklogOpensANewEditor_data() {
        return [
            { tag: "desktop", look: "desktop", press: page => mouseClick(button(page, "Add Worklog")) },
            { tag: "touch", look: "android", press: page => pressFloatingButton(page, "Add Worklog for DEMO-1") }
        ]
    }

    function test_addWorklogOpensANewEditor(data) {
        prepare()
        useLook(data.look)
        const worklog = savedWorklog("DEMO-1")
        const page = openEditor({ worklog: worklog, issueId: worklog.issueId })
        data.press(page)
        tryCompare(stack, "depth", 3)
        const added = stack.currentPage
        tryVerify(() => added.worklog !== null)
        verify(added.isNewWorklog)
        compare(added.issueId, worklog.issueId)
        compare(added.title, "Add Worklog")
    }

    // --- inside the application ------------------------------------------------------

    // Escape in a field discards instead of going back; a worklog created from another
    // entry than the worklogs closes the editor.
    function test_insideTheApplication() {
        createMain()
        // Without the first-use hint, which would take Escape while it is open.
        main.settings.setValue("firstWorklogEdit", true)
        main.logic.login(false, emulator.address, "anna", password)
        tryVerify(() => navigation().visible, 15000, "signed in")
        tryVerify(() => main.dataModel.hasIssue(issueId("DEMO-2")), 15000)
        tryVerify(() => main.dataModel.worklogsModel.length === 3, 15000)
        const worklog = main.dataModel.worklogsModel.find(row => row.issueId === issueId("DEMO-2"))
        navigation().currentIndex = 1
        const searchStack = navigation().getNavigationItem(1).navigationStack
        searchStack.push(pageUrl, { worklog: worklog, issueId: worklog.issueId })
        const page = searchStack.currentPage
        tryVerify(() => !searchStack.transitioning)
        const comment = textOf(page, "commentText")
        typeInto(page, "commentText", "from the search")
        keyClick(Qt.Key_Escape)
        compare(navigation().currentIndex, 1)
        compare(searchStack.depth, 2, "Escape in a field discards and stays")
        compare(textOf(page, "commentText"), comment)
        searchStack.pop()
        tryVerify(() => !searchStack.transitioning)

        searchStack.push(pageUrl, { issueId: issueId("DEMO-2") })
        const second = searchStack.currentPage
        tryVerify(() => second.worklog !== null && !searchStack.transitioning)
        typeInto(second, "spentTimeText", "25m")
        keyClick(Qt.Key_Return)
        tryVerify(() => requests("/issue/" + issueId("DEMO-2") + "/worklog", "POST").length === 1, 15000)
        tryCompare(searchStack, "depth", 1)
        tryVerify(() => !main.dataModel.loading, 15000)
    }

    // --- touch form ------------------------------------------------------------------

    function wheel(picker, key) {
        const row = picker.children[0]
        tryVerify(() => row.visible, 5000, "the wheels are built")
        return Array.prototype.slice.call(row.children).find(child => child.tumblerKey === key)
    }

    function openSheet(page, fieldName) {
        mouseClick(field(page, fieldName))
        const sheet = findItem(app.contentItem, item => item.pickerFinished !== undefined && item.visible)
        verify(sheet, "a wheel sheet opens")
        tryVerify(() => sheet.contentItem.y === sheet.height - sheet.modalHeight)
        return sheet
    }

    function test_touchFormSavesFromTheWheels() {
        prepare()
        useLook("ios")
        const copy = { id: logic.createTempWorklogId(), issueId: issueId("DEMO-2"), comment: "",
                       started: jiraStarted(2024, 3, 5, 10, 2), timeSpentSeconds: 3600 }
        const page = openEditor({ worklog: copy, issueId: copy.issueId })
        compare(textOf(page, "startDateText"), "05.03.2024 10:02")
        verify(!field(page, "startTimeText").visible)

        // Time spent on the duration wheels, the start following it.
        let sheet = openSheet(page, "spentTimeText")
        compare(sheet.countDownDuration, 60)
        wheel(sheet.datePicker, "hour").currentIndex = 2
        wheel(sheet.datePicker, "minute").currentIndex = 15
        mouseClick(button(sheet, "Done"))
        compare(textOf(page, "spentTimeText"), "2h 15m")
        compare(textOf(page, "startDateText"), "05.03.2024 08:47")
        tryCompare(sheet, "visible", false)

        // A start wheel turned and cancelled changes nothing.
        sheet = openSheet(page, "startDateText")
        wheel(sheet.datePicker, "hour").currentIndex = 6
        mouseClick(button(sheet, "Cancel"))
        tryCompare(sheet, "visible", false)
        compare(textOf(page, "startDateText"), "05.03.2024 08:47")
        verify(page.isTimeLinked)

        // "Done" keeps the exact minute while the minute wheel stays, and ends linking.
        sheet = openSheet(page, "startDateText")
        wheel(sheet.datePicker, "hour").currentIndex = 7
        mouseClick(button(sheet, "Done"))
        compare(textOf(page, "startDateText"), "05.03.2024 07:47")
        verify(!page.isTimeLinked)
        tryCompare(sheet, "visible", false)

        mouseClick(button(stack.navigationBar, "Save"))
        waitForEvent("worklogCreated")
        const sent = requests("/issue/" + issueId("DEMO-2") + "/worklog", "POST")
        compare(bodyOf(sent[0]).started, "2024-03-05T06:47:00.000+0000")
        compare(bodyOf(sent[0]).timeSpentSeconds, 8100)
    }

    function test_touchMenuDeletesWithoutAsking() {
        prepare()
        useLook("android")
        const worklog = savedWorklog("DEMO-1")
        const page = openEditor({ worklog: worklog, issueId: worklog.issueId })
        tryVerify(() => page.rightBarItem.allItems.length > 0)
        const entry = page.rightBarItem.allItems.find(item => item.title === "Delete This Worklog")
        verify(entry.enabled)
        entry.clicked()
        compare(dialogs.length, 0)
        compare(stack.depth, 1)
        waitForEvent("worklogDeleted")
        compare(requests("/worklog/" + worklog.id, "DELETE").length, 1)
    }
}
