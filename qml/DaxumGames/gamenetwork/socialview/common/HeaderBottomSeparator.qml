import "../../gnView" as GameNetworkView

// The one-pixel line between the sections of a social page, in the view's separator colour.
GameNetworkView.HeaderBottomSeparator {}
