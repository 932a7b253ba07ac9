import QtQml

// One achievement a game declares in the client's achievements list. The key names it
// at the server and at the platform game service; counter and the server times are
// filled in from the server's progress by the achievement screen.
QtObject {
    id: achievement

    property string key
    property int target: 1
    property int points: 5
    property bool hidden: false
    // Game data that never goes to the server.
    property var localData
    property string name
    property string description
    property string descriptionAfterUnlocking
    property url iconSource
    property var iconSourceVariant
    // Per-achievement data stored at the server.
    property string data
    property bool registerOnFacebook: true

    property int counter: 0
    property bool unlocked: counter >= target
    property real percent: counter / target
    property string awardedAt
    property string updatedAt
    property string createdAt
    property int pictureId: 0

    // The fields the server stores for the game; with an action "save_achievement" this
    // registers the achievement.
    function generateServerRequestObject() {
        return {"key": key, "target": target, "points": points, "name": name, "description": description,
                "data": data, "registered_on_facebook": registerOnFacebook}
    }
}
