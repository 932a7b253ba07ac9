import QtQuick
import QtTest
import Daxum
import DaxumTest

// The entity manager with its entities: ids, removal, pooling, entity JSON and the
// failures that only write a message. Each test gets a world of its own: a container
// in a scene and a manager named entityManager, as a game's root file declares them.
TestCase {
    id: testCase
    name: "EntityManager"
    when: windowShown
    width: 400
    height: 400
    visible: true

    readonly property url boxUrl: Qt.resolvedUrl("entities/Box.qml")

    Component {
        id: worldComponent

        Item {
            id: world
            property alias manager: entityManager
            property alias container: container
            property alias plainBox: plainBox
            property alias enemy: enemy
            property alias scoredEntity: scoredEntity
            property alias plainEntity: plainEntity
            width: 400
            height: 400

            Item {
                id: container
                anchors.fill: parent
            }

            EntityManager {
                id: entityManager
                entityContainer: container
            }

            Component {
                id: plainBox
                EntityBase {
                    entityType: "box"
                    property int health: 0
                }
            }

            Component {
                id: enemy
                EntityBase {
                    entityType: "enemy"
                    variationType: "strongEnemy"
                }
            }

            Component {
                id: scoredEntity
                EntityBase {
                    entityType: "scored"
                    property int score: 0
                    toStoreProperties: ["score"]
                }
            }

            Component {
                id: plainEntity
                EntityBase {
                    entityType: "plain"
                    toStoreProperties: ["score"]
                }
            }
        }
    }

    function createWorld(properties) {
        return createTemporaryObject(worldComponent, testCase, properties || {})
    }

    function test_generatedIds_data() {
        return [
            { tag: "count of registered entities", steps: [{ type: "box" }, { type: "box" }, { type: "box" }],
              ids: ["box_0", "box_1", "box_2"] },
            { tag: "count taken again after a removal",
              steps: [{ type: "box" }, { type: "box" }, { type: "box" }, { remove: "box_0" }, { type: "box" }],
              ids: ["box_0", "box_1", "box_2", "box_2_"] },
            { tag: "explicit id taken", steps: [{ type: "box", entityId: "player" }, { type: "box", entityId: "player" }],
              ids: ["player", "player_"] },
            { tag: "variation", steps: [{ type: "box", variationType: "big" }], ids: ["box_big_0"] }
        ]
    }

    function test_generatedIds(data) {
        const world = createWorld()
        const ids = []
        for (const step of data.steps) {
            if (step.remove) {
                world.manager.removeEntityById(step.remove)
                continue
            }
            const properties = { entityType: step.type }
            if (step.entityId)
                properties.entityId = step.entityId
            if (step.variationType)
                properties.variationType = step.variationType
            ids.push(world.manager.createEntityFromComponentWithProperties(world.plainBox, properties))
        }
        compare(ids, data.ids)
        for (const id of world.manager.getEntityArrayByType("box").map(entity => entity.entityId)) {
            compare(world.manager.getEntityById(id).entityId, id)
            compare(world.manager.getEntityById(id).objectName, id)
        }
    }

    // An id the manager makes up is made unique silently: the game gave none that clashes.
    function test_generatedIdTakenWithoutWarning_data() {
        return [
            { tag: "new entity", pooling: false },
            { tag: "entity from the pool", pooling: true }
        ]
    }

    function test_generatedIdTakenWithoutWarning(data) {
        const world = createWorld({ "manager.poolingEnabled": data.pooling })
        const ids = [0, 1, 2].map(() => world.manager.createEntityFromUrl(boxUrl))
        world.manager.removeEntityById(ids[0])
        LogMessages.clear()
        ids.push(world.manager.createEntityFromUrl(boxUrl))
        compare(ids, ["box_0", "box_1", "box_2", "box_2_"])
        compare(LogMessages.texts.filter(text => text.indexOf("already assigned") >= 0), [])
        compare(world.manager.getPooledEntityArrayByType("box").length, 0)
    }

    function test_isOfType_data() {
        return [
            { tag: "type of a varied entity", variation: "strongEnemy", type: "enemy", result: true },
            { tag: "type without variation", variation: "", type: "enemy", result: true },
            { tag: "variation", variation: "strongEnemy", type: "strongEnemy", result: true },
            { tag: "variation not held", variation: "", type: "strongEnemy", result: false },
            { tag: "empty matches an empty variation", variation: "", type: "", result: true },
            { tag: "empty against a variation", variation: "strongEnemy", type: "", result: false },
            { tag: "exact comparison", variation: "", type: "Enemy", result: false }
        ]
    }

    function test_isOfType(data) {
        const world = createWorld()
        const id = world.manager.createEntityFromComponentWithProperties(world.enemy, { variationType: data.variation })
        const entity = world.manager.getEntityById(id)
        compare(entity.isOfType(data.type), data.result)
        compare(world.manager.getEntityArrayByType(data.type).length, data.result ? 1 : 0)
    }

    function test_componentsAndTypeLookups() {
        const world = createWorld()
        const first = world.manager.createEntityFromUrl(boxUrl)
        const second = world.manager.createEntityFromComponent(world.enemy)
        const entity = world.manager.getEntityById(first)
        compare(entity.parent, world.container)
        compare(entity.getComponent("body").objectName, "body")
        compare(entity.getComponent("missing"), undefined)
        compare(world.manager.getLastAddedEntity().entityId, second)
        compare(world.manager.getEntityArrayByType("strongEnemy")[0].entityId, second)
        world.manager.removeLastAddedEntity()
        compare(world.manager.getLastAddedEntity(), entity)
        compare(world.manager.getEntityById(second), undefined)
    }

    // A protected entity survives every kind of removal and is never stored.
    function test_preventFromRemoval() {
        const world = createWorld()
        const id = world.manager.createEntityFromComponentWithProperties(world.plainBox,
                                                                         { preventFromRemovalFromEntityManager: true })
        const entity = world.manager.getEntityById(id)
        entity.removeEntity()
        world.manager.removeEntitiesByFilter(["box"])
        world.manager.removeAllEntities()
        wait(0)
        compare(world.manager.getEntityById(id), entity)
        verify(entity.visible)
        compare(world.manager.storeEntitiesAsJson(), {})
    }

    function test_removalDestroysWithoutPooling_data() {
        return [
            { tag: "no pooling anywhere", managerPooling: false },
            { tag: "only the manager's flag", managerPooling: true }
        ]
    }

    function test_removalDestroysWithoutPooling(data) {
        const world = createWorld()
        world.manager.poolingEnabled = data.managerPooling
        const id = world.manager.createEntityFromComponent(world.plainBox)
        const destroyed = createTemporaryObject(signalSpyComponent, testCase,
                                                { target: world.manager.getEntityById(id), signalName: "entityDestroyed" })
        world.manager.removeEntityById(id)
        compare(world.manager.getEntityById(id), undefined)
        compare(world.manager.getPooledEntityArrayByType("box").length, 0)
        tryCompare(destroyed, "count", 1)
        compare(world.container.children.length, 0)
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    function test_poolingMovesToPoolAndReuses() {
        const world = createWorld({ "manager.poolingEnabled": true })
        const id = world.manager.createEntityFromUrl(boxUrl)
        const entity = world.manager.getEntityById(id)
        compare(entity.signalLog, ["entityCreated"])
        world.manager.removeEntityById(id)
        compare(entity.signalLog, ["entityCreated", "entityDestroyed", "movedToPool"])
        verify(!entity.visible)
        verify(!entity.collidersActive, "an invisible entity takes no part in collisions")
        compare(world.manager.getPooledEntityArrayByType("box"), [entity])
        compare(world.manager.getEntityById(id), undefined)
        wait(0)

        world.manager.createEntityFromUrl(boxUrl)
        const reusedId = world.manager.createEntityFromUrlWithProperties(boxUrl, { x: 40, y: 50 })
        compare(reusedId, "box_1", "a new id generated from the creation properties")
        // The first creation took the pooled entity; the second made a new one.
        const reused = world.manager.getEntityById("box_0")
        compare(reused, entity)
        compare(entity.signalLog.slice(3), ["usedFromPool", "entityCreated"])
        verify(entity.visible)
        compare(world.manager.getPooledEntityArrayByType("box").length, 0)
        world.manager.removeEntityById("box_0")
        const again = world.manager.createEntityFromUrlWithProperties(boxUrl, { x: 40, y: 50, visible: false })
        compare(world.manager.getEntityById(again), entity)
        compare(Qt.point(entity.x, entity.y), Qt.point(40, 50))
        verify(entity.visible, "a reused entity is always visible")
    }

    function test_poolLookupByVariation() {
        const world = createWorld({ "manager.poolingEnabled": true })
        const a = world.manager.createEntityFromUrlWithProperties(boxUrl, { variationType: "a" })
        const b = world.manager.createEntityFromUrlWithProperties(boxUrl, { variationType: "b" })
        const entityA = world.manager.getEntityById(a)
        const entityB = world.manager.getEntityById(b)
        world.manager.removeEntityById(a)
        world.manager.removeEntityById(b)
        compare(world.manager.getPooledEntityArrayByType("box"), [entityA, entityB])
        const forB = world.manager.createEntityFromUrlWithProperties(boxUrl, { variationType: "b" })
        compare(world.manager.getEntityById(forB), entityB)
        const anyBox = world.manager.createEntityFromUrl(boxUrl)
        compare(world.manager.getEntityById(anyBox), entityA)
    }

    function test_poolingSwitchedOffDestroysPool() {
        const world = createWorld({ "manager.poolingEnabled": true })
        world.manager.createPooledEntitiesFromUrl(boxUrl, 3)
        compare(world.manager.getPooledEntityArrayByType("box").length, 3)
        compare(world.manager.getEntityArrayByType("box").length, 0)
        world.manager.poolingEnabled = false
        compare(world.manager.getPooledEntityArrayByType("box"), [])
        tryCompare(world.container.children, "length", 0)
    }

    // The pool never hands out an entity destroyed by other means.
    function test_pooledEntityDestroyedWithContainer() {
        const world = createWorld({ "manager.poolingEnabled": true })
        const id = world.manager.createEntityFromUrl(boxUrl)
        const entity = world.manager.getEntityById(id)
        world.manager.removeEntityById(id)
        entity.destroy()
        wait(0)
        compare(world.manager.getPooledEntityArrayByType("box"), [])
        const fresh = world.manager.createEntityFromUrl(boxUrl)
        verify(world.manager.getEntityById(fresh).visible)
        world.manager.removeAllPooledEntities()
    }

    function test_storeSkipsInvisibleAndProtected() {
        const world = createWorld()
        compare(world.manager.storeEntitiesAsJson(), {})
        world.manager.createEntityFromComponentWithProperties(world.plainBox, { visible: false })
        world.manager.createEntityFromComponentWithProperties(world.plainBox,
                                                              { preventFromRemovalFromEntityManager: true })
        compare(world.manager.storeEntitiesAsJson(), {})
        world.container.visible = false
        world.manager.createEntityFromComponentWithProperties(world.plainBox, { x: 1 })
        compare(world.manager.storeEntitiesAsJson(), {}, "effective visibility counts")
        world.container.visible = true
        compare(Object.keys(world.manager.storeEntitiesAsJson()), ["box_2"])
    }

    function test_storeFilterAndRecords() {
        const world = createWorld()
        const create = properties => world.manager.createEntityFromComponentWithProperties(world.plainBox, properties)
        create({ entityType: "obstacle", variationType: "choco", x: 10, y: 20 })
        create({ entityType: "obstacle", variationType: "teddy", x: 10, y: 60, rotation: 270 })
        create({ entityType: "choco", x: 5, y: 5 })
        const stored = world.manager.storeEntitiesAsJson(["choco"])
        compare(Object.keys(stored), ["obstacle_choco_0", "choco_2"])
        compare(stored["obstacle_choco_0"], { entityId: "obstacle_choco_0", entityType: "obstacle",
                    variationType: "choco", x: 10, y: 20, rotation: 0 })
        compare(stored["choco_2"].variationType, "")
        compare(JSON.stringify(world.manager.storeEntitiesAsJson()["obstacle_teddy_1"]),
                '{"entityId":"obstacle_teddy_1","entityType":"obstacle","variationType":"teddy","x":10,"y":60,"rotation":270}')
    }

    function test_storeExtraAndDeclaredProperties() {
        const world = createWorld()
        const strong = world.manager.createEntityFromComponentWithProperties(world.plainBox, { health: 5 })
        const weak = world.manager.createEntityFromComponentWithProperties(world.plainBox, { health: 0 })
        const scored = world.manager.createEntityFromComponent(world.scoredEntity)
        const plain = world.manager.createEntityFromComponent(world.plainEntity)
        const stored = world.manager.storeEntitiesAsJsonWithProperties(undefined, ["health"])
        compare(stored[strong].health, 5)
        verify(!("health" in stored[weak]))
        verify(!("health" in stored[scored]), "a missing extra property is left out")
        const text = JSON.parse(JSON.stringify(stored))
        compare(text[scored].score, 0)
        verify(!("score" in text[plain]), "a missing declared property has no JSON form")
    }

    // Records go back in by type and variation; one of an unknown type fails alone.
    function test_loadRecords() {
        const world = createWorld()
        world.manager.createEntityFromComponent(world.enemy)
        world.manager.createEntityFromUrl(boxUrl)
        const stored = world.manager.storeEntitiesAsJson()
        world.manager.removeAllEntities()
        wait(0)
        stored["ghost_9"] = { entityId: "ghost_9", entityType: "ghost", x: 1, y: 1, rotation: 0 }
        stored["box_1"].x = 77
        const results = Object.keys(stored).map(key => world.manager.createEntityFromEntityTypeAndVariationType(stored[key]))
        compare(results, ["enemy_strongEnemy_0", "box_1", undefined])
        compare(world.manager.getEntityById("box_1").x, 77)
        compare(world.manager.getEntityById("enemy_strongEnemy_0").variationType, "strongEnemy")
        compare(world.manager.createEntityFromEntityTypeAndVariationType({}), undefined)
    }

    function test_failuresOnlyReport() {
        const world = createWorld()
        compare(world.manager.createEntityFromUrl("entities/Box.qml"), undefined)
        compare(world.manager.createEntityFromUrl("http://127.0.0.1:1/Box.qml"), undefined)
        compare(world.manager.createEntityFromUrl(Qt.resolvedUrl("entities/Missing.qml")), undefined)
        compare(world.manager.createEntityFromUrl(Qt.resolvedUrl("entities/Broken.qml")), undefined)
        world.manager.removeEntityById("nobody")
        compare(world.container.children.length, 0)
        compare(world.manager.getLastAddedEntity(), undefined)
    }

    // The messages keep their texts exactly, misspellings included.
    function test_failureMessages_data() {
        return [
            { tag: "unknown id", act: world => world.manager.removeEntityById("nobody"),
              message: "WARNING: EntityManager: entity to remove could not be found with id: nobody" },
            { tag: "unregistered type", act: world => world.manager.createEntityFromEntityTypeAndVariationType({ entityType: "ghost" }),
              message: "ERROR: EntityManager: no entry found for entityType ghost , even though a variationType was given - not created this entity before by adding it to EntityManager::dynamicCreationEntityList?" },
            { tag: "no type", act: world => world.manager.createEntityFromEntityTypeAndVariationType({}),
              message: "ERROR: EntityManager: no entityType value is contained in the properties of createEntityWithProperties() - you need to define an entityType so it is known which entity should be created" },
            { tag: "missing declared property", act: world => world.manager.createEntityFromComponent(world.plainEntity)
                                                     && world.manager.storeEntitiesAsJson(),
              message: "WARNING: EntityManager: the entity does not have the property defined in toStoreProperties: score" },
            { tag: "taken id", act: world => world.manager.createEntityFromComponentWithProperties(world.plainBox, { entityId: "p" })
                                    && world.manager.createEntityFromComponentWithProperties(world.plainBox, { entityId: "p" }),
              message: "WARNING: EntityManager: an entity wants to be created which id is already assigned to another entity - following entityId: p" },
            { tag: "no container", act: world => { world.manager.entityContainer = undefined
                                                   return world.manager.createEntityFromComponent(world.plainBox) },
              message: "ERROR: EntityManger: no valid enitityContainer defined, cannot create this entity!" },
            { tag: "container changed", act: world => world.manager.entityContainer = world,
              message: "WARNING: EntityManager: changing the entityContainer is not advised" },
            { tag: "remove all", act: world => world.manager.createEntityFromComponent(world.plainBox)
                                              && world.manager.removeAllEntities(),
              message: "to remove entityId: box_0" }
        ]
    }

    function test_failureMessages(data) {
        const world = createWorld()
        LogMessages.clear()
        data.act(world)
        const log = LogMessages.texts.join("\n")
        verify(log.indexOf(data.message) >= 0, log)
    }

    function test_declaredPropertyStoredSilently() {
        const world = createWorld()
        world.manager.createEntityFromComponent(world.scoredEntity)
        LogMessages.clear()
        world.manager.storeEntitiesAsJson()
        compare(LogMessages.texts.filter(text => text.indexOf("toStoreProperties") >= 0), [])
    }

    Component {
        id: orphanWorldComponent
        Item {
            id: orphanWorld
            property alias manager: entityManager
            EntityManager {
                id: entityManager
                entityContainer: orphanWorld
            }
            Component {
                id: orphanBox
                EntityBase { entityType: "box" }
            }
            function createBox() {
                return entityManager.createEntityFromComponent(orphanBox)
            }
        }
    }

    // A container without a parent item is no container.
    function test_containerWithoutParent() {
        const world = createTemporaryObject(orphanWorldComponent, null)
        verify(!world.manager.initialized)
        compare(world.createBox(), undefined)
        compare(world.manager.getLastAddedEntity(), undefined)
    }

    Component {
        id: staticWorldComponent
        Item {
            property alias manager: entityManager
            property alias scene: scene
            property var destroyedLog: []
            Item {
                id: scene
                EntityBase { entityType: "wall" }
                EntityBase { entityType: "tower"; entityId: "gate" }
                EntityBase { entityType: "tower"; entityId: "gate" }
            }
            // Declared after the scene, so destroyed before its entities.
            EntityManager {
                id: entityManager
                entityContainer: scene
            }
        }
    }

    function test_staticEntities() {
        const world = createTemporaryObject(staticWorldComponent, testCase)
        const towers = world.manager.getEntityArrayByType("tower")
        compare(towers.length, 1, "a taken explicit id is not registered")
        compare(towers[0].entityId, "gate")
        const wall = world.scene.children[0]
        compare(world.manager.getEntityArrayByType("wall"), [wall])
        verify(/^wall_[01]$/.test(wall.entityId), wall.entityId)
        verify(world.manager.initialized)
        wall.destroy()
        wait(0)
        compare(world.manager.getEntityArrayByType("wall"), [])
        compare(world.manager.getEntityById("gate"), towers[0])
    }

    // The manager announces its destruction; the entities destroyed after it do not call it.
    function test_managerDestroyedFirst() {
        const world = createTemporaryObject(staticWorldComponent, testCase)
        const entity = world.scene.children[0]
        let destroyedAfterManager = false
        entity.entityDestroyed.connect(() => destroyedAfterManager = entity._entityManagerDestroyed)
        world.destroy()
        wait(0)
        verify(destroyedAfterManager)
    }

    Component {
        id: listWorldComponent
        Item {
            property alias manager: entityManager
            property alias container: container
            width: 100
            height: 100
            Item { id: container }
            Component {
                id: listedBox
                EntityBase { entityType: "crate"; variationType: "wood"; poolingEnabled: true }
            }
            EntityManager {
                id: entityManager
                entityContainer: container
                poolingEnabled: true
                dynamicCreationEntityList: [listedBox, Qt.resolvedUrl("entities/Box.qml"), 42]
            }
        }
    }

    // The list's kinds are created once, pooled, and can then be created by type.
    function test_dynamicCreationList() {
        const world = createTemporaryObject(listWorldComponent, testCase)
        verify(world.manager.initialized)
        compare(world.manager.getPooledEntityArrayByType("crate").length, 1)
        compare(world.manager.getPooledEntityArrayByType("box").length, 1)
        const id = world.manager.createEntityFromEntityTypeAndVariationType({ entityType: "crate", variationType: "wood" })
        compare(id, "crate_wood_0")
        compare(world.manager.getPooledEntityArrayByType("crate").length, 0)
        compare(world.manager.createEntityFromEntityTypeAndVariationType({ entityType: "box", variationType: "" }), "box_1")
    }
}
