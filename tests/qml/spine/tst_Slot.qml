import QtQuick
import QtTest
import Daxum

// A slot shows one attachment at a time, placed by its bone, and returns to its
// setup attachment and colour on reset().
TestCase {
    id: testCase
    name: "Slot"
    // Visibility is what a slot shows: the test items lie in a shown window.
    when: windowShown
    visible: true

    Component {
        id: slotWithAttachments

        Item {
            property alias slot: slot
            property alias arm: arm
            property alias hand: hand
            property alias bone: bone

            BoneTransform {
                id: bone
                x: 30
                y: 40
            }
            Slot {
                id: slot
                bone: bone
                setupAttachment: arm
                setupColor: "#80ff0000"
            }
            Attachment {
                id: arm
                setupParent: slot
            }
            Attachment {
                id: hand
            }
        }
    }

    function test_setupStateAtCompletion() {
        const root = createTemporaryObject(slotWithAttachments, testCase)
        compare(root.slot.attachment, root.arm)
        compare(root.arm.parent, root.slot)
        verify(root.slot.visible)
        verify(Qt.colorEqual(root.slot.color, "#80ff0000"))
    }

    function test_attachNullHidesTheSlot() {
        const root = createTemporaryObject(slotWithAttachments, testCase)
        root.slot.attach(null)
        verify(!root.slot.visible)
        verify(!root.arm.visible)
        compare(root.slot.attachment, root.arm)

        root.slot.attach(root.hand)
        verify(root.slot.visible)
        verify(root.hand.visible)
        verify(!root.arm.visible)
        compare(root.hand.parent, root.slot)
        compare(root.slot.attachment, root.hand)
    }

    function test_resetReturnsToTheSetupAttachmentAndColour() {
        const root = createTemporaryObject(slotWithAttachments, testCase)
        root.slot.attach(null)
        root.slot.color = "blue"
        root.slot.reset()
        compare(root.slot.attachment, root.arm)
        verify(root.arm.visible)
        verify(root.slot.visible)
        verify(Qt.colorEqual(root.slot.color, "#80ff0000"))
    }

    function test_theBonePlacesTheSlot() {
        const root = createTemporaryObject(slotWithAttachments, testCase)
        compare(root.slot.mapToItem(root, 1, 2), Qt.point(31, 42))
        root.bone.x = 0
        compare(root.slot.mapToItem(root, 1, 2), Qt.point(1, 42))
    }
}
