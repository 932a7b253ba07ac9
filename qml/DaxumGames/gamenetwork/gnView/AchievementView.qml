import QtQuick
import "AchievementSync.js" as AchievementSync

// The achievement screen: the game's achievements with the player's progress, drawn by
// a replaceable delegate. It keeps the game's declarations and the server's in step:
// on the first progress reply of a development build on the desktop it registers the
// new or changed achievements at the server, and every change of the player's progress
// is copied into the game's Achievement objects.
Item {
    id: achievementView

    property var gameNetworkItem: typeof gameNetwork !== "undefined" ? gameNetwork : undefined
    property var achievements: gameNetworkItem ? gameNetworkItem.achievements : undefined
    // True: every achievement is sent at the next registration, changed or not.
    property bool updateServerAchievementData: false
    // The server request objects of the achievements as the game declared them.
    property var initialAchievementValues
    // The default delegate then has a button that hides the screen.
    property bool debugMode: false
    property Component achievementDelegate: AchievementDelegate {}
    property bool __isFirstTimeServerAchievementsAreReturned: true
    property bool __achievementsFirstLoaded: true

    // `index`: the achievement's position in `achievements`.
    signal achievementClicked(string key, int index)

    // Told when the screen shows without achievements: a game that declares none and never
    // shows the screen is not told.
    function warnAboutMissingAchievements(list) {
        console.debug("WARNING: no achievements set for AchievementView:", list,
                      " - define the achievements in the DaxumGameNetwork component!")
    }

    // Takes the declarations before cached or server values overwrite them; acts once.
    function setInitialAchievementValues() {
        if (!__achievementsFirstLoaded)
            return
        initialAchievementValues = (achievements || []).map(achievement => achievement.generateServerRequestObject())
        __achievementsFirstLoaded = false
    }

    // Registers the new or changed achievements at the server, once, during development.
    function updateServerAchievementsFromClientAchievements(userAchievements) {
        if (system.publishBuild || !system.desktopPlatform || !__isFirstTimeServerAchievementsAreReturned)
            return
        for (const declared of initialAchievementValues || []) {
            if (AchievementSync.differsOnServer(gameNetworkItem, declared, userAchievements) || updateServerAchievementData)
                gameNetworkItem.api.saveAchievement(Object.assign({}, declared))
        }
        __isFirstTimeServerAchievementsAreReturned = false
    }

    function updateClientAchievementsFromServerAchievements() {
        const progress = gameNetworkItem.userAchievements
        if (progress)
            AchievementSync.copyProgress(gameNetworkItem, achievements || [], progress)
        else
            AchievementSync.resetProgress(achievements || [])
    }

    visible: false
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    Component.onCompleted: setInitialAchievementValues()
    onVisibleChanged: {
        if (visible && (!achievements || achievements.length === 0))
            warnAboutMissingAchievements(achievements)
    }

    Connections {
        target: achievementView.gameNetworkItem || null

        function onUserAchievementsChanged() {
            achievementView.setInitialAchievementValues()
            achievementView.updateClientAchievementsFromServerAchievements()
        }
    }

    Loader {
        objectName: "achievementContent"
        anchors.fill: parent
        sourceComponent: achievementView.achievementDelegate
    }
}
