import QtQuick
import "entitymanager.js" as Manager

// Owns a game's entities: creates them inside its container from entity files,
// components or a type alone, gives each a unique id, keeps removed ones in per-type
// pools for reuse, finds, filters and removes them, and writes them as entity JSON.
// The state lives in the script, one copy per manager.
QtObject {
    id: manager

    property var entityContainer
    property bool poolingEnabled: false
    property var dynamicCreationEntityList
    property bool initialized: false
    property bool _completed: false

    signal entityManagerDestroyed()

    function createEntityFromUrl(entityUrl) {
        return Manager.createEntityFromUrlWithProperties(entityUrl, {})
    }

    function createEntityFromUrlWithProperties(entityUrl, properties) {
        return Manager.createEntityFromUrlWithProperties(entityUrl, properties)
    }

    function createEntityFromComponent(component) {
        return Manager.createEntityFromComponentWithProperties(component, {})
    }

    function createEntityFromComponentWithProperties(component, properties) {
        return Manager.createEntityFromComponentWithProperties(component, properties)
    }

    function createEntityFromEntityTypeAndVariationType(properties) {
        return Manager.createEntityFromEntityTypeAndVariationType(properties)
    }

    function createPooledEntitiesFromUrl(url, amount) {
        Manager.createPooledEntities(properties => Manager.createEntityFromUrlWithProperties(url, properties), amount)
    }

    function createPooledEntitiesFromComponent(component, amount) {
        Manager.createPooledEntities(
                    properties => Manager.createEntityFromComponentWithProperties(component, properties), amount)
    }

    function getEntityById(entityId) { return Manager.getEntityById(entityId) }
    function getLastAddedEntity() { return Manager.getLastAddedEntity() }
    function getEntityArrayByType(entityType) { return Manager.getEntityArrayByType(entityType) }
    function getPooledEntityArrayByType(entityType) { return Manager.getPooledEntityArrayByType(entityType) }
    function removeEntityById(entityId) { Manager.removeEntityById(entityId) }
    function removeLastAddedEntity() { Manager.removeLastAddedEntity() }
    function removeEntitiesByFilter(toRemoveEntityTypes) { Manager.removeEntitiesByFilter(toRemoveEntityTypes) }
    function removeAllEntities() { Manager.removeAllEntities() }
    function removeAllPooledEntities() { Manager.removeAllPooledEntities() }

    function storeEntitiesAsJson(toStoreEntityTypes) {
        return Manager.storeEntitiesAsJson(toStoreEntityTypes, [])
    }

    function storeEntitiesAsJsonWithProperties(toStoreEntityTypes, toStorePropertiesForAllEntities) {
        return Manager.storeEntitiesAsJson(toStoreEntityTypes, toStorePropertiesForAllEntities)
    }

    function addEntityIfNotRegistered(entity) { Manager.addEntityIfNotRegistered(entity) }
    function removeEntityIfDefinedInQmlFiles(entityId, entity) { Manager.removeEntityIfDefinedInQmlFiles(entityId, entity) }

    // Entity files are read synchronously; the script has no access to Component.
    function _createComponent(url) {
        return Qt.createComponent(url, Component.PreferSynchronous)
    }

    function _isReady(component) {
        return component.status === Component.Ready
    }

    onEntityContainerChanged: Manager.entityContainerChanged()
    onPoolingEnabledChanged: {
        if (!poolingEnabled)
            removeAllPooledEntities()
    }

    Component.onCompleted: Manager.completed()

    Component.onDestruction: {
        console.debug("EntityManager: onDestruction: removing all dynamically created entities now...")
        entityManagerDestroyed()
    }
}
