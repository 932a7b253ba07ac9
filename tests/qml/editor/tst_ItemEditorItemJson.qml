import QtQuick
import QtTest
import Daxum
import DaxumTest

// The editor's item JSON: one member per master group, files written and read back
// under plain names only, a full disk keeping the file saved before, and bad files
// loading nothing and logged short.
EditorFixture {
    id: testCase
    name: "ItemEditorItemJson"

    readonly property string folder: TestPaths.artifact("itemeditor/x").replace(/x$/, "")

    function test_oneMemberPerGroupAndTheLaterMasterWins() {
        const setup = loadedEditor([{ type: "fire", group: "shared", size: 1 },
                                    { type: "smoke", group: "shared", size: 2 },
                                    { type: "water", size: 3 }])
        compare(setup.editor.saveAllComponentsToJSON(), { "shared": { "size": 2 }, "water": { "size": 3 } })
        compare(setup.editor.saveComponentToJSON("fire"), { "shared": { "size": 1 } })
    }

    function test_preventStorageIsLeftOutButLoaded() {
        const setup = loadedEditor([{ type: "fire", size: 1 }, { type: "hidden", prevent: true, size: 2 }])
        compare(setup.editor.saveAllComponentsToJSON(), { "fire": { "size": 1 } })
        setup.editor.loadAllComponentsFromJSON({ "fire": { "size": 11 }, "hidden": { "size": 12 } })
        setup.editor.visible = false
        const late = createEntity(setup.editor, { type: "hidden" })
        compare(late.size, 12)
    }

    function test_savedItemLoadsBack() {
        const setup = loadedEditor([{ type: "fire", size: 7 }])
        verify(setup.editor.saveItem(folder, "fire", ""))
        setup.entities[0].size = 1
        setup.editor.visible = false
        setup.editor.loadItem(folder, "fire")
        compare(setup.entities[0].size, 7)
        compare(FileUtils.readFile(folder + "fire.json"), '{"fire":{"size":7}}')
    }

    // The shown editor loads values into the entities of every type, not only of the
    // type whose page it shows; showing the other page later writes nothing older back.
    function test_loadedValuesReachEveryTypeWhicheverPageIsShown() {
        const setup = loadedEditor([{ type: "fire", size: 1 }, { type: "water", size: 2 }, { type: "water", size: 2 }])
        compare(setup.editor.currentEditableType, "fire")
        const waterSize = delegateFor(setup.editor, "size").find(each => !each.visible)
        setup.editor.loadAllComponentsFromJSON({ "fire": { "size": 11 }, "water": { "size": 12 } })
        compare(setup.entities.map(entity => entity.size), [11, 12, 12])
        // The hidden page's slider takes the loaded value too.
        tryCompare(waterSize.slider, "value", 12)
        setup.editor.currentEditableType = "water"
        verify(waterSize.visible)
        tryCompare(findChild(waterSize, "delegateCaption"), "text", "size: 12")
        compare(setup.entities.map(entity => entity.size), [11, 12, 12])
    }

    // Values loaded as soon as the editor announces its delegates stay: the delegates'
    // own first writes, still waiting then, do not put the values from before back.
    function test_valuesLoadedOnLoadedStay() {
        const editor = createEditor()
        let loads = 0
        editor.loaded.connect(function () {
            if (loads++ === 0)
                editor.loadAllComponentsFromJSON({ "fire": { "size": 11 } })
        })
        const entity = createEntity(editor, { type: "fire", size: 1 })
        tryVerify(() => loads > 0)
        compare(entity.size, 11)
        // Queued behind the delegates' deferred calls and behind those they queue.
        let settled = false
        Qt.callLater(() => Qt.callLater(() => Qt.callLater(() => settled = true)))
        tryVerify(() => settled)
        compare(entity.size, 11)
        compare(delegateFor(editor, "size")[0].slider.value, 11)
    }

    function test_saveAsNameRenamesTheType() {
        const setup = loadedEditor([{ type: "fire", size: 4 }])
        verify(setup.editor.saveItem(folder, "fire", "blaze"))
        compare(setup.editor.currentEditableType, "blaze")
        compare(FileUtils.readFile(folder + "blaze.json"), '{"blaze":{"size":4}}')
    }

    function test_unsafeNamesWriteNothing_data() {
        return [
            { tag: "folder", name: "sub/fire" },
            { tag: "backslash", name: "sub\\fire" },
            { tag: "parent", name: ".." },
            { tag: "control character", name: "fi\nre" },
            { tag: "empty", name: "" }
        ]
    }

    function test_unsafeNamesWriteNothing(data) {
        const setup = loadedEditor([{ type: "fire", size: 4 }])
        FileUtils.removeFile(folder + "fire.json")
        LogMessages.clear()
        verify(!setup.editor.saveAllComponentsToJSONFile(folder, data.name))
        verify(!setup.editor.saveItem(folder, "fire", data.name === "" ? "\t" : data.name))
        setup.editor.loadAllComponentsFromJSONFile(folder, data.name)
        compare(LogMessages.texts.filter(text => text.indexOf("[ItemEditor] ERROR:") === 0).length, 3)
        verify(!FileUtils.existsFile(folder + "fire.json"))
        compare(setup.editor.currentEditableType, "fire")
    }

    // A save that the disk takes only in part reports false and leaves the file saved before.
    function test_aFullDiskKeepsTheSavedFile_data() {
        return [
            { tag: "all components", save: editor => editor.saveAllComponentsToJSONFile(folder, "fire") },
            { tag: "one type", save: editor => editor.saveItem(folder, "fire", "") }
        ]
    }

    function test_aFullDiskKeepsTheSavedFile(data) {
        const setup = loadedEditor([{ type: "fire", size: 7 }])
        verify(FileUtils.writeFile(folder + "fire.json", '{"fire":{}}'))
        ignoreWarning(/^\[WARNING\] File open for .*fire\.json did not work\.$/)
        // Room for 12 of the 19 bytes.
        FileSizeLimiter.limit(12)
        let saved
        try {
            saved = data.save(setup.editor)
        } finally {
            FileSizeLimiter.lift()
        }
        verify(!saved)
        compare(FileUtils.readFile(folder + "fire.json"), '{"fire":{}}')
        verify(data.save(setup.editor), "there is room again")
        compare(FileUtils.readFile(folder + "fire.json"), '{"fire":{"size":7}}')
    }

    function test_missingOrBrokenFilesLoadNothing_data() {
        return [
            { tag: "missing", text: null },
            { tag: "broken", text: "{\"fire\": {\"size\": " },
            { tag: "broken and large", text: "{\"fire\": {\"note\": \"" + "x".repeat(5 * 1024 * 1024) }
        ]
    }

    function test_missingOrBrokenFilesLoadNothing(data) {
        const setup = loadedEditor([{ type: "fire", size: 4 }])
        FileUtils.removeFile(folder + "broken.json")
        if (data.text !== null) {
            FileUtils.writeFile(folder + "broken.json", data.text)
            ignoreWarning(/^Daxum \[ERROR\]: Could not parse JSON document:/)
        }
        setup.editor.visible = false
        LogMessages.clear()
        setup.editor.loadAllComponentsFromJSONFile(folder, "broken")
        compare(setup.entities[0].size, 4)
        verify(LogMessages.texts.some(text => text.indexOf("ERROR") >= 0), LogMessages.texts.join("\n"))
        // A broken file is logged short, however large it is.
        verify(LogMessages.texts.every(text => text.length < 400), "a log line of "
               + Math.max(...LogMessages.texts.map(text => text.length)) + " characters")
    }
}
