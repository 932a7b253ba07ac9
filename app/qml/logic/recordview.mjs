// Records held natively by id (the issue cache, the worklog cache) as one script
// object to read: records[id], Object.keys(records), JSON.stringify(records). Each
// record is made from its JSON text when it is read, so the cache is never copied
// into script objects whole. Writing records[id] puts the record; every name reads a
// record or nothing, also one that names a member of a plain object ("__proto__",
// "constructor"): ids come from outside. parseJson(text) is JSON.parse for text from
// outside.
export function recordView(store, parseJson) {
    const record = id => {
        const text = typeof id === "string" ? store.recordText(id) : ""
        return text === "" ? undefined : parseJson(text)
    }
    return new Proxy({}, {
        get: (target, id) => record(id),
        has: (target, id) => typeof id === "string" && store.contains(id),
        ownKeys: () => store.ids(),
        getOwnPropertyDescriptor: (target, id) => {
            const found = record(id)
            // The script engine checks a described member against the target's own: a
            // placeholder stands there for each member described.
            if (found === undefined) {
                delete target[id]
                return undefined
            }
            Object.defineProperty(target, id, { value: null, writable: true, enumerable: true, configurable: true })
            return { value: found, writable: true, enumerable: true, configurable: true }
        },
        set: (target, id, value) => store.put(value),
        deleteProperty: () => false
    })
}
