import QtQuick
import "../../gnView" as GameNetworkView

// A user's picture cut round, for the social view: its placeholder glyph is drawn in the
// social view's icon font, the default font where no social view can be reached.
GameNetworkView.UserImage {
    placeholderFontFamily: typeof socialViewItem !== "undefined" && socialViewItem ? socialViewItem.iconFontName
                                                                                   : Qt.application.font.family
}
