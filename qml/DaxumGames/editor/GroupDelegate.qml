import QtQuick

// A page of the item editor: a vertically flickable column of property delegates.
Item {
    id: page
    objectName: "groupFlickable"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    property alias contentArea: column
    property string groupName
    property int elementCount: 0
    property bool external: false
    property var currentItemEditor: parent ? parent.currentItemEditor : undefined

    function isAnyElementVisible() {
        for (let i = 0; i < column.children.length; ++i) {
            if (column.children[i].visible)
                return true
        }
        return false
    }

    Flickable {
        objectName: "groupFlickable_flickable"
        width: page.width
        height: Math.min(column.height, page.height)
        contentHeight: column.height
        clip: true
        interactive: column.height > page.height
        flickableDirection: Flickable.VerticalFlick

        Column {
            id: column
            objectName: "groupFlickable_column"
            property var currentItemEditor: page.currentItemEditor
            x: 5
            width: page.width - 10
            spacing: 6
        }
    }
}
