import QtQuick

// A slot of a converted skeleton: placed by its bone, it shows one attachment at a
// time and carries the colour its images are tinted with.
Item {
    id: slot

    property BoneTransform bone: null
    property Item setupAttachment: null
    property Item attachment: null
    property color setupColor: "#FFFFFFFF"
    property color color: "#FFFFFFFF"

    transform: bone ? [bone] : []

    // Shows `item` instead of the current attachment; null hides the slot and keeps
    // the old attachment as `attachment`.
    function attach(item) {
        if (attachment)
            attachment.visible = false
        if (item) {
            item.parent = slot
            attachment = item
            item.visible = true
        }
        visible = !!item
    }

    function reset() {
        attach(setupAttachment)
        color = setupColor
    }

    Component.onCompleted: reset()
}
