import QtQuick
import QtQuick.Window
import QtTest
import Qt3D.Core
import Qt3D.Render
import Daxum

// Runs in a real window (Xvfb, OpenGL): Qt 3D draws nothing offscreen. The scene's
// camera, input control and sky box, and a textured model drawn through Render3D.
TestCase {
    id: testCase
    name: "Scene3D"
    when: windowShown

    // Named "window" as a game names its window: the camera takes its aspect ratio.
    Window {
        id: window
        width: 200
        height: 100
        visible: true

        Scene3D {
            id: scene
            anchors.fill: parent
        }

        Item {
            id: carItem

            Render3D {
                sceneRootEntity: scene.rootEntity
                source: Qt.resolvedUrl("scene3d/cube.obj")
                texture: Texture2D {
                    TextureImage {
                        source: Qt.resolvedUrl("scene3d/green.png")
                    }
                }
            }
        }
    }

    RenderSettings {
        id: otherFrameGraph
    }

    property RenderSettings defaultFrameGraph

    function initTestCase() {
        defaultFrameGraph = scene.frameGraph
    }

    function cleanup() {
        scene.frameGraph = defaultFrameGraph
        carItem.x = 0
        scene.skyboxBaseName = ""
        scene.skyboxCameraRotationAngle = 0
        scene.skyboxCameraRotationAxis = Qt.vector3d(0, 0, 0)
    }

    function pixelAt(x, y) {
        return grabImage(window.contentItem).pixel(x, y)
    }

    function cameraController() {
        const nodes = scene.rootEntity.data
        for (let i = 0; i < nodes.length; ++i) {
            if (nodes[i].linearSpeed !== undefined)
                return nodes[i]
        }
        return null
    }

    function test_camera() {
        compare(scene.cameraPosition, Qt.vector3d(0, 0, -100))
        compare(scene.cameraUpVector, Qt.vector3d(0, 1, 0))
        compare(scene.cameraViewCenter, Qt.vector3d(0, 0, 0))
        fuzzyCompare(scene.cameraNearPlane, 0.1, 1e-6)
        compare(scene.cameraFarPlane, 2000)
        compare(scene.camera.fieldOfView, 45)
        compare(scene.camera.aspectRatio, 2)
        window.width = 300
        tryCompare(scene.camera, "aspectRatio", 3)
        window.width = 200
        tryCompare(scene.camera, "aspectRatio", 2)
    }

    function test_rootEntityHoldsFrameGraphAndWorldTransform() {
        compare(scene.rootEntityComponents.length, 2)
        compare(scene.rootEntityComponents[0], scene.frameGraph)
        compare(scene.rootEntityComponents[1], scene.worldTransform)
    }

    function test_cameraVectorsByComponent() {
        scene.positionX = 5
        scene.upVectorZ = 1
        scene.viewCenterY = -3
        compare(scene.cameraPosition, Qt.vector3d(5, 0, -100))
        compare(scene.cameraUpVector, Qt.vector3d(0, 1, 1))
        compare(scene.cameraViewCenter, Qt.vector3d(0, -3, 0))
        scene.cameraPosition = Qt.vector3d(0, 0, -100)
        scene.cameraUpVector = Qt.vector3d(0, 1, 0)
        scene.cameraViewCenter = Qt.vector3d(0, 0, 0)
    }

    // A drag with the left button held turns the camera about its view centre.
    function test_dragSteersTheCamera() {
        let dragX = 100
        mousePress(scene, dragX, 50)
        tryVerify(() => {
            dragX += 5
            mouseMove(scene, dragX, 50)
            return scene.cameraPosition.x !== 0
        })
        mouseRelease(scene, dragX, 50)
        fuzzyCompare(scene.cameraPosition.length(), 100, 0.5)
        scene.cameraPosition = Qt.vector3d(0, 0, -100)
        scene.cameraViewCenter = Qt.vector3d(0, 0, 0)
        scene.cameraUpVector = Qt.vector3d(0, 1, 0)
    }

    function test_otherFrameGraphEndsInputControl() {
        verify(scene.isControlledCamera)
        compare(cameraController().camera, scene.camera)

        scene.frameGraph = otherFrameGraph
        verify(!scene.isControlledCamera)
        compare(cameraController().camera, null)
        compare(scene.rootEntityComponents[0], otherFrameGraph)
    }

    function test_clearColourWithoutSkybox() {
        compare(scene.skybox.components.length, 0)
        verify(!scene.skybox.enabled)
        tryVerify(() => Qt.colorEqual(pixelAt(5, 5), "lightblue"))
    }

    // The camera looks along +z at the box's yellow +z face; turned half round about
    // the y axis, the box shows its blue -z face there.
    function test_skyboxFollowsItsBaseNameAndRotation() {
        scene.skyboxBaseName = Qt.resolvedUrl("scene3d/sky")
        compare(scene.skybox.components.length, 3)
        verify(scene.skybox.enabled)
        tryVerify(() => Qt.colorEqual(pixelAt(5, 5), "#ffff00"))

        scene.skyboxCameraRotationAxis = Qt.vector3d(0, 1, 0)
        scene.skyboxCameraRotationAngle = 180
        tryVerify(() => Qt.colorEqual(pixelAt(5, 5), "#0000ff"))

        scene.skyboxBaseName = ""
        compare(scene.skybox.components.length, 0)
        tryVerify(() => Qt.colorEqual(pixelAt(5, 5), "lightblue"))
    }

    // No light in the scene: the model shows its texture times the ambient colour.
    function test_modelDrawnWithItsTexture() {
        tryVerify(() => {
            const centre = pixelAt(100, 50)
            return centre.g > 0.3 && centre.r < 0.1 && centre.b < 0.1
        })
        carItem.x = 100
        tryVerify(() => Qt.colorEqual(pixelAt(100, 50), "lightblue"))
    }
}
