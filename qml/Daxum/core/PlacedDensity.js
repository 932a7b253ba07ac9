// The density units that fit an item where it is placed. Inside a game scene they are
// the scene's, which make up for the scene's scale; beside the scenes (on the window)
// they are the window root item's own, without any scene's scale. Read in a binding,
// the answer follows the item's parents and the scene's scale.
.pragma library

// The object whose dp() and sp() fit `item`: its nearest enclosing scene, else the
// root item of `application` (the result of getApplication(): a game window's
// `gameWindow`, else the application window itself); null without either.
function of(item, application) {
    for (let ancestor = item; ancestor; ancestor = ancestor.parent) {
        if (typeof ancestor.xScaleForScene === "number" && typeof ancestor.dp === "function")
            return ancestor
    }
    if (!application)
        return null
    return application.gameWindow || application
}
