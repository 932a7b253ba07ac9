import QtQuick
import QtTest
import Daxum.impl

// The native comparison of JSON data: equal data in objects of the same and of other
// shapes, and each kind of difference, down to the nesting limit.
TestCase {
    id: testCase
    name: "JsonValues"

    // An object of a class whose objects JSON writes by their method.
    function stamped(at) {
        class Stamped {
            constructor(at) {
                this.at = at
            }
            toJSON() {
                return "at " + this.at
            }
        }
        return new Stamped(at)
    }

    function nested(depth) {
        let value = {"leaf": 1}
        for (let level = 0; level < depth; ++level)
            value = {"inner": value}
        return value
    }

    function test_equal_data() {
        return [
            {"tag": "same shape", "first": {"id": 1, "text": "a", "data": {"closed": false}},
             "second": JSON.parse('{"id": 1, "text": "a", "data": {"closed": false}}'), "equal": true},
            {"tag": "keys in another order", "first": {"id": 1, "text": "a"}, "second": {"text": "a", "id": 1},
             "equal": true},
            {"tag": "whole and decimal number", "first": {"value": 1}, "second": {"value": 1.0}, "equal": true},
            {"tag": "arrays of objects", "first": [{"id": 1}, {"id": 2, "list": [1, "x", null]}],
             "second": [{"id": 1}, {"id": 2, "list": [1, "x", null]}], "equal": true},
            {"tag": "numeric keys", "first": {"1": "a", "b": 2}, "second": {"b": 2, "1": "a"}, "equal": true},
            {"tag": "texts", "first": "ä text", "second": "ä " + "text", "equal": true},
            {"tag": "another value", "first": {"id": 1, "text": "a"}, "second": {"id": 1, "text": "b"}, "equal": false},
            {"tag": "a key more", "first": {"id": 1}, "second": {"id": 1, "status": "read"}, "equal": false},
            {"tag": "a key less", "first": {"id": 1, "status": "read"}, "second": {"id": 1}, "equal": false},
            {"tag": "another key", "first": {"id": 1}, "second": {"ID": 1}, "equal": false},
            {"tag": "undefined against a missing key", "first": {"id": 1, "x": undefined}, "second": {"id": 1},
             "equal": false},
            {"tag": "deep difference", "first": [{"data": {"list": [1, 2]}}], "second": [{"data": {"list": [1, 3]}}],
             "equal": false},
            {"tag": "longer array", "first": [1, 2], "second": [1, 2, 3], "equal": false},
            {"tag": "array against object", "first": [1], "second": {"0": 1}, "equal": false},
            {"tag": "null against undefined", "first": null, "second": undefined, "equal": false},
            {"tag": "text against number", "first": "1", "second": 1, "equal": false},
            {"tag": "false against 0", "first": false, "second": 0, "equal": false},
            {"tag": "dates are compared as objects", "first": new Date(0), "second": new Date(0), "equal": false},
            {"tag": "nested within the limit", "first": nested(60), "second": nested(60), "equal": true},
            {"tag": "nested beyond the limit", "first": nested(70), "second": nested(70), "equal": false},
        ]
    }

    function test_equal(data) {
        compare(JsonValues.equal(data.first, data.second), data.equal)
        compare(JsonValues.equal(data.second, data.first), data.equal, "either way round")
    }

    // The value as JSON text that also shows what JSON.stringify writes as null or 0 (a
    // hole, undefined, -0); an object as the list of its keys with their values.
    function exactJson(value) {
        const described = value => Array.isArray(value)
            ? Array.from({"length": value.length}, (_, index) => index in value ? described(value[index]) : "(hole)")
            : value !== null && typeof value === "object"
            ? Object.keys(value).map(key => [key, described(value[key])])
            : value === undefined ? "(undefined)" : Object.is(value, -0) ? "(-0)" : value
        return JSON.stringify(described(value))
    }

    function test_copy_data() {
        const withPrototypeKey = JSON.parse('{"__proto__": {"x": 1}, "id": 2}')
        const sparse = []
        sparse[0] = 1
        sparse[5000] = {"list": [1, , 3]}
        const lengthened = [1, 2]
        lengthened.length = 4
        return [
            {"tag": "records", "value": [{"id": 1, "name": "Sam", "pos": 0.5, "data": "{\"level\":1}",
                                         "status": null, "friend": true}, {"id": 2, "list": [1, "x", null, false]}]},
            {"tag": "keys in their order, indexes first", "value": {"b": 1, "2": "two", "a": {"z": 0, "y": 1}, "0": 0}},
            {"tag": "undefined and functions left out of objects", "value": {"id": 1, "status": undefined,
                                                                           "call": function() {}, "last": "x"}},
            {"tag": "undefined and functions null in arrays", "value": [undefined, function() {}, 1]},
            {"tag": "numbers that are not finite become null", "value": {"a": NaN, "b": Infinity, "c": [-Infinity]}},
            {"tag": "-0 becomes 0", "value": {"a": -0, "b": [-0]}},
            {"tag": "holes become null", "value": {"sparse": sparse, "lengthened": lengthened, "literal": [1, , 3]}},
            {"tag": "a toJSON that is no method is a key", "value": {"toJSON": 1}},
            {"tag": "empty", "value": {"list": [], "object": {}}},
            {"tag": "a key __proto__ stays an own key", "value": withPrototypeKey},
            {"tag": "nested within the limit", "value": nested(60)},
        ]
    }

    function test_copy(data) {
        const copy = JsonValues.copy(data.value)
        compare(exactJson(copy), exactJson(JSON.parse(JSON.stringify(data.value))))
        verify(copy !== data.value)
        compare(Object.getPrototypeOf(copy), Object.getPrototypeOf(data.value))
    }

    function test_copies_share_nothing() {
        const reply = {"users": [{"id": 1, "data": {"level": 3}}]}
        const copy = JsonValues.copy(reply)
        copy.users[0].data.level = 4
        copy.users.push({"id": 2})
        compare(reply.users.length, 1)
        compare(reply.users[0].data.level, 3)
        const parsed = JsonValues.copy(JSON.parse('{"__proto__": {"x": 1}}'))
        verify(Object.prototype.hasOwnProperty.call(parsed, "__proto__"))
        compare(parsed.x, undefined, "the key sets no prototype")
    }

    // Undefined tells the caller to copy through the script's JSON.
    function test_what_only_the_script_copies_data() {
        const looped = {"id": 1}
        looped.self = looped
        return [
            {"tag": "a date", "value": {"at": new Date(0)}},
            {"tag": "a toJSON method", "value": {"toJSON": function() { return 1 }}},
            {"tag": "an inherited toJSON method", "value": [stamped(1)]},
            {"tag": "an item", "value": [testCase]},
            {"tag": "nested beyond the limit", "value": nested(70)},
            {"tag": "a loop", "value": looped},
            {"tag": "a text", "value": "text"},
            {"tag": "a number", "value": 1},
        ]
    }

    function test_what_only_the_script_copies(data) {
        compare(JsonValues.copy(data.value), undefined)
    }

    // The full copy: what the native copy leaves to the script's JSON too, read back
    // without the engine's own JSON.parse.
    function test_jsonCopy_data() {
        const data = test_what_only_the_script_copies_data().filter(row => row.tag !== "a loop"
                                                                           && row.tag !== "an item")
        return data.concat([
            {"tag": "plain data", "value": {"b": 1, "2": "two", "list": [1, null, "x"]}},
            {"tag": "an array too long for JSON.parse", "value": {"toJSON": () => new Array(600000).fill(0)}},
        ])
    }

    function test_jsonCopy(data) {
        const copy = JsonValues.jsonCopy(data.value)
        compare(JSON.stringify(copy), JSON.stringify(data.value))
        if (typeof data.value === "object")
            verify(copy !== data.value)
    }

    function test_jsonCopy_of_what_JSON_cannot_write() {
        compare(JsonValues.jsonCopy(undefined), undefined)
        compare(JsonValues.jsonCopy(() => 1), undefined)
        const looped = {"id": 1}
        looped.self = looped
        let thrown = null
        try {
            JsonValues.jsonCopy(looped)
        } catch (error) {
            thrown = error
        }
        verify(thrown instanceof TypeError, "JSON.stringify's error: " + thrown)
    }

    function test_a_value_equals_itself() {
        const reply = {"messages": [{"id": 1}]}
        verify(JsonValues.equal(reply, reply))
        const date = new Date(0)
        verify(JsonValues.equal(date, date))
    }
}
