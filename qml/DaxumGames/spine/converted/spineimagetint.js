.pragma library

// The colour a skeleton image is tinted with: its slot's colour (the slot holds the
// image's attachment), white when there is none.
function slotColor(image) {
    const slot = image.parent ? image.parent.parent : null
    return slot && slot.color !== undefined ? slot.color : "#ffffffff"
}

// Whether `color` changes an image at all, so that it needs its tint layer.
function isTinted(color) {
    return !Qt.colorEqual(color, "#ffffffff")
}
