// Shape checks of values that come from Jira or from the local store.

export function isObject(value) {
    return !!value && typeof value === "object" && !Array.isArray(value)
}

// A Jira id: a non-empty text or a whole number.
export function isId(value) {
    return (typeof value === "string" && value !== "") || Number.isInteger(value)
}

// An object of records by key for keys from outside (a site's id, a Jira id): it has
// no prototype, so that every text, "__proto__" and "constructor" among them, is a
// plain key of its own and no key reads an inherited member.
export function recordsByKey() {
    return Object.create(null)
}

// The objects of a list; anything else gives none.
export function entries(value) {
    return Array.isArray(value) ? value.filter(isObject) : []
}
