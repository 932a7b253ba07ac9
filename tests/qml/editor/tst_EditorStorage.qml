import QtQuick
import QtTest
import "../../../qml/DaxumGames/editor/EditorStorage.js" as Storage

// The registry of one editor: renaming a type with its masters and delegates, and
// the group pages wrapping at both ends.
TestCase {
    id: testCase
    name: "EditorStorage"

    Component {
        id: masterComponent
        QtObject {
            property string editableType
            property string defaultGroup
        }
    }

    Component {
        id: pageComponent
        QtObject {
            property string groupName
        }
    }

    function master(type, group) {
        return createTemporaryObject(masterComponent, testCase, { editableType: type, defaultGroup: group })
    }

    function page(name) {
        return createTemporaryObject(pageComponent, testCase, { groupName: name })
    }

    function cleanup() {
        for (const type in Storage.ComponentStoreMap)
            delete Storage.ComponentStoreMap[type]
        for (const type in Storage.guiElementMap)
            delete Storage.guiElementMap[type]
        Storage.groupComponentStoreMap.splice(0)
    }

    function test_renamingATypeKeepsItsOtherGroups() {
        const own = Storage.addComponent(master("a", "a"))
        const other = Storage.addComponent(master("a", "b"))
        Storage.addGUIElementOfType("slider", "a", "a", "speed")
        Storage.renameAllComponentsAndGUIElements("a", "c")
        compare(Storage.getComponentsFromTypeAsMap("c")["c"], own)
        compare(Storage.getComponentsFromTypeAsMap("c")["b"], other)
        compare(own.defaultGroup, "c")
        compare(own.editableType, "c")
        compare(other.defaultGroup, "b")
        compare(other.editableType, "c")
        compare(Object.keys(Storage.getComponentsFromTypeAsMap("a")), [])
        compare(Storage.hasGUIElementOfType("c", "c", "speed"), "slider")
        compare(Storage.getAllGUIElementsOfType("a"), undefined)
    }

    function test_renamingAnUnknownTypeChangesNothing() {
        const own = Storage.addComponent(master("a", "a"))
        Storage.renameAllComponents("x", "c")
        compare(Storage.getComponentsFromTypeAsMap("a")["a"], own)
        compare(Storage.getComponentsFromTypeAsMap("c"), undefined)
    }

    function test_guiElementPlaceIsNotTakenTwice() {
        Storage.addGUIElementOfType("first", "t", "g", "p")
        Storage.addGUIElementOfType("second", "t", "g", "p")
        compare(Storage.hasGUIElementOfType("t", "g", "p"), "first")
        Storage.removeGUIElementOfType("other", "t", "g", "p")
        compare(Storage.hasGUIElementOfType("t", "g", "p"), false)
    }

    function test_elementCountIsTheNumberOfMastersOfTheType() {
        const own = Storage.addComponent(master("a", "a"))
        Storage.addComponent(master("a", "b"))
        compare(Storage.elementCount(own), 2)
        Storage.removeComponent(own)
        compare(Storage.elementCount(own), 0)
    }

    function test_groupPagesWrap_data() {
        return [
            { tag: "next of the last", step: "next", from: "C", to: "A" },
            { tag: "next of the first", step: "next", from: "A", to: "B" },
            { tag: "previous of the first", step: "prev", from: "A", to: "C" },
            { tag: "previous of the last", step: "prev", from: "C", to: "B" },
            { tag: "next of a missing page", step: "next", from: "X", to: "A" },
            { tag: "previous of a missing page", step: "prev", from: "X", to: "A" }
        ]
    }

    function test_groupPagesWrap(data) {
        for (const name of ["A", "B", "C"])
            Storage.addGroupComponent(page(name))
        const found = data.step === "next" ? Storage.getNextGroupComponent(data.from)
                                           : Storage.getPrevGroupComponent(data.from)
        compare(found.groupName, data.to)
    }

    function test_noPagesGiveNothing() {
        compare(Storage.getNextGroupComponent("A"), undefined)
        compare(Storage.getPrevGroupComponent("A"), undefined)
    }
}
