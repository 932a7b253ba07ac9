// Whether a flickable with this direction and these sizes moves sideways; the
// desktop wheel scrolling of lists and flickables is vertical only.
function isHorizontal(flickableDirection, contentWidth, width) {
    switch (flickableDirection) {
    case Flickable.AutoFlickDirection:
        return contentWidth !== width
    case Flickable.AutoFlickIfNeeded:
        return contentWidth > width
    case Flickable.HorizontalFlick:
    case Flickable.HorizontalAndVerticalFlick:
        return true
    default:
        return false
    }
}
