import QtQuick
import QtTest
import Daxum

// A skeleton image takes its slot's colour: the colour's alpha becomes its opacity,
// and any colour but opaque white turns its tint layer on. Its poses apply centre
// first, then scale, rotation and translation.
TestCase {
    id: testCase
    name: "SpineImage"

    Component {
        id: imageInASlot

        Item {
            property alias slot: slot
            property alias image: image

            Slot {
                id: slot
                setupAttachment: attachment
                Attachment {
                    id: attachment
                    setupParent: slot
                    SpineImage {
                        id: image
                        width: 20
                        height: 10
                    }
                }
            }
        }
    }

    function test_slotColourSetsOpacityAndLayer_data() {
        return [
            { tag: "opaque white", color: "#ffffffff", opacity: 1, layer: false },
            { tag: "white at one half", color: "#80ffffff", opacity: 128 / 255, layer: true },
            { tag: "opaque red", color: "#ffff0000", opacity: 1, layer: true },
            { tag: "transparent red", color: "#00ff0000", opacity: 0, layer: true },
        ]
    }

    function test_slotColourSetsOpacityAndLayer(data) {
        const root = createTemporaryObject(imageInASlot, testCase)
        root.slot.color = data.color
        verify(Qt.colorEqual(root.image.color, data.color))
        fuzzyCompare(root.image.opacity, data.opacity, 1e-6)
        compare(root.image.layer.enabled, data.layer)
    }

    function test_alphaOneHalf() {
        const root = createTemporaryObject(imageInASlot, testCase)
        root.slot.color = Qt.rgba(1, 1, 1, 0.5)
        fuzzyCompare(root.image.opacity, 0.5, 1e-4)
        verify(root.image.layer.enabled)
        root.slot.color = "white"
        compare(root.image.opacity, 1)
        verify(!root.image.layer.enabled)
    }

    Component {
        id: looseImage
        SpineImage {}
    }

    function test_withoutASlotTheImageIsWhite() {
        const image = createTemporaryObject(looseImage, testCase)
        verify(Qt.colorEqual(image.color, "#ffffffff"))
        compare(image.opacity, 1)
        verify(!image.layer.enabled)
    }

    function test_posesApplyInOrder() {
        const root = createTemporaryObject(imageInASlot, testCase)
        const image = root.image
        image.scale.xScale = 2
        image.scale.yScale = 2
        image.rot.angle = 90
        image.trans.x = 100
        // (0, 0) → centred (−10, −5) → scaled (−20, −10) → turned (10, −20) → moved.
        const point = image.mapToItem(root, 0, 0)
        fuzzyCompare(point.x, 110, 1e-9)
        fuzzyCompare(point.y, -20, 1e-9)
        image.width = 40
        const wider = image.mapToItem(root, 0, 0)
        fuzzyCompare(wider.y, -40, 1e-9)
    }
}
