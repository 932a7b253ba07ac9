import QtQuick
import QtTest
import Daxum
import DaxumTest
import "itemsearch.js" as ItemSearch

// The list delegate bound to an object's list of records: a panel per entry with a
// slider per field, the buttons that copy, remove and move the selected entry, lists
// loaded from outside, and the list written back to the bound object.
EditorFixture {
    id: testCase
    name: "ArrayDelegate"

    readonly property var threeWaves: [{ count: 1, delay: 0.5 }, { count: 2, delay: 1.5 }, { count: 3, delay: 2.5 }]

    Component {
        id: delegateComponent
        ArrayDelegate {
            propName: "waves"
        }
    }

    Component {
        id: targetComponent
        QtObject {
            property var waves
        }
    }

    Component {
        id: spawnerComponent
        Rectangle {
            property var editor
            property var waves: [{ count: 3, delay: 1.5 }, { count: 3, delay: 1.5 }]
            width: 10
            height: 10
            EditableComponent {
                targetEditor: parent.editor
                editableType: "spawner"
                properties: ({ "waves": { "label": "Waves" } })
            }
        }
    }

    // A delegate bound to a new object that holds `waves`.
    function createBound(waves, metaData) {
        const delegate = createDelegate(delegateComponent, { propMetaData: metaData })
        const target = createTemporaryObject(targetComponent, testCase, { waves: waves })
        verify(delegate.addBindingTarget(target))
        return { delegate: delegate, target: target, area: delegate.contentObject.repeater }
    }

    // The element panels in display order, once destroyed ones are gone and the
    // panels are laid out.
    function panelsOf(bound, count) {
        tryCompare(bound.area.children, "length", count)
        tryVerify(() => ItemSearch.findAll(bound.delegate, item => isPolishScheduled(item)).length === 0)
        const panels = []
        for (let i = 0; i < bound.area.children.length; i++)
            panels.push(bound.area.children[i])
        return panels.sort((first, second) => first.waveIndex - second.waveIndex)
    }

    function slidersOf(panel) {
        return ItemSearch.findAll(panel, item => item.stepSize !== undefined && item.from !== undefined)
    }

    function buttonOf(bound, text, rotation) {
        return ItemSearch.find(bound.delegate.contentObject,
                               item => item.text === text && item.clicked !== undefined && item.rotation === rotation)
    }

    function plain(value) {
        return JSON.parse(JSON.stringify(value))
    }

    function test_panelsOfTheList() {
        const bound = createBound([{ count: 3, delay: 1.5 }, { count: 3, delay: 1.5 }])
        const panels = panelsOf(bound, 2)
        for (let i = 0; i < 2; i++) {
            verify(ItemSearch.find(panels[i], item => item.text === "Item " + i), "title of panel " + i)
            compare(panels[i].color, Qt.color("blue"))
            compare(panels[i].y, i * (panels[0].height + 6))
            const sliders = slidersOf(panels[i])
            compare(sliders.length, 2)
            compare(sliders.map(slider => slider.stepSize), [1, 0.1])
            compare(sliders.map(slider => slider.from), [0, 0])
            compare(sliders.map(slider => slider.to), [2000, 2000])
            compare(sliders.map(slider => slider.value), [3, 1.5])
            verify(ItemSearch.find(panels[i], item => item.text === "count: 3"))
            verify(ItemSearch.find(panels[i], item => item.text === "delay: 1.5"))
        }
        verify(ItemSearch.find(bound.delegate, item => item.text === "waves"), "the property name as caption")
        compare(bound.area.height, 2 * (panels[0].height + 6))
        compare(bound.delegate.height, bound.delegate.contentObject.height)
        compare(plain(bound.target.waves), [{ count: 3, delay: 1.5 }, { count: 3, delay: 1.5 }])
    }

    function test_fieldMetaData() {
        const metaData = {
            label: "Enemy waves",
            elementsMetaData: [{ min: 1, max: 10, stepsize: 1, label: "Enemies", color: "yellow" },
                               { min: 0, max: 5, stepsize: 0.05 }]
        }
        const bound = createBound([{ count: 3, delay: 1.5 }], metaData)
        const sliders = slidersOf(panelsOf(bound, 1)[0])
        compare(sliders.map(slider => [slider.from, slider.to, slider.stepSize]), [[1, 10, 1], [0, 5, 0.05]])
        const enemies = ItemSearch.find(bound.delegate, item => item.text === "Enemies: 3")
        verify(enemies)
        compare(enemies.color, Qt.color("yellow"))
        verify(ItemSearch.find(bound.delegate, item => item.text === "delay: 1.50"))
        verify(ItemSearch.find(bound.delegate, item => item.text === "Enemy waves"))
    }

    function test_sliderWritesTheList() {
        const bound = createBound([{ count: 3, delay: 1.5 }, { count: 3, delay: 1.5 }])
        const countSlider = slidersOf(panelsOf(bound, 2)[0])[0]
        countSlider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(plain(bound.target.waves), [{ count: 4, delay: 1.5 }, { count: 3, delay: 1.5 }])
        verify(ItemSearch.find(bound.delegate, item => item.text === "count: 4"))
        // Once the events of the change are handled, the edit stands.
        wait(0)
        compare(plain(bound.target.waves), [{ count: 4, delay: 1.5 }, { count: 3, delay: 1.5 }])
        compare(slidersOf(panelsOf(bound, 2)[0])[0].value, 4)

        const pressed = spyOn(editorBase, "propertyDelegatePressed")
        const released = spyOn(editorBase, "propertyDelegateReleased")
        mousePress(countSlider)
        compare(pressed.count, 1)
        compare(pressed.signalArguments[0][0], "waves")
        compare(released.count, 0)
        mouseRelease(countSlider)
        compare(released.count, 1)
        compare(released.signalArguments[0][0], "waves")
    }

    // The area marks the first value shown; panels take the mark when they are made, so
    // those of the first value have none. A field's default value is its slider's value,
    // and marking a panel puts its fields back to its entry and writes the list.
    function test_defaultValueMembers() {
        const bound = createBound(threeWaves.slice(0, 2))
        const panels = panelsOf(bound, 2)
        compare(bound.area.defaultValueIsSet, true)
        compare(panels.map(panel => panel.defaultValueIsSet), [false, false])
        bound.area.selectedItem = 1
        mouseClick(buttonOf(bound, "+", 0))
        compare(panelsOf(bound, 3)[2].defaultValueIsSet, true)

        const countSlider = slidersOf(panels[0])[0]
        const countRow = countSlider.parent.parent
        compare(countRow.defaultValue, 1)
        countRow.defaultValue = 6
        compare([countRow.value, countSlider.value], [6, 6])
        countSlider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(plain(bound.target.waves)[0], { count: 7, delay: 0.5 })
        panels[0].defaultValueIsSet = true
        compare(countSlider.value, 1)
        compare(plain(panels[0].writeModel), threeWaves[0])
        compare(plain(bound.target.waves), [threeWaves[0], threeWaves[1], threeWaves[1]])
    }

    function test_clickSelects() {
        const bound = createBound(threeWaves)
        const panels = panelsOf(bound, 3)
        mouseClick(panels[1], 5, 5)
        compare(panels.map(panel => String(panel.color)), [String(Qt.color("blue")), String(Qt.color("red")),
                                                           String(Qt.color("blue"))])
        compare(bound.area.selectedItem, -1)
    }

    function test_add_data() {
        return [
            { tag: "copy of the selected entry's record", selected: 1, added: { count: 5, delay: 1.5 } },
            { tag: "copy of the first loaded entry without a selection", selected: -1, added: { count: 1, delay: 0.5 } }
        ]
    }

    function test_add(data) {
        const bound = createBound(threeWaves.slice(0, 2))
        const panels = panelsOf(bound, 2)
        panels[1].changedValue("count", 5)
        bound.area.selectedItem = data.selected
        mouseClick(buttonOf(bound, "+", 0))
        const after = panelsOf(bound, 3)
        verify(ItemSearch.find(after[2], item => item.text === "Item 2"))
        compare(plain(after[2].writeModel), data.added)
        compare(plain(bound.target.waves), [{ count: 1, delay: 0.5 }, { count: 5, delay: 1.5 }, data.added])
    }

    function test_addToAnEmptyListSelectsIt() {
        const bound = createBound([{ count: 1, delay: 0.5 }])
        bound.area.selectedItem = 0
        mouseClick(buttonOf(bound, "-", 0))
        panelsOf(bound, 0)
        compare(plain(bound.target.waves), [])
        mouseClick(buttonOf(bound, "+", 0))
        const panels = panelsOf(bound, 1)
        compare(panels[0].color, Qt.color("red"))
        compare(plain(bound.target.waves), [{ count: 1, delay: 0.5 }])
    }

    function test_remove_data() {
        return [
            { tag: "the first keeps the new first selected", selected: 0, left: [1, 2], selectedAfter: 0 },
            { tag: "the middle selects the one above", selected: 1, left: [0, 2], selectedAfter: 0 },
            { tag: "the last selects the one above", selected: 2, left: [0, 1], selectedAfter: 1 },
            { tag: "nothing without a selection", selected: -1, left: [0, 1, 2], selectedAfter: -1 }
        ]
    }

    function test_remove(data) {
        const bound = createBound(threeWaves)
        panelsOf(bound, 3)
        bound.area.selectedItem = data.selected
        mouseClick(buttonOf(bound, "-", 0))
        const panels = panelsOf(bound, data.left.length)
        compare(plain(bound.target.waves), data.left.map(index => threeWaves[index]))
        for (let i = 0; i < panels.length; i++) {
            compare(panels[i].waveIndex, i)
            compare(plain(panels[i].writeModel), threeWaves[data.left[i]])
            compare(panels[i].color, Qt.color(i === data.selectedAfter ? "red" : "blue"))
            verify(ItemSearch.find(panels[i], item => item.text === "Item " + i))
        }
    }

    function test_move_data() {
        return [
            { tag: "first up", selected: 0, rotation: 90, order: [0, 1, 2], selectedAfter: 0 },
            { tag: "last down", selected: 2, rotation: -90, order: [0, 1, 2], selectedAfter: 2 },
            { tag: "nothing selected, up", selected: -1, rotation: 90, order: [0, 1, 2], selectedAfter: -1 },
            { tag: "nothing selected, down", selected: -1, rotation: -90, order: [0, 1, 2], selectedAfter: -1 },
            { tag: "second up", selected: 1, rotation: 90, order: [1, 0, 2], selectedAfter: 0 },
            { tag: "second down", selected: 1, rotation: -90, order: [0, 2, 1], selectedAfter: 2 }
        ]
    }

    function test_move(data) {
        const bound = createBound(threeWaves)
        const before = panelsOf(bound, 3)
        bound.area.selectedItem = data.selected
        failOnWarning(/./)
        mouseClick(buttonOf(bound, "<", data.rotation))
        compare(plain(bound.target.waves), data.order.map(index => threeWaves[index]))
        const panels = panelsOf(bound, 3)
        for (let i = 0; i < 3; i++) {
            compare(panels[i], before[data.order[i]])
            compare(panels[i].y, i * (panels[0].height + 6))
            compare(panels[i].color, Qt.color(i === data.selectedAfter ? "red" : "blue"))
        }
    }

    function test_loadedList_data() {
        return [
            { tag: "shorter", loaded: [{ count: 7, delay: 0.5 }] },
            { tag: "longer", loaded: [{ count: 7, delay: 0.5 }, { count: 8, delay: 1.5 }, { count: 9, delay: 2.5 }] },
            { tag: "empty", loaded: [] }
        ]
    }

    function test_loadedList(data) {
        const bound = createBound(threeWaves.slice(0, 2))
        const before = panelsOf(bound, 2)
        bound.target.waves = data.loaded
        const panels = panelsOf(bound, data.loaded.length)
        for (let i = 0; i < panels.length; i++) {
            if (i < before.length)
                compare(panels[i], before[i], "panels stay from the start")
            compare(slidersOf(panels[i]).map(slider => slider.value), [data.loaded[i].count, data.loaded[i].delay])
        }
        compare(plain(bound.target.waves), data.loaded)
        compare(plain(bound.delegate.modelWrite), data.loaded)
    }

    function test_sharedByTheEntitiesOfAType() {
        const editor = createEditor()
        const spawners = [createTemporaryObject(spawnerComponent, testCase, { editor: editor }),
                          createTemporaryObject(spawnerComponent, testCase, { editor: editor })]
        tryCompare(editor, "state", "")
        const delegates = delegateFor(editor, "waves")
        compare(delegates.length, 1)
        const bound = { delegate: delegates[0], area: delegates[0].contentObject.repeater }
        verify(ItemSearch.find(bound.delegate, item => item.text === "Waves"))

        // The values reach the delegate through the master's data object, as
        // doubles; a move to a whole number is made as a drag would make it.
        const countSlider = slidersOf(panelsOf(bound, 2)[1])[0]
        countSlider.value = 4
        countSlider.moved()
        const edited = [{ count: 3, delay: 1.5 }, { count: 4, delay: 1.5 }]
        tryVerify(() => JSON.stringify(spawners[0].waves) === JSON.stringify(edited))
        tryVerify(() => JSON.stringify(spawners[1].waves) === JSON.stringify(edited))
        compare(plain(editor.saveComponentToJSON("spawner")), { "spawner": { "waves": edited } })
    }

    function test_loadedItemJson() {
        const editor = createEditor()
        const spawners = [createTemporaryObject(spawnerComponent, testCase, { editor: editor }),
                          createTemporaryObject(spawnerComponent, testCase, { editor: editor })]
        tryCompare(editor, "state", "")
        const delegate = delegateFor(editor, "waves")[0]
        const bound = { delegate: delegate, area: delegate.contentObject.repeater }
        const first = panelsOf(bound, 2)[0]
        const loaded = [{ count: 9, delay: 0.5 }]
        editor.loadAllComponentsFromJSON({ "spawner": { "waves": loaded } })
        compare(panelsOf(bound, 1)[0], first)
        compare(slidersOf(first).map(slider => slider.value), [9, 0.5])
        tryVerify(() => JSON.stringify(spawners[0].waves) === JSON.stringify(loaded))
        tryVerify(() => JSON.stringify(spawners[1].waves) === JSON.stringify(loaded))
    }

    function test_brokenComponents_data() {
        return [
            { tag: "list panel", property: "contentDelegate", message: "[ArrayDelegate] ERROR: loading component failed:" },
            { tag: "element panel", property: "elementDelegate",
              message: "[ArrayContentDelegate] ERROR: loading repeater object failed:" }
        ]
    }

    function test_brokenComponents(data) {
        LogMessages.clear()
        const properties = {}
        properties[data.property] = Qt.createComponent("Missing.qml")
        const delegate = createDelegate(delegateComponent, properties)
        const target = createTemporaryObject(targetComponent, testCase, { waves: threeWaves })
        delegate.addBindingTarget(target)
        verify(LogMessages.texts.some(text => text.startsWith(data.message)), LogMessages.texts.join("\n"))
    }
}
