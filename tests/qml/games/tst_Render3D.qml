import QtQuick
import QtTest
import Qt3D.Core
import Daxum

// The model's placement follows its parent 2D item, and its entity joins the scene's
// root entity (found under the name rootEntity) for the Render3D's lifetime.
TestCase {
    id: testCase
    name: "Render3D"

    Entity {
        id: rootEntity
    }

    Component {
        id: parentComponent
        Item {
            property alias render: render

            Render3D {
                id: render
            }
        }
    }

    function compareVector(actual, expected) {
        const message = "got " + actual + ", expected " + expected
        fuzzyCompare(actual.x, expected.x, 1e-3, message)
        fuzzyCompare(actual.y, expected.y, 1e-3, message)
        fuzzyCompare(actual.z, expected.z, 1e-3, message)
    }

    // Where the entity's matrix takes a point of the model.
    function placed(render, point) {
        return render.renderTransform.matrix.times(point)
    }

    function test_placementFollowsParent_data() {
        const cos30 = Math.cos(Math.PI / 6)
        const sin30 = Math.sin(Math.PI / 6)
        return [
            { tag: "position negated, turned about the x axis", x: 100, y: 50, rotation: 30, scale: 1,
              point: Qt.vector3d(0, 1, 0), expected: Qt.vector3d(-100, -50 + cos30, sin30) },
            { tag: "origin of the model at the negated position", x: 100, y: 50, rotation: 30, scale: 1,
              point: Qt.vector3d(0, 0, 0), expected: Qt.vector3d(-100, -50, 0) },
            { tag: "scaled", x: 10, y: 0, rotation: 0, scale: 2,
              point: Qt.vector3d(1, 1, 1), expected: Qt.vector3d(-8, 2, 2) }
        ]
    }

    function test_placementFollowsParent(data) {
        const owner = createTemporaryObject(parentComponent, testCase)
        owner.x = data.x
        owner.y = data.y
        owner.rotation = data.rotation
        owner.scale = data.scale
        compareVector(placed(owner.render, data.point), data.expected)
    }

    function test_placementFollowsMovingParent() {
        const owner = createTemporaryObject(parentComponent, testCase)
        owner.x = 30
        owner.y = -20
        compareVector(placed(owner.render, Qt.vector3d(0, 0, 0)), Qt.vector3d(-30, 20, 0))
    }

    // The offsets fit the model first: a 90° turn about x makes the model's y axis its
    // z axis, which the entity's own 90° turn about z leaves as it is. The other order
    // would end on the negative x axis.
    function test_offsetsApplyBeforeTheEntityRotation() {
        const owner = createTemporaryObject(parentComponent, testCase)
        owner.render.rotationAxisX = 0
        owner.render.rotationAxisZ = 1
        owner.render.rotationOffset = 90
        owner.render.rotationAxisOffset = Qt.vector3d(1, 0, 0)
        owner.rotation = 90
        compareVector(placed(owner.render, Qt.vector3d(0, 1, 0)), Qt.vector3d(0, 0, 1))

        owner.render.xOffset = 5
        owner.render.scaleOffset = 2
        compareVector(placed(owner.render, Qt.vector3d(0, 1, 0)), Qt.vector3d(0, 5, 2))
    }

    function childrenOf(entity) {
        const children = []
        for (let i = 0; i < entity.data.length; ++i)
            children.push(entity.data[i])
        return children
    }

    function test_entityJoinsTheRootEntityForItsLifetime() {
        const before = childrenOf(rootEntity).length
        const owner = parentComponent.createObject(testCase)
        const entity = owner.render.renderTransform.parent
        compare(owner.render.sceneRootEntity, rootEntity)
        compare(entity.parent, rootEntity)
        verify(childrenOf(rootEntity).indexOf(entity) >= 0)

        owner.destroy()
        tryVerify(() => childrenOf(rootEntity).length === before)
    }
}
