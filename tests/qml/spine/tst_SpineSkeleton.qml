import QtQuick
import QtTest
import Daxum

// The skeleton root: switching animations, returning to the setup state, and the
// box around its images.
TestCase {
    id: testCase
    name: "SpineSkeleton"
    // Visibility is what a slot shows: the test items lie in a shown window.
    when: windowShown
    visible: true

    Component {
        id: skeletonWithAnimations

        SpineSkeleton {
            property ParallelAnimation walkAnimation: ParallelAnimation {
                NumberAnimation { duration: 100000 }
            }
            property ParallelAnimation jumpAnimation: ParallelAnimation {
                NumberAnimation { duration: 100000 }
            }
        }
    }

    function recordRuns(skeleton) {
        const order = []
        for (const name of ["walk", "jump"]) {
            const animation = skeleton[name + "Animation"]
            animation.started.connect(() => order.push(name + " started"))
            animation.stopped.connect(() => order.push(name + " stopped"))
        }
        return order
    }

    function test_animateStopsTheCurrentAnimationFirst() {
        const skeleton = createTemporaryObject(skeletonWithAnimations, testCase)
        const order = recordRuns(skeleton)
        skeleton.animate(skeleton.walkAnimation)
        skeleton.animate(skeleton.jumpAnimation)
        compare(order, ["walk started", "walk stopped", "jump started"])
        verify(!skeleton.walkAnimation.running)
        verify(skeleton.jumpAnimation.running)
        compare(skeleton.currentAnimation, skeleton.jumpAnimation)
    }

    function test_animateTheRunningAnimationRestartsIt() {
        const skeleton = createTemporaryObject(skeletonWithAnimations, testCase)
        skeleton.animate(skeleton.walkAnimation)
        const order = recordRuns(skeleton)
        skeleton.animate(skeleton.walkAnimation)
        compare(order, ["walk stopped", "walk started"])
        verify(skeleton.walkAnimation.running)
    }

    Component {
        id: posedSkeleton

        SpineSkeleton {
            property alias bone: bone
            property alias slot: slot
            property alias arm: arm
            property alias leg: leg

            Bone {
                id: bone
                setupRot.angle: 30
            }
            Attachment {
                id: arm
                setupParent: slot
            }
            Slot {
                id: slot
                setupAttachment: arm
                setupColor: "red"
            }
            Attachment {
                id: leg
            }
        }
    }

    function test_resetReturnsChildrenAndResourcesToTheSetupState() {
        const skeleton = createTemporaryObject(posedSkeleton, testCase)
        skeleton.bone.rot.angle = 90
        skeleton.slot.attach(skeleton.leg)
        skeleton.slot.color = "blue"
        skeleton.reset()
        compare(skeleton.bone.rot.angle, 30)
        compare(skeleton.slot.attachment, skeleton.arm)
        verify(skeleton.arm.visible)
        verify(!skeleton.leg.visible)
        verify(Qt.colorEqual(skeleton.slot.color, "red"))
    }

    Component {
        id: emptySkeleton
        SpineSkeleton {
            boundingBoxEnabled: true
        }
    }

    function test_boundingBoxWithoutImages() {
        const skeleton = createTemporaryObject(emptySkeleton, testCase)
        tryCompare(skeleton, "boundingBox", Qt.rect(1000, 1000, -2000, -2000))
        compare(skeleton.boundingBoxItem.x, 1000)
        compare(skeleton.boundingBoxItem.width, -2000)
    }

    Component {
        id: skeletonWithImages

        SpineSkeleton {
            boundingBoxEnabled: true
            property alias image: image

            Slot {
                id: imageSlot
                x: 5
                setupAttachment: imageAttachment
                Attachment {
                    id: imageAttachment
                    setupParent: imageSlot
                    SpineImage {
                        id: image
                        width: 20
                        height: 10
                        trans.x: 100
                        trans.y: 50
                    }
                    Item {
                        function meshRect() {
                            return Qt.rect(-30, -40, 10, 10)
                        }
                    }
                    Item {
                        function meshRect() {
                            return Qt.rect(0, 0, 2e6, 10)
                        }
                    }
                    // Neither an image nor a mesh.
                    Rectangle {
                        x: 2000
                        width: 10
                        height: 10
                    }
                }
            }
        }
    }

    function test_boundingBoxSpansImagesAndMeshes() {
        const skeleton = createTemporaryObject(skeletonWithImages, testCase)
        // The image is centred on its origin: (95, 45)–(115, 55) with the slot's x.
        tryCompare(skeleton, "boundingBox", Qt.rect(-25, -40, 140, 95))
        skeleton.image.trans.x = 200
        tryCompare(skeleton, "boundingBox", Qt.rect(-25, -40, 240, 95))
        compare(skeleton.boundingBoxItem.width, 240)
    }
}
