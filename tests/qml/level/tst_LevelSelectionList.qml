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
                width: 200
            }
            SignalSpy { id: selections; target: list; signalName: "levelSelected" }
        }
    }

    function createList(levels, parentHeight) {
        const fixture = createTemporaryObject(listComponent, testCase, { height: parentHeight })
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

    function test_height_data() {
        return [
            { tag: "empty", levels: [], parentHeight: 300, height: 0, contentHeight: 0, contentWidth: 0 },
            { tag: "undefined", levels: undefined, parentHeight: 300, height: 0, contentHeight: 0, contentWidth: 0 },
            { tag: "three in a higher parent", levels: threeLevels, parentHeight: 300, height: 64, contentHeight: 64,
              contentWidth: 200 },
            { tag: "three in a lower parent", levels: threeLevels, parentHeight: 50, height: 50, contentHeight: 64,
              contentWidth: 200 }
        ]
    }

    function test_height(data) {
        const fixture = createList(data.levels, data.parentHeight)
        compare(fixture.list.height, data.height)
        compare(fixture.list.contentHeight, data.contentHeight)
        compare(fixture.list.contentWidth, data.contentWidth)
        compare(entries(fixture.list).length, data.levels ? data.levels.length : 0)
    }

    function test_entriesInArrayOrderPickTheirLevel() {
        const fixture = createList(threeLevels, 300)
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
        const fixture = createList(threeLevels, 300)
        fixture.list.levelMetaDataArray = [{ levelId: 9, levelName: "Cave" }]
        waitForItemPolished(fixture.list.levelColumn)
        compare(entries(fixture.list).map(item => item.text), ["Cave"])
        compare(fixture.list.height, 20)
    }
}
