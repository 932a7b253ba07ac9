import QtQuick

// The in-game notification bar a game gives the multiplayer item: whoever routes a push
// notification to the bar calls display(); the bar decides how to show it.
Item {
    signal display(string message, var additionalData, bool isActive)
}
