import QtQuick
import QtTest
import Daxum
import "../fixture"

// The form row: label width rule, click mode and its background source.
AppTestCase {
    id: testCase
    name: "TextFieldRow"

    Component {
        id: rowComponent
        TextFieldRow {
            width: 400
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    function test_labelWidth_data() {
        return [
            { tag: "short label takes a fifth", label: "A", wide: false },
            { tag: "long label widens", label: "A label that is clearly wider than a fifth", wide: true }
        ]
    }

    function test_labelWidth(data) {
        const row = createTemporaryObject(rowComponent, testCase, { label: data.label })
        if (data.wide) {
            compare(row.labelWidth, row.textItem.contentWidth)
            verify(row.labelWidth > row.width * 0.2)
        } else {
            compare(row.labelWidth, row.width * 0.2)
        }
        compare(row.textItem.width, row.labelWidth)
        verify(row.textFieldItem.x >= row.textItem.x + row.labelWidth)
    }

    function test_clickEnabledReportsClicksAndTakesNoInput() {
        const row = createTemporaryObject(rowComponent, testCase, { label: "Date", clickEnabled: true })
        clickSpy.target = row
        mouseClick(row.textFieldItem)
        compare(clickSpy.count, 1)
        typeText("x")
        compare(row.value, "")
    }

    function test_backgroundFollowsThemeNotStyle() {
        const row = createTemporaryObject(rowComponent, testCase)
        row.style.backgroundColor = "red"
        compare(row.color, Theme.listItem.backgroundColor)
        const original = Theme.listItem.backgroundColor
        Theme.listItem.backgroundColor = "blue"
        compare(row.color, Qt.color("blue"))
        Theme.listItem.backgroundColor = original
    }
}
