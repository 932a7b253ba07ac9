import QtQuick
import QtTest
import Daxum
import DaxumTest

// A skeleton image from the skeleton's sprite sheet: it takes the root's image
// folder once, finds "sprites.json" there and names its frame after the image's
// file below the folder, the first "/" made "_".
TestCase {
    id: testCase
    name: "SpineImagePacked"
    // The atlas sprite reads its frame when it is drawn.
    when: windowShown
    visible: true

    // The skeleton's folder holds sprites.json with the frames "arm_left.png"
    // (16 × 8) and "head.png" (8 × 8).
    readonly property string folder: Qt.resolvedUrl("skeleton/")

    Component {
        id: packedSkeleton

        SpineSkeleton {
            property string imageFolderAndDash: testCase.folder
            property alias image: image

            Slot {
                id: slot
                setupAttachment: attachment
                Attachment {
                    id: attachment
                    setupParent: slot
                    SpineImagePacked {
                        id: image
                        width: 20
                        height: 10
                        source: testCase.folder + "arm/left.png"
                    }
                }
            }
        }
    }

    function test_frameFromTheSkeletonsSheet() {
        const skeleton = createTemporaryObject(packedSkeleton, testCase)
        const image = skeleton.image
        compare(image.spineElement, skeleton)
        compare(image.spineFolder, folder)
        compare(image.spriteSheetSource, folder + "sprites.json")
        compare(image.sourceFileName, "arm_left.png")
        const sprite = image.children[0]
        compare(String(sprite.source), folder + "sprites.json")
        compare(sprite.frameNames, ["arm_left.png"])
        tryCompare(sprite, "implicitWidth", 16)
        compare(sprite.width, 20)
        compare(sprite.height, 10)

        image.source = folder + "head.png"
        compare(sprite.frameNames, ["head.png"])
        tryCompare(sprite, "implicitWidth", 8)
    }

    function test_theFolderIsTakenOnce() {
        const skeleton = createTemporaryObject(packedSkeleton, testCase)
        const attachment = skeleton.image.parent
        skeleton.imageFolderAndDash = "/b/"
        skeleton.image.parent = null
        compare(skeleton.image.spineElement, null)
        skeleton.image.parent = attachment
        compare(skeleton.image.spineElement, skeleton)
        compare(skeleton.image.spineFolder, folder)
    }

    Component {
        id: skeletonWithoutFolder

        SpineSkeleton {
            property alias image: image

            Slot {
                id: slot
                setupAttachment: attachment
                Attachment {
                    id: attachment
                    setupParent: slot
                    SpineImagePacked {
                        id: image
                        source: "/a/img/arm/left.png"
                    }
                }
            }
        }
    }

    function test_aRootWithoutImageFolderLeavesTheFolderEmpty() {
        LogMessages.clear()
        const skeleton = createTemporaryObject(skeletonWithoutFolder, testCase)
        compare(skeleton.image.spineElement, skeleton)
        compare(skeleton.image.spineFolder, "")
        compare(skeleton.image.spriteSheetSource, "")
        compare(LogMessages.texts, [])
    }

    Component {
        id: looseImage
        SpineImagePacked {}
    }

    function test_sourceFileName_data() {
        return [
            { tag: "one folder below", folder: "/a/img/", source: "/a/img/arm/left.png", name: "arm_left.png" },
            { tag: "two folders below", folder: "/a/img/", source: "/a/img/arm/left/hand.png", name: "arm_left/hand.png" },
            { tag: "beside the folder", folder: "/a/img/", source: "/a/img/hand.png", name: "hand.png" },
            { tag: "outside the folder", folder: "/a/img/", source: "/b/hand.png", name: "d.png" },
            { tag: "no folder", folder: "", source: "/b/hand.png", name: "_b/hand.png" },
        ]
    }

    function test_sourceFileName(data) {
        const image = createTemporaryObject(looseImage, testCase, { spineFolder: data.folder, source: data.source })
        compare(image.spineElement, null)
        compare(image.sourceFileName, data.name)
        compare(image.spriteSheetSource, data.folder === "" ? "" : data.folder + "sprites.json")
    }

    function test_tintLikeASpineImage() {
        const skeleton = createTemporaryObject(packedSkeleton, testCase)
        skeleton.image.parent.parent.color = Qt.rgba(1, 1, 1, 0.5)
        fuzzyCompare(skeleton.image.opacity, 0.5, 1e-4)
        verify(skeleton.image.layer.enabled)
    }
}
