.pragma library

// Recursive object merge for cloud data: the merge of jQuery 1.7.2's extend, where
// merging two plain values gives the source (10 into 20 gives 20, true into false true).

var jQuery = {
    isFunction: function(obj) {
        return typeof obj === "function"
    },

    isArray: function(obj) {
        return obj instanceof Array
    },

    type: function(obj) {
        return typeof obj
    },

    // A non-null object made by the plain object constructor, with only own properties.
    isPlainObject: function(obj) {
        if (obj === null || typeof obj !== "object" || obj.constructor !== Object)
            return false
        for (var key in obj) {
            if (!Object.prototype.hasOwnProperty.call(obj, key))
                return false
        }
        return true
    },

    // extend([deep,] target, sources...): changes target in place and returns it.
    extend: function() {
        var target = arguments[0]
        var first = 1
        var deep = false
        if (typeof target === "boolean") {
            deep = target
            target = arguments[1] !== undefined ? arguments[1] : {}
            first = 2
        }
        if (typeof target !== "object" && typeof target !== "function") {
            if (arguments[first] !== undefined)
                return arguments[first]
            target = {}
        }
        if (first >= arguments.length)
            target = jQuery
        for (var i = first; i < arguments.length; i++) {
            var source = arguments[i]
            if (source === null || source === undefined)
                continue
            for (var key in source) {
                var value = source[key]
                if (value === target)
                    continue
                var valueIsArray = jQuery.isArray(value)
                if (deep && (valueIsArray || jQuery.isPlainObject(value))) {
                    var current = target[key]
                    var base = valueIsArray ? (jQuery.isArray(current) ? current : [])
                                            : (jQuery.isPlainObject(current) ? current : {})
                    target[key] = jQuery.extend(deep, base, value)
                } else if (value !== undefined) {
                    target[key] = value
                }
            }
        }
        return target
    }
}
