.pragma library

// A level record whose JSON text is large enough to be read off the GUI thread: `count`
// boxes keyed "box_<count>" down to "box_1" (so that sorted keys would load them in
// another order), at x = count down to 1, each with a long note.
function record(count, levelMetaData) {
    var entityData = {}
    for (var i = count; i >= 1; --i) {
        entityData["box_" + i] = {"entityId": "box_" + i, "entityType": "box", "x": i, "y": 5, "rotation": 0,
                                  "health": 1, "note": "n".repeat(1000)}
    }
    return {"levelMetaData": levelMetaData, "entityData": entityData, "editableComponentData": {}, "customData": {}}
}

// The x of the boxes in the order the record lists them.
function documentOrder(count) {
    var xs = []
    for (var i = count; i >= 1; --i)
        xs.push(i)
    return xs
}

// The x of the manager's boxes in the order they were created.
function creationOrder(manager) {
    return manager.getEntityArrayByType("box").map(function (box) { return box.x })
}
