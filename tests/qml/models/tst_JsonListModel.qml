import QtQuick
import QtTest
import Daxum 4.0

TestCase {
    id: testCase
    name: "JsonListModel"
    width: 200
    height: 400
    when: windowShown

    JsonListModel {
        id: jsonModel
        keyField: "id"
        fields: ["id", "title"]
    }

    ListView {
        id: listView
        anchors.fill: parent
        model: jsonModel
        delegate: Text {
            required property string id
            required property string title
            width: ListView.view.width
            height: 20
            text: title
        }
    }

    function delegatesByKey() {
        var found = {}
        for (var i = 0; i < listView.count; ++i) {
            var item = listView.itemAtIndex(i)
            found[item.id] = item
        }
        return found
    }

    function test_newSourceKeepsDelegatesOfSurvivingKeys() {
        jsonModel.source = [{ id: "a", title: "A" }, { id: "b", title: "B" }, { id: "c", title: "C" }]
        waitForRendering(listView)
        var before = delegatesByKey()

        jsonModel.source = [{ id: "c", title: "C2" }, { id: "a", title: "A" }, { id: "d", title: "D" }]
        waitForRendering(listView)
        var after = delegatesByKey()

        compare(jsonModel.count, 3)
        compare(listView.count, 3)
        verify(after["a"] === before["a"], "the delegate of a survives")
        verify(after["c"] === before["c"], "the delegate of c survives")
        compare(listView.itemAtIndex(0).text, "C2")
        compare(jsonModel.get(0).title, "C2")
        compare(jsonModel.get(2).id, "d")
        compare(jsonModel.source.length, 3)
        compare(jsonModel.get(3), undefined)
    }

    function test_objectsOfRowsKeepTheirNestedValues() {
        jsonModel.source = [{ id: 7, title: "seven", fields: { summary: "S", list: [1, 2] } }]
        compare(jsonModel.get(0).fields.summary, "S")
        compare(jsonModel.get(0).fields.list[1], 2)
        compare(jsonModel.get(0).id, 7)
    }
}
