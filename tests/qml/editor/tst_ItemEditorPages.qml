import QtQuick
import QtTest
import Daxum

// Group pages: header buttons by page count, stepping over pages without visible
// delegates, searching a page, switching the editable type and the header's title.
EditorFixture {
    id: testCase
    name: "ItemEditorPages"

    // Pages A (fire), B (smoke only) and C (fire), in that order.
    function threePages() {
        return loadedEditor([
            { type: "fire", group: "fireA", declarations: { "A": { "size": {} } } },
            { type: "smoke", declarations: { "B": { "size": {} } } },
            { type: "fire", group: "fireC", declarations: { "C": { "speed": {} } } }
        ])
    }

    function test_headerButtonsShowFromTheSecondPage() {
        const setup = loadedEditor([{ type: "fire" }])
        const content = setup.editor.contentDelegateObj
        compare(pages(setup.editor).length, 1)
        verify(!content.prevButtonVisible)
        verify(!content.nextButtonVisible)
        const loaded = spyOn(setup.editor, "loaded")
        createEntity(setup.editor, { type: "smoke" })
        loaded.wait()
        verify(content.prevButtonVisible)
        verify(content.nextButtonVisible)
    }

    function test_nextStopsOnAnEmptyPagePreviousPassesIt() {
        const setup = threePages()
        const editor = setup.editor
        compare(editor.currentGroup, "A")
        editor.contentDelegateObj.headerNext()
        compare(editor.currentGroup, "B")
        editor.contentDelegateObj.headerNext()
        compare(editor.currentGroup, "C")
        editor.contentDelegateObj.headerPrev()
        compare(editor.currentGroup, "A")
        compare(pages(editor).filter(page => page.visible).map(page => page.groupName), ["A"])
    }

    function test_searchForAMissingPageCyclesOnce() {
        const setup = threePages()
        setup.editor.searchAndDisplayHeaderGroup("nowhere")
        compare(setup.editor.currentGroup, "A")
        setup.editor.searchAndDisplayHeaderGroup("C")
        compare(setup.editor.currentGroup, "C")
    }

    function test_searchWhileLoadingRunsAfterTheTick() {
        const setup = threePages()
        const loaded = spyOn(setup.editor, "loaded")
        createEntity(setup.editor, { type: "water" })
        compare(setup.editor.state, "loading")
        setup.editor.searchAndDisplayHeaderGroup("C")
        compare(setup.editor.currentGroup, "A")
        loaded.wait()
        compare(setup.editor.currentGroup, "C")
    }

    function test_switchingTheTypeShowsItsDelegatesAndSkipsAnEmptyPage() {
        const setup = threePages()
        const editor = setup.editor
        const fireSize = pages(editor).filter(page => page.groupName === "A")[0].contentArea.children[0]
        const smokeSize = pages(editor).filter(page => page.groupName === "B")[0].contentArea.children[0]
        verify(fireSize.visible)
        editor.currentEditableType = "smoke"
        compare(editor.currentGroup, "B")
        verify(!fireSize.visible)
        verify(smokeSize.visible)
    }

    function test_headerShowsTheExplicitDisplayName_data() {
        return [
            { tag: "explicit first", first: { "displayname": "Flames" }, second: undefined },
            { tag: "explicit second", first: undefined, second: { "displayname": "Flames" } }
        ]
    }

    function test_headerShowsTheExplicitDisplayName(data) {
        const setup = loadedEditor([{ type: "fire", metaData: data.first }, { type: "fire", metaData: data.second }])
        compare(setup.editor.currentMetaData.displayname, "Flames")
        compare(findChild(setup.editor, "itemEditorHeader_type").text, "Flames")
    }

    function test_externalPageKeepsTheHeaderButtons() {
        const setup = loadedEditor([{ type: "fire" }])
        const made = setup.editor.addItemsToExternalGroupPanel("Menu", Qt.resolvedUrl("ExternalContent.qml"))
        verify(made)
        verify(setup.editor.contentDelegateObj.nextButtonVisible)
        setup.editor.contentDelegateObj.headerNext()
        compare(setup.editor.currentGroup, "Menu")
        verify(made.visible)
    }
}
