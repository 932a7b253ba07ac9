import QtQuick
import Qt3D.Core
import Qt3D.Render
import Qt3D.Extras

// A cube-mapped sky box that stays centred on the camera and lies on the far plane.
// Its six images are baseName + "_posx" (… "_negz") + extension; without a base name
// it draws nothing.
Entity {
    id: skybox

    property vector3d cameraPosition: Qt.vector3d(0, 0, 0)
    property string baseName: ""
    property string extension: ".png"
    property string shaderDir: Qt.resolvedUrl("shaders/")
    property real cameraRotationAngle: 0
    property vector3d cameraRotationAxis: Qt.vector3d(0, 0, 0)

    property TextureCubeMap skyboxTexture: TextureCubeMap {
        generateMipMaps: false
        magnificationFilter: Texture.Linear
        minificationFilter: Texture.Linear
        wrapMode {
            x: WrapMode.ClampToEdge
            y: WrapMode.ClampToEdge
        }

        SkyboxFace { face: Texture.CubeMapPositiveX; suffix: "_posx" }
        SkyboxFace { face: Texture.CubeMapPositiveY; suffix: "_posy" }
        SkyboxFace { face: Texture.CubeMapPositiveZ; suffix: "_posz" }
        SkyboxFace { face: Texture.CubeMapNegativeX; suffix: "_negx" }
        SkyboxFace { face: Texture.CubeMapNegativeY; suffix: "_negy" }
        SkyboxFace { face: Texture.CubeMapNegativeZ; suffix: "_negz" }
    }

    enabled: baseName !== ""
    components: enabled ? [mesh, material, transform] : []

    component SkyboxFace: TextureImage {
        property string suffix

        mirrored: false
        // No file is asked for while there is no base name.
        source: skybox.enabled ? skybox.baseName + suffix + skybox.extension : ""
    }

    component SkyboxPass: RenderPass {
        property string shaderFolder

        shaderProgram: ShaderProgram {
            vertexShaderCode: loadSource(skybox.shaderDir + shaderFolder + "/skybox.vert")
            fragmentShaderCode: loadSource(skybox.shaderDir + shaderFolder + "/skybox.frag")
        }
        // Seen from inside: the camera looks at the back faces.
        renderStates: [
            CullFace { mode: CullFace.Front },
            DepthTest { depthFunction: DepthTest.LessOrEqual }
        ]
    }

    CuboidMesh {
        id: mesh
        yzMeshResolution: Qt.size(2, 2)
        xzMeshResolution: Qt.size(2, 2)
        xyMeshResolution: Qt.size(2, 2)
    }

    Transform {
        id: transform
        rotation: fromAxisAndAngle(skybox.cameraRotationAxis, skybox.cameraRotationAngle)
        translation: skybox.cameraPosition
    }

    Material {
        id: material

        parameters: Parameter {
            name: "skyboxTexture"
            value: skybox.skyboxTexture
        }

        effect: Effect {
            techniques: [
                // Qt 3D's default renderer in Qt 6.
                Technique {
                    graphicsApiFilter {
                        api: GraphicsApiFilter.RHI
                        profile: GraphicsApiFilter.NoProfile
                        majorVersion: 1
                        minorVersion: 0
                    }
                    renderPasses: SkyboxPass { shaderFolder: "rhi" }
                },
                // Qt 3D's OpenGL renderer.
                Technique {
                    graphicsApiFilter {
                        api: GraphicsApiFilter.OpenGL
                        profile: GraphicsApiFilter.CoreProfile
                        majorVersion: 3
                        minorVersion: 1
                    }
                    renderPasses: SkyboxPass { shaderFolder: "gl3" }
                },
                Technique {
                    graphicsApiFilter {
                        api: GraphicsApiFilter.OpenGL
                        profile: GraphicsApiFilter.NoProfile
                        majorVersion: 2
                        minorVersion: 0
                    }
                    renderPasses: SkyboxPass { shaderFolder: "es2" }
                },
                Technique {
                    graphicsApiFilter {
                        api: GraphicsApiFilter.OpenGLES
                        profile: GraphicsApiFilter.NoProfile
                        majorVersion: 2
                        minorVersion: 0
                    }
                    renderPasses: SkyboxPass { shaderFolder: "es2" }
                }
            ]
        }
    }
}
