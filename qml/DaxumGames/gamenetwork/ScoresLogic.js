.pragma library
.import Daxum.impl 4.0 as Internal
.import "PagingLogic.js" as Paging

// Scores, leaderboards and challenges of the game network client. A report decides the
// new best at once on the device (so it holds offline), keeps the player's best per
// leaderboard under "userScores" of the client's user store and is reconciled with the
// server's reply. Leaderboard pages grow instead of turning, so a list stays complete
// from the top. The functions take the client (gn).

var storageKey = "userScores"

// Which list a "get_user_challenges" reply fills, by the request's filter (absent:
// "undefined") and state.
var challengeListsByQuery = {"as_challenged pending": "openChallenges",
                             "as_challenger pending": "pendingChallengesOfFriends",
                             "undefined completed": "challengeHistory"}

function isEmptyName(leaderboard) {
    return leaderboard === undefined || leaderboard === null || leaderboard === ""
}

// A name that is not a text (a level id, for instance) is used as its JSON text.
function keyOf(leaderboard, fallback) {
    if (isEmptyName(leaderboard))
        return fallback
    return typeof leaderboard === "string" ? leaderboard : JSON.stringify(leaderboard)
}

function storedScores(gn) {
    var stored = gn.userStorage.getValue(storageKey)
    return stored && typeof stored === "object" && !Array.isArray(stored) ? stored : {}
}

function storeScores(gn, scores) {
    gn.userStorage.setValue(storageKey, scores)
    gn.userScores = scores
}

function entryOf(gn, leaderboard) {
    var scores = gn.userScores
    var key = keyOf(leaderboard, gn.currentActiveLeaderboard)
    return scores && typeof scores === "object" ? scores[key] : undefined
}

function userHighscoreForLeaderboard(gn, leaderboard, returnHighscoreAsInteger) {
    var entry = entryOf(gn, leaderboard)
    var value = entry && entry.value !== undefined && entry.value !== null ? Number(entry.value) : NaN
    if (isNaN(value))
        return 0
    return returnHighscoreAsInteger ? Math.round(value) : value
}

function userPositionForLeaderboard(gn, leaderboard) {
    var entry = entryOf(gn, leaderboard)
    var pos = entry ? entry.pos : undefined
    return typeof pos === "number" && pos >= 0 ? pos + 1 : -1
}

function userTotalPlayersForLeaderboard(gn, leaderboard) {
    var entry = entryOf(gn, leaderboard)
    return entry && entry.total_scores ? entry.total_scores : -1
}

// current: the stored best as a number, or undefined when there is none.
function newBest(current, score, relative, sortOrder) {
    if (relative)
        return (current === undefined ? 0 : current) + score
    var noBest = current === undefined || current === 0
    if (isEmptyName(sortOrder) || sortOrder === "highest_is_best")
        return noBest || score > current ? score : undefined
    if (sortOrder === "lowest_is_best")
        return noBest || score < current ? score : undefined
    return undefined
}

// Decides and stores the new best of a report; returns the leaderboard key.
function recordLocally(gn, score, leaderboard, relative, sortOrder) {
    var key = keyOf(leaderboard, gn.currentActiveLeaderboard)
    var scores = storedScores(gn)
    var entry = scores[key]
    var current
    if (entry === undefined)
        entry = {"pos": -1, "value": -1}
    else if (entry.value !== undefined && entry.value !== null && !isNaN(Number(entry.value)))
        current = Number(entry.value)
    var best = newBest(current, Number(score), relative, sortOrder)
    if (best !== undefined) {
        entry.value = best
        scores[key] = entry
        storeScores(gn, scores)
        gn.newHighscore(key, best)
    }
    return key
}

function reportScore(gn, score, leaderboard, challengeIdArray, sortOrder, data, useForFacebook) {
    var key = recordLocally(gn, score, leaderboard, false, sortOrder)
    if (gn.askForWritePermissionsAtScoreOrAchievementSubmit)
        gn.showWritePermissionDialogIfNotGrantedYet()
    gn.api.reportScore(score, key, challengeIdArray, sortOrder, data, useForFacebook !== false)
    var platform = gn.gameCenterItem
    if (platform && platform.authenticated) {
        if (isEmptyName(leaderboard))
            platform.reportScore(score)
        else
            platform.reportScore(score, leaderboard)
    }
}

function reportRelativeScore(gn, score, leaderboard, challengeIdArray, data) {
    var key = recordLocally(gn, score, leaderboard, true)
    gn.api.reportRelativeScore(score, key, challengeIdArray, data)
}

// ---- replies

// "submit_score" and "add_score": the local value follows the server's unless another
// report to the same leaderboard is still waiting (its reply will).
function handleReportReply(gn, request, response) {
    var data = response.data || {}
    var key = request.key
    var entry = gn.userScores ? gn.userScores[key] : undefined
    if (entry && entry.value !== undefined
            && !gn.api.isRequestWithActionInQueue(request.action, key)) {
        if (Number(entry.value) !== Number(data.value) || entry.pos !== data.pos) {
            var scores = Internal.JsonValues.jsonCopy(gn.userScores)
            scores[key].value = data.value
            scores[key].pos = data.pos
            storeScores(gn, scores)
        }
        gn.userScoreInSync(key, Number(data.value))
    }
    if (request.challenge_ids !== undefined)
        handleScoredChallenges(gn, data.challenges)
    if (data.changed === true)
        gn.newHighscoreAfterServerApproval(key, Number(data.value), Number(data.value_change), data.pos + 1,
                                           data.pos_change)
}

function handleScoredChallenges(gn, challenges) {
    if (!Array.isArray(challenges)) {
        console.debug("ERROR: no challenges were returned although challenge_ids was added in the request")
        return
    }
    challenges.forEach(function(challenge) {
        if (challenge.state === "completed")
            gn.challengeCompleted(challenge)
        else if (challenge.state === "pending" || challenge.state === "public")
            gn.challengeWithScoreSubmitted(challenge)
        else
            console.debug("ERROR: ZMGN: unexpected state of a challenge with a submitted score:", challenge.state)
    })
}

// The server's map replaces the local one: the server wins, nothing is merged.
function handleUserScoresReply(gn, request, response) {
    var scores = response.data && typeof response.data === "object" && !Array.isArray(response.data)
        ? response.data : {}
    storeScores(gn, scores)
}

// ---- paging

// Where a list's paging entry lies in the client's paging information.
function pagingPath(key, friendsOnly, timeLimit) {
    return ["get_scores", key, String(friendsOnly), String(timeLimit)]
}

function pagingEntry(gn, key, friendsOnly, timeLimit) {
    return pagingPath(key, friendsOnly, timeLimit).reduce(function(level, name) {
        return level ? level[name] : undefined
    }, gn.pageForRequestMetaData)
}

// Changes the entry of a list (created level by level when missing) and assigns the
// paging information again, so that bindings to it see the change.
function changePagingEntry(gn, key, friendsOnly, timeLimit, change) {
    var meta = gn.pageForRequestMetaData || {}
    var level = meta
    pagingPath(key, friendsOnly, timeLimit).forEach(function(name) {
        if (!level[name] || typeof level[name] !== "object")
            level[name] = {}
        level = level[name]
    })
    change(level)
    gn.pageForRequestMetaData = meta
    return level
}

function getLeaderboardScores(gn, leaderboard, timeLimit, friendsOnly) {
    var key = keyOf(leaderboard, gn.defaultLeaderboardName)
    var entry = pagingEntry(gn, key, friendsOnly, timeLimit)
    var page = entry && entry.page ? entry.page : 1
    var perPage = entry && entry.perPage ? entry.perPage : gn.defaultPerPageCount
    gn.api.getLeaderboardScores(key, friendsOnly, timeLimit, page, perPage)
}

// The stored page grows by one page size at once and the server's first page is asked
// for with it, so a second press before the reply grows it again.
function loadMoreScores(gn, request) {
    var key = keyOf(request.leaderboard, gn.defaultLeaderboardName)
    var entry = changePagingEntry(gn, key, request.friendsOnly, request.timeLimit, function(entry) {
        entry.perPage = (entry.perPage || gn.defaultPerPageCount) + gn.defaultPerPageCount
    })
    gn.api.getLeaderboardScores(key, request.friendsOnly, request.timeLimit, undefined, entry.perPage)
}

// The rows a "get_scores" request asked for (its "per_page", else the client's page
// size) at the most: a server may send more, and each one becomes a row on the screen.
function rowsAskedFor(gn, request, rows) {
    var asked = request.per_page > 0 ? request.per_page : gn.defaultPerPageCount
    return Array.isArray(rows) && rows.length > asked ? rows.slice(0, asked) : rows
}

function handleScoresReply(gn, request, response) {
    var data = response.data && typeof response.data === "object" ? response.data : {}
    data.scores = rowsAskedFor(gn, request, data.scores)
    changePagingEntry(gn, request.key, request.friends_only, request.time_limit, function(entry) {
        Paging.writeReply(entry, data, gn.defaultPerPageCount)
    })
    gn.updateLeaderboardData(data, request)
    var view = gn.leaderboardView
    if (view && typeof view.updateLeaderboardData === "function")
        view.updateLeaderboardData(data, request)
}

function showLeaderboard(gn, leaderboard, timeFrame, showImmediately) {
    if (!isEmptyName(leaderboard))
        gn.currentActiveLeaderboard = keyOf(leaderboard)
    var view = gn.leaderboardView
    if (view) {
        if (timeFrame)
            view.timeFrame = timeFrame
        if (showImmediately !== false)
            view.visible = true
    }
    if (gn.gameNetworkView)
        gn.gameNetworkView.show("leaderboard")
}

// ---- challenges

function showChallenges(gn, filter, state) {
    gn.api.getUserChallenges(filter, state)
    gn.showChallengeView()
}

// Challenges whose score entries were deleted on the server carry no challenger score.
function handleUserChallengesReply(gn, request, response) {
    var challenges = response.data ? response.data.challenges : undefined
    gn.lastQueriedUserChallengeList = challenges
    var kept = (challenges || []).filter(function(challenge) {
        if (challenge.challenger_score)
            return true
        console.debug("WARNING: ZMGN: challenge without a challenger score dropped:", challenge.id)
        return false
    })
    var list = challengeListsByQuery[String(request.filter) + " " + request.state]
    if (list)
        gn[list] = kept
}

var challengeResults = ["lastCreatedChallengeData", "lastQueriedUserChallengeList", "lastQueriedPublicChallengeList",
                        "openChallenges", "pendingChallengesOfFriends", "challengeHistory"]

function clearLocalData(gn) {
    challengeResults.forEach(function(name) { gn[name] = undefined })
    var view = gn.leaderboardView
    if (view && typeof view.clearAllLeaderboards === "function")
        view.clearAllLeaderboards()
}

function registerResponseHandlers(gn) {
    var handlers = gn.responseHandlers
    handlers["submit_score"] = function(request, response) { handleReportReply(gn, request, response) }
    handlers["add_score"] = handlers["submit_score"]
    handlers["get_user_scores"] = function(request, response) { handleUserScoresReply(gn, request, response) }
    handlers["get_scores"] = function(request, response) { handleScoresReply(gn, request, response) }
    handlers["get_scoreboards"] = function(request, response) { gn.leaderboards = response.data }
    handlers["create_challenge"] = function(request, response) {
        gn.lastCreatedChallengeData = response.data
        gn.challengeCreated(response.data)
    }
    handlers["accept_challenge"] = function(request, response) { gn.challengeAccepted(response.data) }
    handlers["get_user_challenges"] = function(request, response) { handleUserChallengesReply(gn, request, response) }
    handlers["get_challenges"] = function(request, response) {
        gn.lastQueriedPublicChallengeList = response.data ? response.data.challenges : undefined
    }
}
