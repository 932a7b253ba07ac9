import QtQuick
import Qt3D.Core
import Qt3D.Render

// One mesh drawn with one material. The offsets first fit the model itself to the
// world (turn a car to look forward, say); then the entity's own rotation, scale and
// position place it.
Entity {
    id: renderableEntity

    property real x: 0
    property real y: 0
    property real z: 0
    property real scale: 1.0
    property real rotationAngle: 0
    property vector3d rotationAxis: Qt.vector3d(1, 0, 0)

    property real xOffset: 0
    property real yOffset: 0
    property real zOffset: 0
    property real scaleOffset: 1.0
    property real rotationAngleOffset: 0
    property vector3d rotationAxisOffset: Qt.vector3d(1, 0, 0)

    property alias transform: transform
    property Material material: null
    property alias source: mesh.source

    components: [transform, mesh, material]

    Transform {
        id: transform

        matrix: {
            const placement = Qt.matrix4x4()
            placement.translate(Qt.vector3d(renderableEntity.x, renderableEntity.y, renderableEntity.z))
            placement.scale(renderableEntity.scale)
            placement.rotate(renderableEntity.rotationAngle, renderableEntity.rotationAxis)
            placement.translate(Qt.vector3d(renderableEntity.xOffset, renderableEntity.yOffset,
                                            renderableEntity.zOffset))
            placement.scale(renderableEntity.scaleOffset)
            placement.rotate(renderableEntity.rotationAngleOffset, renderableEntity.rotationAxisOffset)
            return placement
        }
    }

    Mesh {
        id: mesh
    }
}
