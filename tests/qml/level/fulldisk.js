// Saving many large levels on a disk that has room for only some of them.
.pragma library

var levelCount = 40
var fillerLength = 200 * 1024
// Room for about 15 such levels in one database file.
var diskSize = 3 * 1024 * 1024

function filler() {
    return "x".repeat(fillerLength)
}

// Saves `levelCount` levels made by makeLevel(index) while no file may grow past
// `diskSize`. The result: the levels that save(level) said were stored, and those it
// said were not.
function saveAll(limiter, makeLevel, save) {
    var result = {stored: [], refused: []}
    limiter.limit(diskSize)
    try {
        for (var i = 0; i < levelCount; ++i) {
            var level = makeLevel(i)
            if (save(level))
                result.stored.push(level)
            else
                result.refused.push(level)
        }
    } finally {
        limiter.lift()
    }
    return result
}
