// Shape checks of values that come from Jira or from the local store.

export function isObject(value) {
    return !!value && typeof value === "object" && !Array.isArray(value)
}

// A Jira id: a non-empty text or a whole number.
export function isId(value) {
    return (typeof value === "string" && value !== "") || Number.isInteger(value)
}

// The objects of a list; anything else gives none.
export function entries(value) {
    return Array.isArray(value) ? value.filter(isObject) : []
}
