import QtQuick

// A control's entry in the application window's modal stack. The control is added
// once, removes only its own entry (controls may close in any order, and one that is
// destroyed while shown leaves nothing behind) and is raised above every other
// top-level item of the window.
QtObject {
    id: entry

    property Item control: null
    property var app: null
    readonly property bool isActive: !!app && app.modalStack.length > 0
                                     && app.modalStack[app.modalStack.length - 1] === control

    function add() {
        if (!app || app.modalStack.indexOf(control) >= 0)
            return
        app.modalStack.push(control)
        app.modalStackChanged()
    }

    function remove() {
        if (!app || app._appIsDestructing)
            return
        const index = app.modalStack.indexOf(control)
        if (index < 0)
            return
        app.modalStack.splice(index, 1)
        app.modalStackChanged()
    }

    // The highest z among the window's top-level items, at least 1, plus one; a
    // control that already has the highest value keeps it.
    function raise() {
        let highest = 1
        const siblings = app ? app.contentItem.children : []
        for (let i = 0; i < siblings.length; i++)
            highest = Math.max(highest, siblings[i].z)
        if (control.z !== highest)
            control.z = highest + 1
    }
}
