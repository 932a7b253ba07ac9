import QtQuick
import QtQuick.Controls
import Daxum

// The development menu bar of desktop builds: quit, simulated device resolutions,
// the theme platform and the online simulation. Items are checkable only while their
// menu shows: a checkable item loads its check-mark image, and that would pull the
// image plug-ins into every start of a desktop build.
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

        onAboutToShow: menuBar.makeResolutionRows()

        // Each row's action goes to the top, so the menu lists the rows bottom-up.
        // Nothing of the menu shows in the window's first frame, so its rows are made
        // after it (or before, when the menu or a stored row is wanted sooner).
        Instantiator {
            id: resolutionRows
            active: false
            model: menuBar.rootItem.resolutionMenuItems
            delegate: menuBar.rootItem.resolutionMenuItemComponent
            onObjectAdded: (index, object) => {
                object.checkable = Qt.binding(() => resolutionMenu.visible)
                resolutionMenu.insertAction(0, object)
            }
            onObjectRemoved: (index, object) => resolutionMenu.removeAction(object)
        }
    }

    // Only the user's choice selects a platform: the check marks follow the Theme's
    // flags, and a platform set in code is left as it is.
    Menu {
        id: themeMenu
        title: "Theme: " + (Theme.isIos ? "iOS" : (Theme.isAndroid ? "Android" : "Desktop"))

        ThemePlatformAction {
            text: "iOS"
            shortcut: "Ctrl+i"
            checkable: themeMenu.visible
            current: Theme.isIos
            onChosen: menuBar.selectPlatform("ios")
        }
        ThemePlatformAction {
            text: "Android"
            shortcut: "Ctrl+a"
            checkable: themeMenu.visible
            current: Theme.isAndroid
            onChosen: menuBar.selectPlatform("android")
        }
        ThemePlatformAction {
            text: "Desktop"
            shortcut: "Ctrl+d"
            checkable: themeMenu.visible
            current: Theme.isDesktop
            onChosen: {
                const desktop = System.desktopPlatform
                menuBar.selectPlatform(desktop ? Qt.platform.os : "windows")
            }
        }
    }

    Menu {
        id: featuresMenu
        title: "Features"

        Action {
            id: onlineAction
            text: "Simulate isOnline"
            checkable: featuresMenu.visible
            Component.onCompleted: checked = menuBar.rootItem.simulateIsOnline
            onToggled: menuBar.rootItem.simulateIsOnline = onlineAction.checked
        }
    }

    Connections {
        target: resolutionRows.active ? null : menuBar.window

        // Emitted by the render thread; the handler runs on this one, and leaves the
        // rows to the next turn so that what waits for the frame goes first.
        function onFrameSwapped() {
            Qt.callLater(menuBar.makeResolutionRows)
        }
    }

    function makeResolutionRows() {
        resolutionRows.active = true
    }

    function selectPlatform(platform) {
        Theme.platform = platform
        rootItem.storeDebugWindowGeometry({ platform: platform })
    }
}
