import QtQuick
import QtTest
import Daxum

// The editor's frame: the title opens the list of editable types, and a type
// button switches the editor to that type and closes the list.
EditorFixture {
    id: testCase
    name: "ContentDelegate"

    function test_typeButtonSwitchesAndClosesTheList() {
        const setup = loadedEditor([{ type: "fire" }, { type: "smoke" }])
        const list = findChild(setup.editor, "itemEditorTypeList")
        verify(!list.visible)
        mouseClick(findChild(setup.editor, "itemEditorHeader_title"))
        verify(list.visible)
        let smoke = null
        tryVerify(() => (smoke = findChild(list, "itemEditorTypeButton_smoke")) !== null)
        verify(findChild(list, "itemEditorTypeButton_fire"))
        mouseClick(smoke)
        compare(setup.editor.currentEditableType, "smoke")
        verify(!list.visible)
    }

    function test_headerButtonsRaiseTheirSignals() {
        const setup = loadedEditor([{ type: "fire" }, { type: "smoke" }])
        const content = setup.editor.contentDelegateObj
        const next = spyOn(content, "headerNext")
        const prev = spyOn(content, "headerPrev")
        mouseClick(findChild(content, "itemEditorHeader_nextButton"))
        mouseClick(findChild(content, "itemEditorHeader_prevButton"))
        compare(next.count, 1)
        compare(prev.count, 1)
    }
}
