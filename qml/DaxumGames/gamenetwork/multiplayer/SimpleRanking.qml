import QtQuick

// A ranking strategy of three named levels, each standing for a matchmaking ranking. The
// profile screen lists levelKeys(), preselects the level of the user's ranking and, on a
// choice, sets level and the user's ranking to getRanking().
Item {
    // Whether users may choose their level on the profile screen.
    property bool userChangeable: true
    property var user
    property var levels: ({ "easy": 800, "medium": 1000, "hard": 1200 })
    property string level: "easy"

    onLevelChanged: console.debug("My current level is " + level)

    function levelKeys() {
        return ["easy", "medium", "hard"]
    }

    // The ranking of the current level; the first level's when level names none.
    function getRanking() {
        const ranking = level in levels ? levels[level] : levels[levelKeys()[0]]
        console.debug("My current ranking is " + ranking + " " + level)
        return ranking
    }

    // The first level whose ranking is exactly `ranking`; undefined when none is.
    function getLevelFor(ranking) {
        return levelKeys().find(key => levels[key] === ranking)
    }

    // The index of the first level whose ranking is exactly `ranking`; -1 when none is.
    function getLevelIndexFor(ranking) {
        const keys = levelKeys()
        console.debug("Get level " + keys)
        return keys.findIndex(key => {
            console.debug("Get level " + key + " " + levels[key] + " " + ranking)
            return levels[key] === ranking
        })
    }
}
