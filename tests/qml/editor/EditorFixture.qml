import QtQuick
import QtTest
import Daxum
import "../fixture/warnings.js" as Warnings

// The base of the item editor tests: the window's style and utilities as a game
// window offers them, an editor factory and helpers that find its delegates.
TestCase {
    id: fixture
    when: windowShown
    width: 400
    height: 500
    visible: true

    property QtObject settings: QtObject {
        property var style: gameStyle
    }
    property Utils utils: Utils {}

    GameStyle {
        id: gameStyle
    }

    // A stand-in for the editor that delegates made outside an editor report to.
    ItemEditorBase {
        id: editorBase
        property var itemEditorStyle: gameStyle.itemEditorStyle
        signal propertyDelegatePressed(string propertyName)
        signal propertyDelegateReleased(string propertyName)
    }

    // The parent of delegates made outside an editor.
    Column {
        id: delegateArea
        property var currentItemEditor: editorBase
        width: 300
    }

    property alias delegateArea: delegateArea
    property alias editorBase: editorBase

    Component {
        id: editorComponent
        ItemEditor {
            height: 480
        }
    }

    // An entity with one editable component; its type, group, declarations and
    // metadata are given at creation.
    Component {
        id: entityComponent
        Rectangle {
            property var editor
            property string type: "fire"
            property string group: ""
            property var declarations: ({ "size": { "max": 2000 } })
            property var metaData
            property bool prevent: false
            property real size: 5
            property real speed: 1
            width: 10
            height: 10
            EditableComponent {
                targetEditor: parent.editor
                editableType: parent.type
                defaultGroup: parent.group !== "" ? parent.group : parent.type
                editableComponentMetaData: parent.metaData ? parent.metaData : ({ "displayname": parent.type })
                preventStorage: parent.prevent
                properties: parent.declarations
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    // Binding loops and script errors fail every test.
    function init() {
        failOnWarning(Warnings.unexpected)
    }

    function createEditor(properties) {
        return createTemporaryObject(editorComponent, fixture, properties || {})
    }

    function createDelegate(component, properties) {
        return createTemporaryObject(component, delegateArea, properties || {})
    }

    function createEntity(editor, properties) {
        const values = properties || {}
        values.editor = editor
        return createTemporaryObject(entityComponent, fixture, values)
    }

    // An editor with the entities made from the given properties, once loaded (a
    // slow run may load them in more than one tick).
    function loadedEditor(entities) {
        const editor = createEditor()
        const made = entities.map(each => createEntity(editor, each))
        tryCompare(editor, "state", "")
        return { editor: editor, entities: made }
    }

    function spyOn(target, signalName) {
        return createTemporaryObject(spyComponent, fixture, { target: target, signalName: signalName })
    }

    // The property delegates of the editor, on every page.
    function delegates(editor) {
        const found = []
        const walk = function (item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.propName !== undefined && child.addBindingTarget !== undefined)
                    found.push(child)
                else
                    walk(child)
            }
        }
        walk(editor)
        return found
    }

    function delegateFor(editor, propName) {
        return delegates(editor).filter(each => each.propName === propName)
    }

    function pages(editor) {
        const found = []
        const walk = function (item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "groupFlickable")
                    found.push(child)
                else
                    walk(child)
            }
        }
        walk(editor)
        return found
    }
}
