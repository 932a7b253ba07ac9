import QtQuick
import QtQuick.Controls

// A scroll view whose two scroll bars take their look from the game style in the
// window's settings.
ScrollView {
    id: gameScrollView

    ScrollBar.vertical: GameScrollBar {
        parent: gameScrollView
        x: gameScrollView.width - width
        y: gameScrollView.topPadding
        height: gameScrollView.availableHeight
        scrollView: gameScrollView
    }

    ScrollBar.horizontal: GameScrollBar {
        parent: gameScrollView
        x: gameScrollView.leftPadding
        y: gameScrollView.height - height
        width: gameScrollView.availableWidth
        scrollView: gameScrollView
    }
}
