import QtQuick
import Qt3D.Extras

// A renderable entity whose material is lit and coloured by a diffuse texture map.
RenderableEntity {
    property alias texture: diffuseMaterial.diffuse
    property alias ambient: diffuseMaterial.ambient
    property alias specular: diffuseMaterial.specular
    property alias shininess: diffuseMaterial.shininess
    property alias textureScale: diffuseMaterial.textureScale

    // Qt 3D uses only textures that lie within its scene; one declared in a 2D item
    // (as in `Render3D { texture: Texture2D {…} }`) is taken into the material.
    onTextureChanged: {
        if (texture && !texture.parent)
            texture.parent = diffuseMaterial
    }

    material: DiffuseMapMaterial {
        id: diffuseMaterial
        ambient: Qt.rgba(0.5, 0.5, 0.5, 1)
        // Qt 3D's own default is nearly black; models are made for a bright highlight.
        specular: Qt.rgba(0.95, 0.95, 0.95, 1.0)
    }
}
