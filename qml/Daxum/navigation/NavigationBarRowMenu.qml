import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Daxum
import "../controls" as Controls

// The overflow menu of a navigation bar row: the hidden items as list rows in a panel
// at the top right of the window. It fades in, and fades out and goes away after a
// click outside, a selection or the back key. While shown it is an entry of the
// window's modal stack, so the back key closes the menu and leaves the page alone.
Item {
    id: menu

    property var model: []

    anchors.fill: parent
    z: 1

    // A menu closed before it was ever drawn has nothing to fade out.
    function close() {
        if (_.closing)
            return
        _.closing = true
        stackEntry.remove()
        if (panel.opacity === 0)
            menu.destroy()
        else
            panel.opacity = 0
    }

    // Rows from the bottom up go to scrolling while the column is taller than 3/4 of the window.
    function calculateHeight(appH, totalH) {
        let height = totalH
        for (let i = column.children.length - 1; i >= 0 && height >= 0.75 * appH; i--)
            height -= column.children[i].height
        return height
    }

    Component.onCompleted: {
        stackEntry.add()
        stackEntry.raise()
    }

    Component.onDestruction: stackEntry.remove()

    // Takes every click beside the panel until the menu starts to go.
    MouseArea {
        anchors.fill: parent
        enabled: !_.closing
        onClicked: menu.close()
    }

    Item {
        id: panel

        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: Math.max(Theme.safeAreaTop, Theme.statusBarHeight) + dp(Theme.navigationBar.defaultBarItemPadding) / 2
        anchors.rightMargin: NativeUtils.safeAreaInsets.right + dp(Theme.navigationBar.defaultBarItemPadding) / 2
        width: flickable.width
        height: flickable.height + 2 * dp(2)
        opacity: 0
        visible: opacity > 0
        enabled: opacity === 1

        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }

        onOpacityChanged: {
            if (opacity === 0 && _.closing)
                menu.destroy()
        }

        Component.onCompleted: opacity = 1

        Rectangle {
            id: panelBackground
            anchors.fill: parent
            radius: dp(2)
            color: Theme.listItem.backgroundColor
            visible: false
        }

        DropShadow {
            anchors.fill: panelBackground
            source: panelBackground
            radius: 8
            verticalOffset: 4
            color: Qt.rgba(0, 0, 0, 0.2)
        }

        Flickable {
            id: flickable
            y: dp(2)
            width: column.width
            height: menu.calculateHeight(menu.height, column.height)
            contentHeight: column.height
            clip: true

            ColumnLayout {
                id: column
                spacing: 0

                Repeater {
                    model: menu.model
                    SimpleRow {
                        readonly property var barItem: modelData.itemRef
                        Layout.minimumWidth: textItem.implicitWidth + 2 * dp(style.indent)
                        Layout.fillWidth: true
                        Layout.preferredHeight: height
                        radius: dp(2)
                        style.showDisclosure: false
                        style.dividerHeight: 0
                        style.spacing: 1
                        textItem.wrapMode: Text.NoWrap
                        textItem.elide: Text.ElideNone
                        visible: barItem.visible
                        text: barItem.title
                        onSelected: {
                            if (typeof barItem.clicked !== "function")
                                return
                            menu.close()
                            barItem.clicked()
                        }
                    }
                }
            }

            AppScrollIndicator {
                z: 1
                flickable: flickable
            }
        }
    }

    Controls.ModalStackEntry {
        id: stackEntry
        control: menu
        app: _.app
    }

    Connections {
        target: _.app
        function onBackButtonPressedGlobally(event) {
            if (event.accepted || !stackEntry.isActive)
                return
            menu.close()
            event.accepted = true
        }
    }

    QtObject {
        id: _

        readonly property var app: typeof getApplication === "function" ? getApplication() : null
        property bool closing: false
    }
}
