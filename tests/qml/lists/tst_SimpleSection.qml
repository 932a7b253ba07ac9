import QtQuick
import QtTest
import Daxum
import "../fixture"

// Section headers: title from the section value, clicks report that value, dividers
// and collapsing.
AppTestCase {
    id: testCase
    name: "SimpleSection"

    Component {
        id: listComponent
        AppListView {
            width: 300
            height: 400
            section.property: "cat"
            section.delegate: SimpleSection {
                title: section === "" ? "" : "Title of " + section
                style.enabled: true
                onSelected: section => testCase.selections.push(section)
            }
            delegate: Rectangle {
                width: 300
                height: 40
            }
        }
    }

    Component {
        id: sectionComponent
        SimpleSection {}
    }

    Component {
        id: hiddenParent
        Column {
            width: 300
            visible: false
            SimpleSection { title: "inside" }
        }
    }

    property var selections: []

    function init() {
        selections = []
    }

    function sectionItems(list) {
        return Array.from(list.contentItem.children).filter(child => child.title !== undefined)
    }

    function test_clickReportsSectionValue() {
        const list = createTemporaryObject(listComponent, testCase)
        list.model = list.prepareArraySections([{ cat: "fruit" }, { cat: "" }])
        waitForRendering(list)
        const sections = sectionItems(list)
        const fruit = sections.find(item => item.title === "Title of fruit")
        mouseClick(fruit)
        compare(selections, ["fruit"])
        const empty = sections.find(item => item.title === "")
        verify(!empty.textItem.visible)
        compare(empty.height, dp(empty.style.totalHeight))
    }

    function test_dividers() {
        const section = createTemporaryObject(sectionComponent, testCase, { title: "x" })
        section.style.showDividers = false
        const background = section.children[0]
        const divider = section.children[2]
        verify(!divider.visible)
        compare(background.height, section.height + px(section.style.dividerHeight))
        section.style.showDividers = true
        verify(divider.visible)
    }

    function test_notClickableByDefault() {
        const section = createTemporaryObject(sectionComponent, testCase, { title: "x" })
        verify(!section.enabled)
        section.style.compactStyle = true
        compare(section.height, dp(Theme.listSectionCompact.totalHeight))
    }

    function test_heightWhenHidden() {
        const section = createTemporaryObject(sectionComponent, testCase, { title: "x", visible: false })
        compare(section.height, 0)
        const column = createTemporaryObject(hiddenParent, testCase)
        verify(column.children[0].height > 0)
    }
}
