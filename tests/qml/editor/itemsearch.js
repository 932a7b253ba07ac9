// Finds items below a root item by a test, depth first, in the order of children.
.pragma library

function findAll(item, test) {
    let found = []
    for (let i = 0; i < item.children.length; i++) {
        const child = item.children[i]
        if (test(child))
            found.push(child)
        found = found.concat(findAll(child, test))
    }
    return found
}

function find(item, test) {
    const found = findAll(item, test)
    return found.length > 0 ? found[0] : null
}
