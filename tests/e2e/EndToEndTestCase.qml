import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../qml/wexa"

// Base of the end-to-end tests: the application's own window at a desktop size,
// driven by mouse and keyboard like a user does, checked against the records of the
// Jira emulator, with screenshots of its screens left in the build tree.
MainTestCase {
    id: endToEnd

    // The whole window, wide enough for the split views.
    function startApp() {
        createMain()
        main.width = 1200
        main.height = 900
        tryCompare(main, "useSplitView", true)
        return main
    }

    // The first item below `root` (depth first) for which `test` holds.
    function findItem(root, test) {
        const children = root.children || []
        for (let index = 0; index < children.length; ++index) {
            const child = children[index]
            if (test(child))
                return child
            const found = findItem(child, test)
            if (found)
                return found
        }
        return null
    }

    // A click as a pointer makes it: it moves onto the item first.
    function click(item) {
        verify(item)
        mouseMove(item)
        mouseClick(item)
    }

    // Waits for the shown item of that name.
    function itemNamed(name, root) {
        return waitForItem(item => item.objectName === name, "shown: " + name, root)
    }

    // Whether the item can be seen: not transparent, its centre in the window (and
    // not, say, on a page still sliding in).
    function onScreen(item) {
        for (let ancestor = item; ancestor; ancestor = ancestor.parent) {
            if (ancestor.opacity === 0)
                return false
        }
        const centre = item.mapToItem(main.contentItem, item.width / 2, item.height / 2)
        return centre.x >= 0 && centre.y >= 0 && centre.x < main.contentItem.width && centre.y < main.contentItem.height
    }

    // Waits for a shown item in the window that passes the test and returns it.
    function waitForItem(test, what, root) {
        let item = null
        tryVerify(() => (item = findItem(root || main.contentItem, candidate => candidate.visible && test(candidate)
                                                                  && onScreen(candidate))) !== null,
                  15000, what)
        return item
    }

    // A click on the navigation drawer's entry.
    function openEntry(index) {
        click(waitForItem(item => !!item.entry && item.entry.index === index, "drawer entry " + index))
        tryCompare(navigation(), "currentIndex", index)
    }

    // Waits for a first-use hint, then closes it and those that follow.
    function closeOpeningHints() {
        waitForItem(item => item.isOpen === true && item.positiveActionLabel !== undefined, "a first-use hint")
        closeHints()
    }

    // Closes the first-use hints as a user does, with their only button.
    function closeHints() {
        let hint = null
        while ((hint = findItem(main.contentItem, item => item.isOpen === true && item.positiveActionLabel !== undefined))) {
            const label = hint.positiveActionLabel
            tryCompare(hint, "opacity", 1)
            click(waitForItem(item => item.text === label && item.selfWidth !== undefined, "the hint's button"))
            tryVerify(() => !hint.isOpen && hint.opacity === 0, 5000, "the hint closes")
        }
    }

    function worklogList() {
        return itemNamed("worklogList")
    }

    // The shown row of the worklog list for which `test` holds.
    function worklogRow(test, what) {
        return waitForItem(item => item.tracking !== undefined && item.toolbarShown !== undefined && test(item),
                           what, worklogList())
    }

    // Hovers the row until its toolbar is shown; returns the toolbar.
    function hoverRow(row) {
        const toolbar = findItem(row, item => item.objectName === "toolbar")
        // The pointer follows a row that still moves after the list changed.
        tryVerify(() => {
            mouseMove(row, row.width / 3, row.height / 2)
            return toolbar.opacity === 1
        }, 5000, "the row's toolbar is shown")
        return toolbar
    }

    // Hovers the row and clicks a button of its toolbar; confirmations are answered.
    function clickRowAction(row, buttonName) {
        const toolbar = hoverRow(row)
        const button = findItem(toolbar, item => item.objectName === buttonName && item.visible)
        mouseMove(button)
        verify(toolbar.visible, "the toolbar stays while the pointer moves onto it")
        mouseClick(button)
    }

    // Selects all of the field's text and types the new one.
    function retype(field, text) {
        click(field)
        tryVerify(() => field.activeFocus, 5000, "the field has the focus")
        field.selectAll()
        typeText(text)
    }

    // Jira's present worklogs of an issue among the seeded ones and those the
    // application lists, read with the application's credentials.
    function jiraWorklogs(issueKey) {
        const signedCall = emulator.control("GET", "requests").filter(entry => !!entry.headers.Authorization).pop()
        const api = (mode === "cloud" ? "/ex/jira/" + main.dataModel.jiraCloudId : "") + "/rest/api/2/worklog/list"
        const ids = seeded.worklogs.concat(main.dataModel.worklogsModel.map(row => String(row.id)))
        const listed = emulator.call("POST", api, { ids: ids.filter(id => /^\d+$/.test(id)) }, false,
                                     { Authorization: signedCall.headers.Authorization })
        compare(listed.status, 200, listed.text)
        return JSON.parse(listed.text).filter(worklog => worklog.issueId === issueId(issueKey))
    }

    // Saves a screenshot of the window under test-artifacts/ in the build tree.
    function saveScreenshot(name) {
        waitForRendering(main.contentItem)
        const path = TestPaths.artifact("wexa-" + mode + "-" + name + ".png")
        grabImage(main.contentItem).save(path)
        console.info("screenshot:", path)
    }
}
