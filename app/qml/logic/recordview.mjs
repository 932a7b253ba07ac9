// Records held natively by id (the issue cache, the worklog cache) as one script
// object to read: records[id], Object.keys(records), JSON.stringify(records). Each
// record is made from its JSON text when it is read, so the cache is never copied
// into script objects whole. Writing records[id] puts the record; other names are
// those of a plain object. parseJson(text) is JSON.parse for text from outside.
export function recordView(store, parseJson) {
    const record = id => {
        const text = typeof id === "string" ? store.recordText(id) : ""
        return text === "" ? undefined : parseJson(text)
    }
    return new Proxy({}, {
        get: (target, id) => {
            const found = record(id)
            // A placeholder left by a record that went is no member.
            if (found !== undefined || Object.prototype.hasOwnProperty.call(target, id))
                return found
            return target[id]
        },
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
