// The state and operations of one entity manager. Imported without .pragma library,
// so every manager instance has its own copy; `manager` is the importing manager.

// The registered entities in registration order, and the same by id.
var entities = []
var entitiesMap = new Map()
// Entity type -> pooled entities of that type, in the order they were pooled.
var pooledEntities = new Map()
// Records {component, entityType} and {component, variationType}, appended when a
// creation learns a component's type or variation; the last match counts.
var componentToEntityTypeArray = []
var componentToVariationTypeArray = []
// Entity type -> {entityTypeComponent, variationTypeComponents: Map variation -> component}.
var entityTypeAndVariationTypeToComponentMap = new Map()
// Entity file URL -> entity type, for poolable creations only.
var urlToEntityTypeMap = new Map()
// Entity file URL -> its ready component: one component per file, so that its type
// is learned once and the records do not grow with every creation.
var urlToComponentMap = new Map()

var idTakenWarning = "WARNING: EntityManager: an entity wants to be created which id is already assigned to another entity - following entityId:"

function containerIsValid() {
    var container = manager.entityContainer
    return !!container && !!container.parent
}

// A pooled entity may have been destroyed with its container; such an entry is dead.
function exists(entity) {
    return !!entity && typeof entity.isOfType === "function"
}

function isComponent(entry) {
    return !!entry && typeof entry === "object" && typeof entry.createObject === "function"
}

// A URL text, or a url value, whose text starts with a scheme.
function isUrl(entry) {
    return typeof entry === "string" || (!!entry && typeof entry === "object" && /^[a-z][a-z0-9+.-]*:/i.test(String(entry)))
}

// Entity documents are read only from local files and the resources, never fetched.
function isLocalUrl(urlText) {
    return /^(file|qrc):/.test(urlText)
}

function completed() {
    manager._completed = true
    if (containerIsValid())
        initialize()
}

function entityContainerChanged() {
    if (!manager._completed)
        return
    if (manager.initialized)
        console.debug("WARNING: EntityManager: changing the entityContainer is not advised, because once you remove the entityContainer the entities contained in there (also the pooled ones!) are removed because their parent is removed")
    else if (!containerIsValid())
        console.debug("ERROR: EntityManager: no entityContainer specified in onEntityContainerChanged, so no pre-creation from dynamicCreationEntityList is possible!")
    else
        initialize()
}

function initialize() {
    var list = manager.dynamicCreationEntityList
    for (var i = 0; list && i < list.length; i++) {
        var entry = list[i]
        if (isComponent(entry))
            manager.createPooledEntitiesFromComponent(entry, 1)
        else if (isUrl(entry))
            manager.createPooledEntitiesFromUrl(String(entry), 1)
        else
            console.debug("ERROR: EntityManager: unknown type of dynamicCreationEntityList entry with index", i,
                          ", type is:", typeof entry)
    }
    manager.initialized = true
}

// All are created before any is removed, so the pool then holds at least `amount`.
function createPooledEntities(create, amount) {
    var ids = []
    for (var i = 0; i < amount; i++)
        ids.push(create({ visible: false }))
    for (var j = 0; j < ids.length; j++) {
        if (ids[j] !== undefined)
            removeEntityById(ids[j])
    }
}

function createEntityFromUrlWithProperties(entityUrl, properties) {
    var urlText = String(entityUrl)
    if (urlToEntityTypeMap.has(urlText))
        properties.entityType = urlToEntityTypeMap.get(urlText)
    if (findPooledEntity(properties))
        return createEntityFromComponentWithProperties({ url: urlText }, properties)
    if (!isLocalUrl(urlText)) {
        console.debug("ERROR: failed to create sprite from url:", urlText, ", component.status:", "not loaded",
                      ", errorString:", "only absolute file and qrc URLs are loaded")
        return undefined
    }
    var component = urlToComponentMap.get(urlText)
    if (!component) {
        component = manager._createComponent(urlText)
        if (!manager._isReady(component)) {
            console.debug("ERROR: failed to create sprite from url:", urlText, ", component.status:", component.status,
                          ", errorString:", component.errorString())
            return undefined
        }
        urlToComponentMap.set(urlText, component)
    }
    return createEntityFromComponentWithProperties(component, properties)
}

function findPooledEntity(properties) {
    if (!properties.entityType || !manager.poolingEnabled || !pooledEntities.has(properties.entityType))
        return undefined
    var type = properties.variationType ? properties.variationType : properties.entityType
    var pool = pooledEntities.get(properties.entityType)
    for (var i = 0; i < pool.length; i++) {
        if (exists(pool[i]) && pool[i].isOfType(type))
            return pool[i]
    }
    return undefined
}

function lastRecordValue(records, component, key) {
    for (var i = records.length - 1; i >= 0; i--) {
        if (records[i].component === component)
            return records[i][key]
    }
    return undefined
}

// A taken id gets "_" appended until it is free; only a game's own id is worth a warning.
function uniqueId(entityId, warnIfTaken) {
    while (entitiesMap.has(entityId)) {
        if (warnIfTaken)
            console.debug(idTakenWarning, entityId)
        entityId += "_"
    }
    return entityId
}

// The number is the count of registered entities, not a running counter, so after
// removals it can meet an id still in use.
function generateId(source) {
    var count = entities.length
    var id = source.variationType ? source.entityType + "_" + source.variationType + "_" + count
                                  : source.entityType + "_" + count
    return uniqueId(id, false)
}

function register(entity, entityId) {
    entity.entityId = entityId
    entitiesMap.set(entityId, entity)
    entities.push(entity)
}

function createEntityFromComponentWithProperties(component, properties) {
    properties = properties || {}
    if (!containerIsValid()) {
        console.debug("ERROR: EntityManger: no valid enitityContainer defined, cannot create this entity! either the entityContainer is not a QML item and has no parent, or it was not set at all - entityContainer:",
                      manager.entityContainer, ", to create component:", component, ", with properties:",
                      JSON.stringify(properties))
        return undefined
    }
    var explicitId = ""
    if (properties.entityId) {
        explicitId = uniqueId(properties.entityId, true)
        properties.entityId = explicitId
    }
    if (!properties.entityType) {
        var recordedType = lastRecordValue(componentToEntityTypeArray, component, "entityType")
        if (recordedType !== undefined)
            properties.entityType = recordedType
    }
    if (!properties.variationType) {
        var recordedVariation = lastRecordValue(componentToVariationTypeArray, component, "variationType")
        if (recordedVariation !== undefined)
            properties.variationType = recordedVariation
    }
    var typeKnown = !!properties.entityType
    var variationKnown = !!properties.variationType

    var pooled = findPooledEntity(properties)
    if (pooled)
        return reuse(pooled, explicitId, properties)
    if (!isComponent(component))
        return undefined

    var entity = component.createObject(manager.entityContainer, properties)
    if (!entity)
        return undefined
    learnComponent(component, entity, typeKnown, variationKnown)
    return entity.entityId
}

function reuse(entity, explicitId, properties) {
    var pool = pooledEntities.get(properties.entityType)
    pool.splice(pool.indexOf(entity), 1)
    register(entity, explicitId || generateId(properties))
    for (var key in properties) {
        if (entity[key] !== properties[key])
            entity[key] = properties[key]
    }
    entity.usedFromPool()
    entity.visible = true
    entity.entityCreated()
    return entity.entityId
}

function learnComponent(component, entity, typeKnown, variationKnown) {
    var variationLearned = !variationKnown && !!entity.variationType
    if (!typeKnown)
        componentToEntityTypeArray.push({ component: component, entityType: entity.entityType })
    if (variationLearned)
        componentToVariationTypeArray.push({ component: component, variationType: entity.variationType })
    if (!typeKnown && variationLearned) {
        var entry = entityTypeAndVariationTypeToComponentMap.get(entity.entityType) || {}
        if (!entry.variationTypeComponents)
            entry.variationTypeComponents = new Map()
        entry.variationTypeComponents.set(entity.variationType, component)
        entityTypeAndVariationTypeToComponentMap.set(entity.entityType, entry)
    } else if (!typeKnown) {
        entityTypeAndVariationTypeToComponentMap.set(entity.entityType, { entityTypeComponent: component })
    }
    if (manager.poolingEnabled && entity.poolingEnabled)
        urlToEntityTypeMap.set(String(component.url), entity.entityType)
}

function createEntityFromEntityTypeAndVariationType(properties) {
    var type = properties.entityType
    if (!type) {
        console.debug("ERROR: EntityManager: no entityType value is contained in the properties of createEntityWithProperties() - you need to define an entityType so it is known which entity should be created")
        return undefined
    }
    var entry = entityTypeAndVariationTypeToComponentMap.get(type)
    if (!entry) {
        console.debug("ERROR: EntityManager: no entry found for entityType", type,
                      ", even though a variationType was given - not created this entity before by adding it to EntityManager::dynamicCreationEntityList?")
        return undefined
    }
    var variation = properties.variationType
    var component = entry.entityTypeComponent
    if (typeof variation === "string" && entry.variationTypeComponents) {
        var variations = entry.variationTypeComponents
        component = variations.has(variation) ? variations.get(variation) : variations.values().next().value
    }
    if (!component) {
        var message = ["ERROR: an entity of type", type]
        if (variation)
            message.push("and variationType", variation)
        message.push("wants to be created, but it has never been created with createEntityFromUrl() or createEntityFromComponent() before! make sure to call one of these functions before!")
        console.debug(message.join(" "))
        return undefined
    }
    return createEntityFromComponentWithProperties(component, properties)
}

function addEntityIfNotRegistered(entity) {
    if (entitiesMap.has(entity.entityId))
        return
    register(entity, entity.entityId || generateId(entity))
}

// Only this very object is unregistered: a newer entity may hold the id by now.
function removeEntityIfDefinedInQmlFiles(entityId, entity) {
    if (entitiesMap.get(entityId) !== entity)
        return
    var index = entities.indexOf(entity)
    if (index < 0) {
        console.debug("WARNING: EntityManager: static entity to remove could not be found with id:", entityId)
        return
    }
    entities.splice(index, 1)
    entitiesMap.delete(entityId)
}

function getEntityById(entityId) {
    return entitiesMap.get(entityId)
}

function getLastAddedEntity() {
    return entities[entities.length - 1]
}

function getEntityArrayByType(entityType) {
    return entities.filter(function (entity) { return entity.isOfType(entityType) })
}

function getPooledEntityArrayByType(entityType) {
    return (pooledEntities.get(entityType) || []).filter(exists)
}

function removeEntityById(entityId) {
    var entity = entitiesMap.get(entityId)
    var index = entity ? entities.indexOf(entity) : -1
    if (index < 0) {
        console.debug("WARNING: EntityManager: entity to remove could not be found with id:", entityId)
        return
    }
    if (entity.preventFromRemovalFromEntityManager)
        return
    entities.splice(index, 1)
    entitiesMap.delete(entityId)
    if (manager.poolingEnabled && entity.poolingEnabled) {
        entity.entityDestroyed()
        entity.visible = false
        entity.movedToPool()
        if (!pooledEntities.has(entity.entityType))
            pooledEntities.set(entity.entityType, [])
        pooledEntities.get(entity.entityType).push(entity)
    } else {
        entity.destroy()
    }
}

function removeLastAddedEntity() {
    if (entities.length > 0)
        removeEntityById(entities[entities.length - 1].entityId)
}

function filteredEntities(entityTypes) {
    if (!entityTypes)
        return entities.slice()
    return entities.filter(function (entity) {
        return entityTypes.some(function (type) { return entity.isOfType(type) })
    })
}

function removeEntitiesByFilter(entityTypes) {
    filteredEntities(entityTypes).forEach(function (entity) { removeEntityById(entity.entityId) })
}

function removeAllEntities() {
    var ids = entities.map(function (entity) { return entity.entityId })
    ids.forEach(function (entityId) { console.debug("to remove entityId:", entityId) })
    ids.forEach(removeEntityById)
}

function removeAllPooledEntities() {
    pooledEntities.forEach(function (pool) {
        pool.filter(exists).forEach(function (entity) { entity.destroy() })
    })
    pooledEntities.clear()
}

function storeEntitiesAsJson(entityTypes, extraProperties) {
    var result = {}
    filteredEntities(entityTypes).forEach(function (entity) {
        if (!entity.visible || entity.preventFromRemovalFromEntityManager)
            return
        var record = {
            entityId: entity.entityId,
            entityType: entity.entityType,
            variationType: entity.variationType || "",
            x: entity.x,
            y: entity.y,
            rotation: entity.rotation
        }
        ;(entity.toStoreProperties || []).forEach(function (name) {
            if (!(name in entity))
                console.debug("WARNING: EntityManager: the entity does not have the property defined in toStoreProperties:", name)
            record[name] = entity[name]
        })
        ;(extraProperties || []).forEach(function (name) {
            if (entity[name])
                record[name] = entity[name]
        })
        result[entity.entityId] = record
    })
    return result
}
