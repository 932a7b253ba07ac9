.pragma library

// What the achievement delegates show of an achievement: a missing text is empty, a
// missing number 0.

function text(value) {
    return typeof value === "string" ? value : ""
}

function number(value) {
    return typeof value === "number" && isFinite(value) ? value : 0
}

// The progress in whole percent.
function percentText(achievement) {
    return Math.round(number(achievement.percent) * 100)
}

// An earned achievement shows its text for after unlocking, when it has one.
function description(achievement) {
    var after = text(achievement.descriptionAfterUnlocking)
    return achievement.unlocked === true && after !== "" ? after : text(achievement.description)
}

function click(view, achievement, index) {
    console.debug("clicked achievement model:", achievement, index)
    view.achievementClicked(text(achievement.key), index)
}
