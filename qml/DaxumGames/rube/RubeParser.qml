import QtQuick
import Daxum
import "RubeUtils.js" as RubeUtils

// Builds the physics scene of a scene-editor file into a world and a level
// container: world settings, one entity per body with its fixtures, one image
// per image and one joint per revolute joint. A body or image may name a
// document of the game in its custom property "qmlType".
Item {
    id: parser

    // Folder of the game's documents named by "qmlType".
    property url entitiesFolder
    // Folder that image files are relative to.
    property url assetsFolder

    function setupLevelFromJSON(jsonPath, world, levelContainer) {
        try {
            const scene = System.parseJson(FileUtils.readFile(jsonPath))
            priv.applyWorldSettings(scene, world)
            priv.deriveFolders(String(jsonPath))
            priv.createBodies(RubeUtils.optionalArray(scene.body, "body"), world, levelContainer)
            priv.createImages(RubeUtils.optionalArray(scene.image, "image"), world, levelContainer)
            priv.createJoints(RubeUtils.optionalArray(scene.joint, "joint"), world, levelContainer)
        } catch (error) {
            console.warn("RubePaser: Error parsing JSON file:")
            console.warn(error.message)
            console.warn(error.name)
        }
    }

    // Destroys the bodies (with their fixtures and images) and the loose images; joints stay.
    function clearLevel() {
        for (const body of priv.qmlBodyArray)
            body.destroy()
        for (const image of priv.qmlImageArray)
            image.destroy()
        priv.qmlBodyArray = []
        priv.qmlImageArray = []
    }

    QtObject {
        id: priv

        // What was created since the last clearLevel(); a body's index in a scene
        // file is its place here.
        property var qmlBodyArray: []
        property var qmlImageArray: []

        // Every value is checked before the first is set: a refused file leaves the world as it was.
        function applyWorldSettings(scene, world) {
            if (scene === null || typeof scene !== "object" || Array.isArray(scene))
                throw new TypeError("RUBE scene is not an object")
            // Gravity is not scaled: (x, -y) of the file.
            const gravity = scene.gravity === undefined ? undefined : RubeUtils.toPoint(scene.gravity, 1, "gravity")
            const positionIterations = scene.positionIterations === undefined ? undefined
                : RubeUtils.number(scene.positionIterations, "positionIterations")
            const velocityIterations = scene.velocityIterations === undefined ? undefined
                : RubeUtils.number(scene.velocityIterations, "velocityIterations")
            const steps = scene.stepsPerSecond === undefined ? undefined
                : RubeUtils.number(scene.stepsPerSecond, "stepsPerSecond")
            const timeStep = steps === undefined ? undefined : RubeUtils.number(1 / (steps === 0 ? 60 : steps), "stepsPerSecond")
            if (gravity !== undefined)
                world.gravity = gravity
            if (scene.autoClearForces !== undefined)
                world.autoClearForces = scene.autoClearForces
            if (positionIterations !== undefined)
                world.positionIterations = positionIterations
            if (velocityIterations !== undefined)
                world.velocityIterations = velocityIterations
            if (timeStep !== undefined)
                world.timeStep = timeStep
        }

        function deriveFolders(jsonPath) {
            const folder = RubeUtils.parentDirectory(jsonPath)
            if (String(parser.assetsFolder) === "") {
                parser.assetsFolder = folder
                console.debug("RubeParser: read assetsFolder from jsonPath and set to:", parser.assetsFolder)
            }
            if (String(parser.entitiesFolder) === "") {
                parser.entitiesFolder = folder + "../qml/entities/"
                console.debug("RubeParser: read entitesFolder from jsonPath and set to:", parser.entitiesFolder)
            }
        }

        // The game's document named by "qmlType", else the default one beside the loader.
        function documentFor(json, defaultDocument) {
            const typeEntry = RubeUtils.qmlTypeEntry(json.customProperties)
            if (typeEntry === undefined)
                return Qt.resolvedUrl(defaultDocument)
            const typeName = typeEntry.string
            if (!RubeUtils.isPlainName(typeName)) {
                console.warn("RubeParser: qmlType must be a plain name of letters, digits and \"_\", using "
                             + defaultDocument + " instead of \"" + typeName + "\"")
                return Qt.resolvedUrl(defaultDocument)
            }
            return String(parser.entitiesFolder) + typeName + ".qml"
        }

        function bodyAt(index) {
            return index > -1 && index < priv.qmlBodyArray.length ? priv.qmlBodyArray[index] : null
        }

        function createBodies(bodies, world, levelContainer) {
            for (const bodyJSON of bodies) {
                const url = priv.documentFor(bodyJSON, "RubeBody.qml")
                const entity = manager.createObject(url, levelContainer)
                if (!entity) {
                    console.warn("RubeParser: Could not create entity " + url)
                    continue
                }
                entity.objectName = bodyJSON.name !== undefined ? bodyJSON.name : "unnamedBody"
                priv.qmlBodyArray.push(entity)
                entity.applyJSON(bodyJSON, world)
                priv.createFixtures(RubeUtils.optionalArray(bodyJSON.fixture, "fixture"), entity, world)
                entity.fixturesFinished()
            }
            for (const entity of priv.qmlBodyArray)
                entity.initialized()
        }

        function createFixtures(fixtures, entity, world) {
            const created = []
            for (const fixtureJSON of fixtures) {
                let document = ""
                if (fixtureJSON.polygon !== undefined)
                    document = "RubeFixturePolygon.qml"
                else if (fixtureJSON.circle !== undefined)
                    document = "RubeFixtureCircle.qml"
                if (document === "") {
                    console.warn("RubeParser: Invalid fixture type \"" + JSON.stringify(fixtureJSON) + "\"")
                    continue
                }
                const fixture = manager.createObject(Qt.resolvedUrl(document), entity)
                fixture.applyJSON(fixtureJSON, world)
                entity.body.addFixture(fixture)
                created.push(fixture)
            }
            for (const fixture of created)
                fixture.initialized()
        }

        function createImages(images, world, levelContainer) {
            for (const imageJSON of images) {
                const body = priv.bodyAt(imageJSON.body)
                const image = manager.createObject(priv.documentFor(imageJSON, "RubeImage.qml"), body || levelContainer)
                if (imageJSON.renderOrder !== undefined)
                    (body || image).z = RubeUtils.number(imageJSON.renderOrder, "renderOrder")
                if (imageJSON.file !== undefined) {
                    if (RubeUtils.isRelativeFile(imageJSON.file))
                        image.source = String(parser.assetsFolder) + imageJSON.file
                    else
                        console.warn("RubeParser: image file must be relative to the assets folder, without \"..\": "
                                     + imageJSON.file)
                }
                priv.qmlImageArray.push(image)
                image.applyJSON(imageJSON, world)
            }
            for (const image of priv.qmlImageArray)
                image.initialized()
        }

        // The bodies are set last: the joint is made as soon as it has both, from the
        // anchors and settings it holds then.
        function createJoints(joints, world, levelContainer) {
            const created = []
            for (const jointJSON of joints) {
                if (jointJSON.type === undefined)
                    continue
                if (jointJSON.type !== "revolute") {
                    console.warn("RubeParser: Invalid joint type \"" + JSON.stringify(jointJSON) + "\"")
                    continue
                }
                const joint = manager.createObject(Qt.resolvedUrl("RubeRevoluteJoint.qml"), levelContainer)
                levelContainer.data.push(joint)
                joint.applyJSON(jointJSON, world)
                const entityA = priv.bodyAt(jointJSON.bodyA)
                const entityB = priv.bodyAt(jointJSON.bodyB)
                joint.bodyA = entityA ? entityA.body : null
                joint.bodyB = entityB ? entityB.body : null
                created.push(joint)
            }
            for (const joint of created)
                joint.initialized()
        }
    }

    RubeManager {
        id: manager
    }
}
