// JQL built from issue ids and keys. Only digits pass as ids and only issue keys
// (PROJECT-123) as keys, so nothing from outside can change the query.

const idPattern = /^[0-9]+$/
const keyPattern = /^[A-Za-z][A-Za-z0-9_]*-[0-9]+$/

export function validIds(ids) {
    return (ids || []).map(String).filter(id => idPattern.test(id))
}

export function validKeys(keys) {
    return (keys || []).map(String).filter(key => keyPattern.test(key))
}

// "" when no valid id or key remains.
export function issueQuery(ids, keys) {
    const parts = []
    const goodIds = validIds(ids)
    const goodKeys = validKeys(keys)
    if (goodIds.length > 0)
        parts.push("id in (" + goodIds.join(",") + ")")
    if (goodKeys.length > 0)
        parts.push("key in (" + goodKeys.join(",") + ")")
    return parts.join(" OR ")
}
