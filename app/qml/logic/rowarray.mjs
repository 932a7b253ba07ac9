// Inserting into and removing from a long array of rows. The elements before or after
// the place move, whichever are fewer: the script engine adds and takes an array's
// first element without moving the others, so a change near the top (today's rows)
// costs the same with any number of rows.

export function insertAt(rows, at, row) {
    if (at >= rows.length / 2) {
        rows.splice(at, 0, row)
        return
    }
    rows.unshift(row)
    rows.copyWithin(0, 1, at + 1)
    rows[at] = row
}

export function removeAt(rows, at) {
    if (at >= rows.length / 2) {
        rows.splice(at, 1)
        return
    }
    rows.copyWithin(1, 0, at)
    rows.shift()
}
