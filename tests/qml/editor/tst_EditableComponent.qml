import QtQuick
import QtTest
import Daxum
import DaxumTest

// The flat property map of a component without an editor: groups flattened, urls
// relative to the declaring file, colours and points as text, and the map applied
// back with wrong kinds and bad points handled.
TestCase {
    id: testCase
    name: "EditableComponent"
    when: windowShown

    Component {
        id: boundsComponent
        Rectangle {
            property alias editable: editable
            width: 40
            height: 30
            visible: false
            EditableComponent {
                id: editable
                editableType: "box"
                properties: ({ "Bounds": { "width": {}, "height": {} }, "visible": {} })
            }
        }
    }

    Component {
        id: kindsComponent
        Item {
            property alias editable: editable
            property url image: Qt.resolvedUrl("images/red.png")
            property url outside: "file:///elsewhere/b.png"
            property color opaque: "#ff8000"
            property color translucent: "#80ff0000"
            property point spot: Qt.point(3.5, -2)
            property string caption: "a\"b"
            property int count: 3
            property bool flag: true
            EditableComponent {
                id: editable
                editableType: "kinds"
                properties: ({ "image": {}, "outside": {}, "opaque": {}, "translucent": {}, "spot": {},
                               "caption": {}, "count": {}, "flag": {} })
            }
        }
    }

    function test_groupsAreFlattenedInKeyOrder() {
        const box = createTemporaryObject(boundsComponent, testCase)
        compare(box.editable.toJSON(), '{"height":30,"visible":false,"width":40}')
        compare(box.editable.toJSONMap(), { "height": 30, "visible": false, "width": 40 })
    }

    function test_valueForms() {
        const item = createTemporaryObject(kindsComponent, testCase)
        const map = item.editable.toJSONMap()
        compare(map.image, "images/red.png")
        compare(map.outside, "file:///elsewhere/b.png")
        compare(map.opaque, "#ff8000")
        compare(map.translucent, "#80ff0000")
        compare(map.spot, "3.5,-2")
        compare(map.caption, "a\"b")
        compare(map.count, 3)
        compare(map.flag, true)
    }

    function test_mapAppliedBack() {
        const item = createTemporaryObject(kindsComponent, testCase)
        item.editable.loadFromJSONMap({ "image": "images/green.png", "opaque": "#00ff00", "spot": "1,2",
                                        "count": 7, "flag": false, "unknownProperty": 1 })
        compare(String(item.image), String(Qt.resolvedUrl("images/green.png")))
        verify(Qt.colorEqual(item.opaque, "#00ff00"))
        compare(item.spot, Qt.point(1, 2))
        compare(item.count, 7)
        compare(item.flag, false)
    }

    function test_badPointTextsLoadAsOrigin_data() {
        return [
            { tag: "no comma", text: "12" },
            { tag: "two commas", text: "1,2,3" },
            { tag: "not a number", text: "x,2" },
            { tag: "empty", text: "" }
        ]
    }

    function test_badPointTextsLoadAsOrigin(data) {
        const item = createTemporaryObject(kindsComponent, testCase)
        item.editable.loadFromJSONMap({ "spot": data.text })
        compare(item.spot, Qt.point(0, 0))
    }

    function test_wrongKindsAreSkippedAndLogged() {
        const item = createTemporaryObject(kindsComponent, testCase)
        LogMessages.clear()
        item.editable.loadFromJSONMap({ "count": "many", "flag": "yes", "caption": 5, "opaque": true })
        compare(item.count, 3)
        compare(item.flag, true)
        compare(item.caption, "a\"b")
        verify(Qt.colorEqual(item.opaque, "#ff8000"))
        const log = LogMessages.texts.join("\n")
        verify(log.indexOf("[ItemEditor] ERROR: Value of the wrong kind skipped for property count") >= 0, log)
        verify(log.indexOf("property opaque") >= 0, log)
    }
}
