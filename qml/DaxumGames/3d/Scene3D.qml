import QtQuick
import QtQuick.Scene3D as QuickScene3D
import Qt3D.Core
import Qt3D.Render
import Qt3D.Input
import Qt3D.Extras

// The 3D world of a 2D game: a root entity with camera, frame graph and sky box,
// into which each Render3D hangs its entity. While the default frame graph is in
// use, mouse and keys steer the camera.
QuickScene3D.Scene3D {
    id: scene3D

    property alias rootEntity: root
    property alias rootEntityComponents: root.components
    property alias camera: camera

    property alias cameraPosition: camera.position
    property alias cameraUpVector: camera.upVector
    property alias cameraViewCenter: camera.viewCenter
    property alias cameraFarPlane: camera.farPlane
    property alias cameraNearPlane: camera.nearPlane

    property alias positionX: camera.position.x
    property alias positionY: camera.position.y
    property alias positionZ: camera.position.z
    property alias upVectorX: camera.upVector.x
    property alias upVectorY: camera.upVector.y
    property alias upVectorZ: camera.upVector.z
    property alias viewCenterX: camera.viewCenter.x
    property alias viewCenterY: camera.viewCenter.y
    property alias viewCenterZ: camera.viewCenter.z

    property Transform worldTransform: emptyWorldTransform
    property RenderSettings frameGraph: defaultFrameGraph
    property alias activeFrameGraph: defaultFrameGraph.activeFrameGraph
    readonly property bool isControlledCamera: frameGraph === defaultFrameGraph

    property alias skybox: skybox
    property alias skyboxCameraRotationAngle: skybox.cameraRotationAngle
    property alias skyboxCameraRotationAxis: skybox.cameraRotationAxis
    property alias skyboxBaseName: skybox.baseName
    property alias skyboxExtension: skybox.extension

    // The game's object named "window", when it has one, gives the camera its aspect ratio.
    readonly property QtObject _aspectSource: typeof window !== "undefined" ? window : null

    // The camera controller runs on frame actions, which need the logic aspect.
    aspects: ["input", "logic"]
    cameraAspectRatioMode: QuickScene3D.Scene3D.UserAspectRatio

    Entity {
        id: root

        components: [scene3D.frameGraph, scene3D.worldTransform]

        // Declared inside the root entity so that the scene knows it.
        Transform {
            id: emptyWorldTransform
        }

        Camera {
            id: camera
            projectionType: CameraLens.PerspectiveProjection
            fieldOfView: 45
            nearPlane: 0.1
            farPlane: 2000.0
            position: Qt.vector3d(0.0, 0.0, -100.0)
            upVector: Qt.vector3d(0.0, 1.0, 0.0)
            viewCenter: Qt.vector3d(0.0, 0.0, 0.0)
        }

        Binding {
            target: camera
            property: "aspectRatio"
            when: scene3D._aspectSource !== null
            value: scene3D._aspectSource ? scene3D._aspectSource.width / scene3D._aspectSource.height
                                         : camera.aspectRatio
        }

        // The scene item hands its mouse and key events to these settings.
        InputSettings {}

        OrbitCameraController {
            camera: scene3D.isControlledCamera ? camera : null
        }

        RenderSettings {
            id: defaultFrameGraph

            // Qt 3D in Qt 6 draws nothing without a surface selector at the top.
            activeFrameGraph: RenderSurfaceSelector {
                Viewport {
                    normalizedRect: Qt.rect(0.0, 0.0, 1.0, 1.0)

                    CameraSelector {
                        camera: camera

                        ClearBuffers {
                            buffers: ClearBuffers.ColorDepthBuffer
                            clearColor: "lightblue"
                        }
                    }
                }
            }
        }

        SkyboxMipso {
            id: skybox
            cameraPosition: camera.position
        }
    }
}
