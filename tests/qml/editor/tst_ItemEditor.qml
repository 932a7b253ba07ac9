import QtQuick
import QtTest
import Daxum
import DaxumTest

// Registration of editable components, master components shared by the entities of
// a type, delegates made per property, hidden-editor values, and the removal of
// masters that are not kept.
EditorFixture {
    id: testCase
    name: "ItemEditor"

    Component {
        id: carComponent
        Rectangle {
            property alias editable: editable
            property var editor
            property real speed: 5
            property real secret: 1
            property string editableType: "car"
            property bool keep: true
            width: 10
            height: 10
            EditableComponent {
                id: editable
                targetEditor: parent.editor
                editableType: parent.editableType
                keepOneInstanceInMemory: parent.keep
                properties: ({ "speed": { "min": 0, "max": 2000 }, "secret": { "enabled": false } })
            }
        }
    }

    Component {
        id: completedFirstComponent
        Item {
            property alias editor: itemEditor
            property alias car: car
            Rectangle {
                id: car
                property real speed: 5
                EditableComponent {
                    editableType: "car"
                    properties: ({ "speed": {} })
                }
            }
            ItemEditor {
                id: itemEditor
                height: 400
            }
        }
    }

    Component {
        id: mapComponent
        Item {
            property var editor
            property var table: ({ "a": 1 })
            property real speed: 5
            EditableComponent {
                targetEditor: parent.editor
                editableType: "map"
                properties: ({ "table": {}, "speed": {} })
            }
        }
    }

    Component {
        id: kindsComponent
        Item {
            property var editor
            property bool flag: true
            property int count: 3
            property real ratio: 0.5
            property point spot: Qt.point(1, 2)
            property url image: Qt.resolvedUrl("images/red.png")
            property color tint: "red"
            property string title: "t"
            property real custom: 1
            EditableComponent {
                targetEditor: parent.editor
                editableType: "kinds"
                properties: ({ "flag": {}, "count": {}, "ratio": {}, "spot": {}, "image": {}, "tint": {}, "title": {},
                               "custom": { "propertyType": "boolean" } })
            }
        }
    }

    Component {
        id: oddNamesComponent
        Item {
            property var editor
            EditableComponent {
                targetEditor: parent.editor
                editableType: "odd"
                target: ({ "a-b": 1, "size": 2 })
                properties: ({ "a-b": {}, "size": {} })
            }
        }
    }

    // A plain script object with one property of the given name.
    Component {
        id: namedComponent
        Item {
            property var editor
            property string name
            EditableComponent {
                targetEditor: parent.editor
                editableType: "named"
                target: ({ [parent.name]: 1 })
                properties: ({ [parent.name]: {} })
            }
        }
    }

    // A guarded reference: it turns null when the car is deleted.
    property Item goneCar

    function createCar(editor, properties) {
        const values = properties || {}
        values.editor = editor
        return createTemporaryObject(carComponent, testCase, values)
    }

    // An editor with the given cars registered and its delegates built.
    function editorWithCars(count, editorProperties) {
        const editor = createEditor(editorProperties)
        const cars = []
        for (let i = 0; i < count; ++i)
            cars.push(createCar(editor))
        tryCompare(editor, "state", "")
        return { editor: editor, cars: cars }
    }

    function test_componentCompletedBeforeTheEditorRegisters() {
        const scene = createTemporaryObject(completedFirstComponent, testCase)
        spyOn(scene.editor, "loaded").wait()
        compare(scene.editor.getAllEditableTypes(), ["car"])
        const speed = delegateFor(scene.editor, "speed")
        compare(speed.length, 1)
        compare(speed[0].model, 5)
    }

    function test_delegateFollowsTheKindOfTheValue_data() {
        return [
            { tag: "boolean", property: "flag", delegate: "BoolDelegate" },
            { tag: "number", property: "count", delegate: "NumberDelegate" },
            { tag: "double", property: "ratio", delegate: "NumberDelegate" },
            { tag: "point", property: "spot", delegate: "PointDelegate" },
            { tag: "url", property: "image", delegate: "TextureDelegate" },
            { tag: "color", property: "tint", delegate: "ColorDelegate" },
            { tag: "string", property: "title", delegate: "StringDelegate" },
            { tag: "propertyType", property: "custom", delegate: "BoolDelegate" }
        ]
    }

    function test_delegateFollowsTheKindOfTheValue(data) {
        const editor = createEditor()
        createTemporaryObject(kindsComponent, testCase, { editor: editor })
        tryCompare(editor, "state", "")
        const made = delegateFor(editor, data.property)
        compare(made.length, 1)
        verify(String(made[0]).indexOf(data.delegate + "_QML") === 0, String(made[0]))
    }

    function test_namesThatAreNoIdentifiersGetNoDelegate() {
        const editor = createEditor()
        LogMessages.clear()
        createTemporaryObject(oddNamesComponent, testCase, { editor: editor })
        tryCompare(editor, "state", "")
        verify(LogMessages.texts.indexOf("[ItemEditor] ERROR: Property name is not an identifier: a-b") >= 0,
               LogMessages.texts.join("\n"))
        compare(delegateFor(editor, "a-b").length, 0)
        compare(delegateFor(editor, "size").length, 1)
        compare(delegateFor(editor, "size")[0].model, 2)
    }

    // A property name starts with a lower-case letter or "_" and goes on with letters,
    // digits or "_".
    function test_onlyIdentifierNamesGetDelegates_data() {
        return [
            { tag: "lower case", name: "speed", made: true },
            { tag: "underscore first", name: "_speed", made: true },
            { tag: "capitals, digits and underscores after the first", name: "s9P_", made: true },
            { tag: "capital first", name: "Speed", made: false },
            { tag: "digit first", name: "9speed", made: false },
            { tag: "other sign", name: "sp-eed", made: false },
            { tag: "letter outside ASCII", name: "sp\u00e9ed", made: false }
        ]
    }

    function test_onlyIdentifierNamesGetDelegates(data) {
        const editor = createEditor()
        createTemporaryObject(namedComponent, testCase, { editor: editor, name: data.name })
        tryCompare(editor, "state", "")
        compare(delegateFor(editor, data.name).length, data.made ? 1 : 0)
    }

    function test_typesOutsideTheAllowedListAreIgnored() {
        const editor = createEditor({ editableTypes: ["car"] })
        const loading = spyOn(editor, "loading")
        const rocket = createCar(editor, { editableType: "rocket" })
        LogMessages.clear()
        rocket.destroy()
        wait(0)
        compare(loading.count, 0)
        compare(editor.getAllEditableTypes(), [])
        compare(delegates(editor).length, 0)
        compare(LogMessages.texts.filter(text => text.indexOf("ERROR") >= 0), [])
    }

    function test_entitiesOfATypeShareOneDelegatePerProperty() {
        const setup = editorWithCars(2)
        const speed = delegateFor(setup.editor, "speed")
        compare(speed.length, 1)
        compare(setup.editor.getAllEditableTypes(), ["car"])
        speed[0].slider.value = 42
        tryCompare(setup.cars[0], "speed", 42)
        tryCompare(setup.cars[1], "speed", 42)
    }

    function test_removedEntityLeavesTheDelegateToTheOthers() {
        const setup = editorWithCars(2)
        const speed = delegateFor(setup.editor, "speed")[0]
        failOnWarning(/./)
        setup.cars[0].destroy()
        wait(0)
        speed.slider.value = 42
        tryCompare(setup.cars[1], "speed", 42)
        compare(delegateFor(setup.editor, "speed").length, 1)
    }

    function test_entityMadeWhileHiddenTakesTheMasterValuesAndLaterTheBindings() {
        const setup = editorWithCars(1)
        const speed = delegateFor(setup.editor, "speed")[0]
        speed.slider.value = 42
        tryCompare(setup.cars[0], "speed", 42)
        setup.editor.visible = false
        const late = createCar(setup.editor)
        compare(late.speed, 42)
        const loaded = spyOn(setup.editor, "loaded")
        setup.editor.visible = true
        loaded.wait()
        speed.slider.value = 60
        tryCompare(late, "speed", 60)
        compare(setup.cars[0].speed, 60)
    }

    function test_disabledPropertyHasNoDelegateButTakesTheValues() {
        const editor = createEditor()
        const loaded = spyOn(editor, "loaded")
        createCar(editor, { secret: 9 })
        loaded.wait()
        compare(delegateFor(editor, "secret").length, 0)
        editor.visible = false
        const late = createCar(editor)
        compare(late.secret, 9)
    }

    function test_unknownKindIsLoggedAndTheOthersGetDelegates() {
        const editor = createEditor()
        const loaded = spyOn(editor, "loaded")
        LogMessages.clear()
        createTemporaryObject(mapComponent, testCase, { editor: editor })
        loaded.wait()
        verify(LogMessages.texts.indexOf("[ItemEditor] ERROR: No delegate created! Type unknown: map") >= 0,
               LogMessages.texts.join("\n"))
        compare(delegateFor(editor, "table").length, 0)
        compare(delegateFor(editor, "speed").length, 1)
    }

    function test_mastersNotKeptAreRemovedWithTheirDelegates() {
        const editor = createEditor()
        const loaded = spyOn(editor, "loaded")
        const first = createCar(editor, { keep: false })
        const second = createCar(editor, { keep: false })
        loaded.wait()
        first.destroy()
        wait(0)
        compare(delegateFor(editor, "speed").length, 1)
        const order = []
        editor.loading.connect(() => order.push("loading"))
        editor.loaded.connect(() => order.push("loaded"))
        second.destroy()
        loaded.wait()
        compare(order, ["loading", "loaded"])
        wait(0)
        compare(delegateFor(editor, "speed").length, 0)
        compare(editor.getAllEditableTypes(), [])
    }

    // The warning is for a component that has no editor to unregister from; one whose
    // editor went first, as when a game ends, says nothing.
    function test_destructionWarnsOnlyWithoutAnEditor_data() {
        return [
            { tag: "the editor went first", registered: true, warnings: 0 },
            { tag: "never an editor", registered: false, warnings: 1 },
        ]
    }

    function test_destructionWarnsOnlyWithoutAnEditor(data) {
        const editor = createEditor()
        goneCar = createCar(data.registered ? editor : null)
        tryCompare(editor, "state", "")
        LogMessages.clear()
        editor.destroy()
        goneCar.destroy()
        tryVerify(() => goneCar === null)
        compare(LogMessages.texts.filter(text => text.indexOf("EditableComponent Destruction without") >= 0).length,
                data.warnings, LogMessages.texts.join("\n"))
    }

    function test_delegatesAreMadeOnceTheEditorIsShown() {
        const editor = createEditor({ visible: false })
        const car = createCar(editor)
        compare(delegates(editor).length, 0)
        const loading = spyOn(editor, "loading")
        const loaded = spyOn(editor, "loaded")
        editor.visible = true
        compare(loading.count, 1)
        compare(editor.state, "loading")
        loaded.wait()
        compare(editor.state, "")
        const speed = delegateFor(editor, "speed")[0]
        speed.slider.value = 30
        tryCompare(car, "speed", 30)
    }
}
