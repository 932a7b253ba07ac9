import QtQuick
import Daxum.impl 4
import "../"

// A mouse area that drives a ripple effect from its presses (Android look) and shows
// a hover highlight (desktop look). It follows its presses natively; the ripple and
// the highlight are made on the first press or hover, so that the many rows of a long
// list carry neither.
RippleMouseAreaBase {
    hoverEnabled: Theme.isDesktop
    // Hidden while disabled, so that it does not change the cursor shape.
    visible: enabled
    clip: radius === 0
}
