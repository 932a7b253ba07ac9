.pragma library

// Relative weights: an object from name to weight, walked in the order its
// entries were written.

function total(weights) {
    let sum = 0
    for (const name in weights)
        sum += weights[name]
    return sum
}

// The name whose share of [0, total) holds `value`; each name's share is as long
// as its weight, one after the other. Empty when none holds it (no positive weight).
function pick(weights, value) {
    let sum = 0
    for (const name in weights) {
        if (value < sum + weights[name])
            return name
        sum += weights[name]
    }
    return ""
}
