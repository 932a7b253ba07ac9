import QtQuick

// A game object: an item with a type, an optional variation and a unique id that
// registers itself with the game's entity manager (named entityManager in the
// game's root file) when it is complete, so that the manager can find, filter,
// remove, pool and store it.
Item {
    id: entity

    property string entityId: ""
    property string entityType: "UNDEFINED_ENTITY_TYPE"
    property string variationType: ""
    property bool collidersActive: visible
    property bool preventFromRemovalFromEntityManager: false
    property var toStoreProperties: []
    property bool poolingEnabled: false
    property bool _entityManagerDestroyed: false

    signal entityCreated()
    signal entityDestroyed()
    signal movedToPool()
    signal usedFromPool()

    objectName: entityId
    transformOrigin: Item.TopLeft

    // The first direct child with that objectName; grandchildren are not searched.
    function getComponent(objectName) {
        for (let i = 0; i < children.length; i++) {
            if (children[i].objectName === objectName)
                return children[i]
        }
        return undefined
    }

    function isOfType(type) {
        return type === entityType || type === variationType
    }

    function removeEntity() {
        entityManager.removeEntityById(entityId)
    }

    Component.onCompleted: {
        if (entityType === "UNDEFINED_ENTITY_TYPE")
            console.debug("WARNING: EntityBase: you did not set an entityType for the entity", entity, "with entityId",
                          entityId, "- to be able to distinguish your entities set the entityType!")
        entityManager.addEntityIfNotRegistered(entity)
        entityCreated()
    }

    Component.onDestruction: {
        entityDestroyed()
        if (!_entityManagerDestroyed && typeof entityManager !== "undefined" && entityManager)
            entityManager.removeEntityIfDefinedInQmlFiles(entityId, entity)
    }

    // A manager declared after the scene is destroyed before the entities in it.
    Connections {
        target: typeof entityManager !== "undefined" ? entityManager : null
        ignoreUnknownSignals: true
        function onEntityManagerDestroyed() {
            entity._entityManagerDestroyed = true
        }
    }
}
