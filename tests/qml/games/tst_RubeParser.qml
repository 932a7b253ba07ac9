import QtQuick
import QtTest
import Daxum
import DaxumTest
import "../../../qml/DaxumGames/rube/RubeUtils.js" as RubeUtils
import "../fixture/lists.js" as Lists
import "../fixture/warnings.js" as Warnings

// The scene loader on a world of 32 pixels per metre: the fixture scene
// rube/assets/level.json (bodies, fixtures, images, joints, a game's own body
// document in rube/qml/entities/) and small scenes written by the tests.
TestCase {
    id: testCase
    name: "RubeParser"
    when: windowShown
    width: 400
    height: 400
    visible: true

    readonly property url levelUrl: Qt.resolvedUrl("rube/assets/level.json")
    readonly property real radiansToDegrees: 180 / Math.PI
    property RubeParser parser
    property Item level

    PhysicsWorld {
        id: physicsWorld
        running: false
        pixelsPerMeter: 32
    }

    EntityManager {
        id: entityManager
        entityContainer: testCase
    }

    Component {
        id: parserComponent
        RubeParser {}
    }

    Component {
        id: levelComponent
        Item {}
    }

    function init() {
        parser = createTemporaryObject(parserComponent, testCase)
        level = createTemporaryObject(levelComponent, testCase)
    }

    function loadFixture() {
        ignoreWarning("RubeParser: Invalid fixture type \"{\"edge\":{}}\"")
        ignoreWarning("RubeBody: Invalid body type in RUBE JSON: 7")
        ignoreWarning("RubeParser: image file must be relative to the assets folder, without \"..\": ../assets/crate.png")
        ignoreWarning("RubeParser: image file must be relative to the assets folder, without \"..\": /etc/crate.png")
        ignoreWarning("RubeParser: qmlType must be a plain name of letters, digits and \"_\", using RubeImage.qml instead of \"../Car\"")
        ignoreWarning("RubeParser: Invalid joint type \"{\"type\":\"weld\",\"bodyA\":0,\"bodyB\":1}\"")
        parser.setupLevelFromJSON(levelUrl, physicsWorld, level)
    }

    function writeScene(name, scene) {
        const path = TestPaths.artifact(name)
        verify(FileUtils.writeFile(path, typeof scene === "string" ? scene : JSON.stringify(scene)))
        return path
    }

    function childNamed(item, objectName) {
        return Lists.toArray(item.children).find(child => child.objectName === objectName)
    }

    function joints(item) {
        return Lists.toArray(item.data).filter(object => object.lowerAngle !== undefined)
    }

    function comparePoint(actual, x, y, message) {
        fuzzyCompare(actual.x, x, 1e-4, message + " x")
        fuzzyCompare(actual.y, y, 1e-4, message + " y")
    }

    function test_worldSettings() {
        loadFixture()
        comparePoint(physicsWorld.gravity, 0, 10, "gravity")
        fuzzyCompare(physicsWorld.timeStep, 1 / 60, 1e-6)
        compare(physicsWorld.positionIterations, 3)
        compare(physicsWorld.velocityIterations, 8)
    }

    function test_timeStepAndGravity_data() {
        return [
            { tag: "0 steps per second", scene: { stepsPerSecond: 0, gravity: 0 }, timeStep: 1 / 60, gravityY: 0 },
            { tag: "30 steps per second", scene: { stepsPerSecond: 30, gravity: { x: 0, y: -10 } }, timeStep: 1 / 30,
              gravityY: 10 }
        ]
    }

    function test_timeStepAndGravity(data) {
        failOnWarning(Warnings.unexpected)
        parser.setupLevelFromJSON(writeScene("world.json", data.scene), physicsWorld, level)
        fuzzyCompare(physicsWorld.timeStep, data.timeStep, 1e-6)
        comparePoint(physicsWorld.gravity, 0, data.gravityY, "gravity")
    }

    function test_bodies() {
        loadFixture()
        const ground = childNamed(level, "ground")
        const car = childNamed(level, "car")
        const unnamed = childNamed(level, "unnamedBody")
        verify(ground && car && unnamed)
        compare(ground.entityType, "rubeBody")
        compare([ground.x, ground.y], [32, -64])
        compare(ground.bodyType, Body.Static)
        compare([car.x, car.y], [0, 0])
        fuzzyCompare(car.rotation, -90, 1e-4)
        compare(car.bodyType, Body.Dynamic)
        comparePoint(car.linearVelocity, 64, -32, "linearVelocity")
        // A later custom property of the same name replaces an earlier one.
        compare(car.customProperties.speed, 3)
        comparePoint(car.customProperties.offset, 0, 0, "offset")
        // The unknown type left the collider's default.
        compare(unnamed.bodyType, Body.Dynamic)
    }

    function test_fixtures() {
        loadFixture()
        const ground = childNamed(level, "ground")
        compare(ground.fixtures.length, 2, "the edge fixture is skipped")
        const circle = ground.fixtures[0]
        fuzzyCompare(circle.radius, 16, 1e-4)
        compare([circle.x, circle.y], [16, -16])
        fuzzyCompare(circle.density, 1 / 1024, 1e-9)
        fuzzyCompare(circle.friction, 0.25, 1e-6)
        compare(circle.categories, 2)
        compare(circle.collidesWith, 5)
        const polygon = ground.fixtures[1]
        verify(polygon.sensor)
        compare(polygon.vertices.length, 3)
        comparePoint(polygon.vertices[0], -32, 16, "vertex 0")
        comparePoint(polygon.vertices[2], 32, -16, "vertex 2")
        compare(polygon.getBody(), ground.body)
    }

    function test_customQmlType() {
        loadFixture()
        const folder = String(levelUrl).replace(/level\.json$/, "")
        compare(String(parser.assetsFolder), folder)
        compare(String(parser.entitiesFolder), folder + "../qml/entities/")
        const car = childNamed(level, "car")
        verify(car.isCar)
        // Its hook came after its fixtures.
        compare(car.fixtureCountWhenInitialized, 1)
    }

    function test_parentDirectory_data() {
        return [
            { tag: "file", path: "/game/assets/level.json", folder: "/game/assets/" },
            { tag: "folder name", path: "d:/test/sub/bla", folder: "d:/test/sub/" },
            { tag: "folder", path: "d:/test/sub/", folder: "d:/test/" },
            { tag: "no folder", path: "level.json", folder: "" }
        ]
    }

    function test_parentDirectory(data) {
        compare(RubeUtils.parentDirectory(data.path), data.folder)
    }

    function test_missingEntityDocumentSkipsTheBody() {
        const scene = {
            body: [{ name: "car", customProperties: [{ name: "qmlType", string: "Car" }] }, { name: "next" }],
            image: [{ body: 0 }]
        }
        const path = writeScene("missing-entity.json", scene)
        const document = RubeUtils.parentDirectory(path) + "../qml/entities/Car.qml"
        ignoreWarning(new RegExp("^RubeManager: Component for \"" + document.replace(/[.*+?^${}()|[\]\\]/g, "\\$&") + "\" is not ready!$"))
        ignoreWarning(/^RubeManager: errorString: /)
        ignoreWarning("RubeParser: Could not create entity " + document)
        parser.setupLevelFromJSON(path, physicsWorld, level)
        // The next body took place 0: the image went to it.
        const next = childNamed(level, "next")
        verify(next)
        verify(!childNamed(level, "car"))
        verify(childNamed(next, "rubeImage"))
    }

    function test_images() {
        loadFixture()
        const car = childNamed(level, "car")
        const carImages = Lists.toArray(car.children).filter(child => child.objectName === "rubeImage")
        compare(carImages.length, 2)
        // z orders the bodies, the level container's children: the last image's order stays.
        compare(car.z, 5)
        const placed = carImages[0]
        compare(String(placed.source), String(parser.assetsFolder) + "crate.png")
        compare([placed.x, placed.y, placed.width, placed.height], [0, -32, 64, 32])
        verify(placed.mirrorX)
        verify(!placed.smooth)
        compare(String(carImages[1].source), "", "a path leaving the assets folder is not loaded")
        const looseImages = Lists.toArray(level.children).filter(child => child.objectName === "rubeImage")
        compare(looseImages.length, 2, "body 3 of 3 bodies and the image without a body are loose")
        compare(looseImages[0].z, 2)
        compare(String(looseImages[0].source), "")
    }

    function test_revoluteJoint() {
        loadFixture()
        const created = joints(level)
        compare(created.length, 1, "the weld joint and the joint without a type are skipped")
        const joint = created[0]
        compare(joint.bodyA, childNamed(level, "ground").body)
        compare(joint.bodyB, childNamed(level, "car").body)
        comparePoint(joint.localAnchorA, 32, -32, "anchor A")
        comparePoint(joint.localAnchorB, 0, 0, "anchor B")
        verify(joint.enableLimit)
        verify(joint.enableMotor)
        fuzzyCompare(joint.lowerAngle, -0.25 * radiansToDegrees, 1e-3)
        fuzzyCompare(joint.upperAngle, 0.5 * radiansToDegrees, 1e-3)
        fuzzyCompare(joint.motorSpeed, -180, 1e-3)
        compare(joint.maxMotorTorque, 4)
    }

    // An arm to the right of its pivot falls clockwise on screen, which the file
    // writes as negative angles: its lower limit of -0.5 radians holds it. The
    // pivot point (0, 0) is the file's anchor, away from the pivot body's centre.
    function test_jointLimitsHoldTheArm() {
        failOnWarning(Warnings.unexpected)
        const scene = {
            gravity: { x: 0, y: -10 },
            body: [
                { name: "pivot", type: 0, position: { x: -1, y: 0 } },
                { name: "arm", type: 2, position: { x: 1, y: 0 }, fixture: [{ density: 1, polygon: {
                    vertices: { x: [-1, 1, 1, -1], y: [-0.1, -0.1, 0.1, 0.1] } } }] }
            ],
            joint: [{ type: "revolute", bodyA: 0, bodyB: 1, anchorA: { x: 1, y: 0 }, anchorB: { x: -1, y: 0 },
                      enableLimit: true, lowerLimit: -0.5, upperLimit: 0.25 }]
        }
        parser.setupLevelFromJSON(writeScene("arm.json", scene), physicsWorld, level)
        const joint = joints(level)[0]
        let largestAngle = 0
        for (let step = 0; step < 180; step++) {
            physicsWorld.step(1 / 60)
            largestAngle = Math.max(largestAngle, joint.getJointAngle())
        }
        verify(largestAngle < 0.5 * radiansToDegrees + 3, "largest angle " + largestAngle)
        fuzzyCompare(joint.getJointAngle(), 0.5 * radiansToDegrees, 3)
        const arm = childNamed(level, "arm")
        fuzzyCompare(Math.hypot(arm.x, arm.y), 32, 2)
    }

    // The loader destroys no joint; the physics engine deletes those whose bodies go.
    function test_clearLevelKeepsJoints() {
        const scene = {
            body: [{ name: "a" }],
            image: [{ body: 0 }, {}],
            joint: [{ type: "revolute", bodyA: 0, bodyB: 7 }]
        }
        parser.setupLevelFromJSON(writeScene("clear.json", scene), physicsWorld, level)
        compare(Lists.toArray(level.children).length, 2)
        parser.clearLevel()
        wait(0)
        compare(Lists.toArray(level.children), [])
        compare(joints(level).length, 1)
    }

    function test_brokenScene_data() {
        return [
            { tag: "invalid JSON", text: "{ \"body\": [", message: /.+/, errorName: "SyntaxError" },
            { tag: "empty file", text: "", message: /.+/, errorName: "SyntaxError" },
            { tag: "fixture without shape data", text: "{ \"body\": [ { \"fixture\": [ { \"circle\": null } ] } ] }",
              message: /.+/, errorName: "TypeError" },
            { tag: "fixtures not an array", text: "{ \"body\": [ { \"fixture\": 7 } ] }",
              message: /.+/, errorName: "TypeError" }
        ]
    }

    function test_brokenScene(data) {
        ignoreWarning("RubePaser: Error parsing JSON file:")
        ignoreWarning(data.message)
        ignoreWarning(data.errorName)
        parser.setupLevelFromJSON(writeScene("broken.json", data.text), physicsWorld, level)
    }

    // A value that is not a finite number (also as a 32-bit float) or a list that is not a
    // real array ends loading with the parser's warning, and the world keeps its settings.
    function test_refusedValues_data() {
        const polygon = vertices => ({ body: [{ name: "a", fixture: [{ polygon: { vertices: vertices } }] }] })
        return [
            { tag: "vertex list with a length", scene: polygon({ x: { length: 1e9 }, y: { length: 1e9 } }),
              message: "RUBE value vertices.x is not an array" },
            { tag: "vertex lists of different lengths", scene: polygon({ x: [0, 1, 1], y: [0, 0] }),
              message: "RUBE value vertices needs two lists of the same length, at least 0" },
            { tag: "vertex as text", scene: polygon({ x: [0, "1", 1], y: [0, 0, 1] }),
              message: "RUBE value vertices.x is not a finite number" },
            { tag: "gravity as text", scene: { gravity: "down" }, message: "RUBE value gravity is not a vector" },
            { tag: "gravity beyond a float", scene: { gravity: { x: 0, y: 1e300 } },
              message: "RUBE value gravity.y is not a finite number" },
            { tag: "tiny steps per second", scene: { stepsPerSecond: 1e-300 },
              message: "RUBE value stepsPerSecond is not a finite number" },
            { tag: "steps per second as text", scene: { gravity: 0, stepsPerSecond: "60" },
              message: "RUBE value stepsPerSecond is not a finite number" },
            { tag: "bodies as text", scene: { body: "abc" }, message: "RUBE value body is not an array" },
            { tag: "position as text", scene: { body: [{ position: { x: "1", y: 0 } }] },
              message: "RUBE value position.x is not a finite number" },
            { tag: "angle beyond a float", scene: { body: [{ angle: 1e300 }] },
              message: "RUBE value angle is not a finite number" },
            { tag: "radius beyond a float", scene: { body: [{ fixture: [{ circle: { radius: 1e300 } }] }] },
              message: "RUBE value radius is not a finite number" },
            { tag: "density as text", scene: { body: [{ fixture: [{ density: "heavy", circle: {} }] }] },
              message: "RUBE value density is not a finite number" },
            { tag: "custom properties as text", scene: { body: [{ customProperties: "qmlType" }] },
              message: "RUBE value customProperties is not an array" },
            { tag: "image corners with a length", scene: { image: [{ corners: { x: { length: 4 }, y: { length: 4 } } }] },
              message: "RUBE value corners.x is not an array" },
            { tag: "three image corners", scene: { image: [{ corners: { x: [0, 1, 1], y: [0, 0, 1] } }] },
              message: "RUBE value corners needs two lists of the same length, at least 4" },
            { tag: "motor speed beyond a float",
              scene: { body: [{}, {}], joint: [{ type: "revolute", bodyA: 0, bodyB: 1, motorSpeed: 1e300 }] },
              message: "RUBE value motorSpeed is not a finite number" }
        ]
    }

    function test_refusedValues(data) {
        physicsWorld.gravity = Qt.point(0, 10)
        physicsWorld.timeStep = 1 / 60
        ignoreWarning("RubePaser: Error parsing JSON file:")
        ignoreWarning(data.message)
        ignoreWarning("TypeError")
        parser.setupLevelFromJSON(writeScene("refused.json", data.scene), physicsWorld, level)
        comparePoint(physicsWorld.gravity, 0, 10, "gravity")
        fuzzyCompare(physicsWorld.timeStep, 1 / 60, 1e-6)
    }

    function test_missingArrays_data() {
        return [
            { tag: "no image array", scene: { body: [{ name: "a" }, { name: "b" }],
                                              joint: [{ type: "revolute", bodyA: 0, bodyB: 1 }] },
              bodies: 2, images: 0, joints: 1 },
            { tag: "no joint array", scene: { body: [{ name: "a" }], image: [{ body: 0 }] },
              bodies: 1, images: 1, joints: 0 },
            { tag: "nothing", scene: {}, bodies: 0, images: 0, joints: 0 }
        ]
    }

    function test_missingArrays(data) {
        failOnWarning(Warnings.unexpected)
        parser.setupLevelFromJSON(writeScene("arrays.json", data.scene), physicsWorld, level)
        const bodies = Lists.toArray(level.children).filter(child => child.entityType === "rubeBody")
        compare(bodies.length, data.bodies)
        compare(bodies.reduce((count, body) => count + Lists.toArray(body.children).filter(
                                   child => child.objectName === "rubeImage").length, 0), data.images)
        compare(joints(level).length, data.joints)
    }
}
