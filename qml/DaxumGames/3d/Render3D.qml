import QtQuick
import Qt3D.Core

// Draws a textured 3D model for its parent 2D item: the model's entity hangs under
// the scene's root entity and follows the parent's position (negated into the 3D
// frame), rotation and scale.
Item {
    id: render3D

    // The game window offers the scene's root entity under this name.
    property Entity sceneRootEntity: typeof rootEntity !== "undefined" ? rootEntity : null

    property alias source: renderEntity.source
    property alias texture: renderEntity.texture
    property alias rotationAxis: renderEntity.rotationAxis
    property alias rotationAxisX: renderEntity.rotationAxis.x
    property alias rotationAxisY: renderEntity.rotationAxis.y
    property alias rotationAxisZ: renderEntity.rotationAxis.z
    property alias material: renderEntity.material
    property alias ambient: renderEntity.ambient
    property alias specular: renderEntity.specular
    property alias shininess: renderEntity.shininess
    property alias textureScale: renderEntity.textureScale
    property alias scaleOffset: renderEntity.scaleOffset
    property alias xOffset: renderEntity.xOffset
    property alias yOffset: renderEntity.yOffset
    property alias zOffset: renderEntity.zOffset
    property alias rotationOffset: renderEntity.rotationAngleOffset
    property alias rotationAxisOffset: renderEntity.rotationAxisOffset
    property alias rotationAxisXOffset: renderEntity.rotationAxisOffset.x
    property alias rotationAxisYOffset: renderEntity.rotationAxisOffset.y
    property alias rotationAxisZOffset: renderEntity.rotationAxisOffset.z
    property alias renderTransform: renderEntity.transform
    property alias components: renderEntity.components

    x: -parent.x
    y: -parent.y
    z: -parent.z
    rotation: parent.rotation
    scale: parent.scale

    RenderEntityDiffuse {
        id: renderEntity

        x: render3D.x
        y: render3D.y
        z: render3D.z
        rotationAngle: render3D.rotation
        scale: render3D.scale

        // Qt 3D draws only what lies below the scene's root entity.
        Component.onCompleted: renderEntity.parent = render3D.sceneRootEntity
        // Leaves the scene together with its Render3D, which no longer owns it.
        Component.onDestruction: {
            renderEntity.parent = null
            renderEntity.destroy()
        }
    }
}
