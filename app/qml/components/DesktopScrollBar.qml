import QtQuick
import QtQuick.Controls as QQC2
import Daxum

// The vertical scroll bar of the application's lists and pages on the desktop: always
// shown while the content is higher than its flickable, as needed otherwise. Touch
// devices scroll without it.
QQC2.ScrollBar {
    visible: Theme.isDesktop
    width: viewHelper.scrollBarWidth
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: dp(1)
    // The bar is a child of the flickable it scrolls.
    policy: parent && parent.contentHeight > parent.height ? QQC2.ScrollBar.AlwaysOn : QQC2.ScrollBar.AsNeeded
}
