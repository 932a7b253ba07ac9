import QtQuick
import QtTest
import Daxum

// The list of levels: its height against its parent's, the entries and the picked level.
TestCase {
    id: testCase
    name: "LevelSelectionList"
    when: windowShown
    width: 300
    height: 300
    visible: true

    readonly property var threeLevels: [
        { levelId: 1, levelName: "Meadow" },
        { levelId: 2, levelName: "Canyon" },
        { levelId: 3, levelName: "Summit" }
    ]

    Component {
        id: listComponent
        Item {
            property alias list: list
            property alias selections: selections
            width: 300
            height: 300

            LevelSelectionList {
                id: list
            }
            SignalSpy { id: selections; target: list; signalName: "levelSelected" }
        }
    }

    // listWidth: the list's width, left at its default when undefined.
    function createList(levels, parentHeight, listWidth) {
        const fixture = createTemporaryObject(listComponent, testCase, { height: parentHeight })
        if (listWidth !== undefined)
            fixture.list.width = listWidth
        fixture.list.levelMetaDataArray = levels
        waitForItemPolished(fixture.list.levelColumn)
        return fixture
    }

    // The entries of the column, without its repeater.
    function entries(list) {
        const column = list.levelColumn
        const items = []
        for (let i = 0; i < column.children.length; ++i) {
            if (column.children[i].text !== undefined)
                items.push(column.children[i])
        }
        return items
    }

    // contentWidth "widest": that of the widest entry's text, the list's width left at its default.
    function test_height_data() {
        return [
            { tag: "empty", levels: [], parentHeight: 300, listWidth: 200, height: 0, contentHeight: 0, contentWidth: 0 },
            { tag: "undefined", levels: undefined, parentHeight: 300, listWidth: 200, height: 0, contentHeight: 0,
              contentWidth: 0 },
            { tag: "three in a higher parent", levels: threeLevels, parentHeight: 300, listWidth: 200, height: 64,
              contentHeight: 64, contentWidth: 200 },
            { tag: "three in a lower parent", levels: threeLevels, parentHeight: 50, listWidth: 200, height: 50,
              contentHeight: 64, contentWidth: 200 },
            { tag: "three, width left open, in a higher parent", levels: threeLevels, parentHeight: 300, height: 64,
              contentHeight: 64, contentWidth: "widest" },
            { tag: "three, width left open, in a lower parent", levels: threeLevels, parentHeight: 50, height: 50,
              contentHeight: 64, contentWidth: "widest" },
            { tag: "none, width left open", levels: [], parentHeight: 300, height: 0, contentHeight: 0, contentWidth: 0 }
        ]
    }

    function test_height(data) {
        const fixture = createList(data.levels, data.parentHeight, data.listWidth)
        const items = entries(fixture.list)
        compare(items.length, data.levels ? data.levels.length : 0)
        const widest = Math.max(0, ...items.map(item => item.implicitWidth))
        verify(items.length === 0 || widest > 0)
        compare(fixture.list.height, data.height)
        compare(fixture.list.contentHeight, data.contentHeight)
        compare(fixture.list.contentWidth, data.contentWidth === "widest" ? widest : data.contentWidth)
        compare(fixture.list.width, data.listWidth !== undefined ? data.listWidth : fixture.list.contentWidth)
        for (const item of items)
            compare(item.width, fixture.list.width)
    }

    function test_entriesInArrayOrderPickTheirLevel() {
        const fixture = createList(threeLevels, 300, 200)
        const items = entries(fixture.list)
        compare(items.map(item => item.text), ["Meadow", "Canyon", "Summit"])
        compare(items[1].width, 200)
        compare(items[1].height, 20)
        compare(items[1].y, 22)

        mouseClick(items[1])
        compare(fixture.selections.count, 1)
        compare(fixture.selections.signalArguments[0][0].levelId, 2)
        compare(fixture.selections.signalArguments[0][0].levelName, "Canyon")
    }

    function test_newArrayReplacesTheEntries() {
        const fixture = createList(threeLevels, 300, 200)
        fixture.list.levelMetaDataArray = [{ levelId: 9, levelName: "Cave" }]
        waitForItemPolished(fixture.list.levelColumn)
        compare(entries(fixture.list).map(item => item.text), ["Cave"])
        compare(fixture.list.height, 20)
    }
}
