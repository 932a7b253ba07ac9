import QtQuick

// A vertically flicking column of rows, 2 pixels apart, made from `delegate` for each
// entry of `model` (every row is created at once), with an optional item after the
// last row.
Item {
    id: listView

    property alias model: repeater.model
    property alias delegate: repeater.delegate
    property alias bottomDelegate: bottomLoader.sourceComponent
    property alias clip: flickable.clip
    readonly property alias backgroundRect: backgroundRect
    property alias backgroundRectVisible: backgroundRect.visible
    readonly property alias flickable: flickable
    readonly property alias column: column

    Rectangle {
        id: backgroundRect

        anchors.fill: parent
        z: -1
        color: "darkgrey"
        opacity: 0.4
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        flickableDirection: Flickable.VerticalFlick
        contentWidth: column.width
        contentHeight: column.height

        // One column; the horizontal list turns it into one row.
        Grid {
            id: column

            x: (flickable.width - width) / 2
            columns: 1
            spacing: 2

            Repeater {
                id: repeater
            }

            Loader {
                id: bottomLoader

                width: column.width
            }
        }
    }
}
