import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Daxum

// The debug menu bar of the game window in desktop development builds: quit, the
// simulated device resolutions, full screen and maximised.
MenuBar {
    id: menuBar

    required property ApplicationWindow window
    required property AppItem rootItem
    property alias resolutionMenu: resolutionMenu

    Menu {
        id: fileMenu
        title: "File"

        Action {
            text: "Quit"
            shortcut: menuBar.rootItem.shutdownAppWithEscapeKeyEnabled ? "Esc" : ""
            onTriggered: Qt.quit()
        }

        Component.onCompleted: {
            if (System.platform === System.Mac)
                menuBar.removeMenu(fileMenu)
        }
    }

    Menu {
        id: resolutionMenu
        title: "Resolution"
        // As wide as its longest entry, with rows as low as a desktop menu's, so that every
        // entry shows whole and all of them fit in a window of the default size.
        width: {
            let widest = implicitWidth
            for (let index = 0; index < count; ++index)
                widest = Math.max(widest, itemAt(index).implicitWidth)
            return widest
        }
        delegate: MenuItem {
            padding: 4
            rightPadding: 12
            implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        }

        // Each row's action goes to the top, so the menu lists the rows bottom-up.
        Instantiator {
            model: menuBar.rootItem.resolutionMenuItems
            delegate: menuBar.rootItem.resolutionMenuItemComponent
            onObjectAdded: (index, object) => resolutionMenu.insertAction(0, object)
            onObjectRemoved: (index, object) => resolutionMenu.removeAction(object)
        }

        Action {
            id: fullscreenAction
            text: "Fullscreen"
            checkable: true
            checked: menuBar.window.visibility === Window.FullScreen
            shortcut: menuBar.rootItem.resolutionChangingWithKeysEnabled ? "Ctrl+F" : ""
            onTriggered: menuBar.rootItem.fullscreen = checked
        }

        Action {
            text: "Maximize"
            checkable: true
            checked: menuBar.window.visibility === Window.Maximized
            enabled: !fullscreenAction.checked
            shortcut: menuBar.rootItem.resolutionChangingWithKeysEnabled ? "Ctrl+M" : ""
            onTriggered: menuBar.rootItem.maximized = checked
        }
    }
}
