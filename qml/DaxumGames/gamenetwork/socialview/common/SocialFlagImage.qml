import "../../gnView" as GameNetworkView

// The flag of a locale's country, for the social view; the address comes from the game
// network client that can be reached by name.
GameNetworkView.FlagImage {}
