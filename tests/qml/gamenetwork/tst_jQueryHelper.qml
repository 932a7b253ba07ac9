import QtQuick
import QtTest
import "../../../qml/DaxumGames/gamenetwork/jQueryHelper.js" as Helper

// The recursive merge of cloud data: the source wins, keys only the target has stay,
// arrays merge by index and plain values give the source.
TestCase {
    name: "jQueryHelper"

    function test_deep_merge_data() {
        return [
            {"tag": "shorter array into longer", "target": [3, 4, 5], "source": [1, 2], "result": [1, 2, 5]},
            {"tag": "longer array into shorter", "target": [4, 5], "source": [1, 2, 3], "result": [1, 2, 3]},
            {"tag": "objects", "target": {"key1": "value1", "key2": 2, "boolKey1": true},
             "source": {"key1": "value2", "key3": 3, "boolKey1": false},
             "result": {"key1": "value2", "key2": 2, "boolKey1": false, "key3": 3}},
            {"tag": "true into false", "target": false, "source": true, "result": true},
            {"tag": "numbers", "target": 10, "source": 20, "result": 20},
            {"tag": "nested", "target": {"a": {"b": [1, 2], "c": 1}}, "source": {"a": {"b": [7]}},
             "result": {"a": {"b": [7, 2], "c": 1}}},
            {"tag": "object replaces a number", "target": {"a": 1}, "source": {"a": {"b": 2}},
             "result": {"a": {"b": 2}}},
        ]
    }

    function test_deep_merge(data) {
        compare(Helper.jQuery.extend(true, data.target, data.source), data.result)
    }

    function test_shallow_merge_shares_nested_objects() {
        const nested = {"b": 1}
        const merged = Helper.jQuery.extend({"x": 1}, {"a": nested}, null, {"y": undefined})
        compare(merged, {"x": 1, "a": {"b": 1}})
        verify(merged.a === nested)
        const deep = Helper.jQuery.extend(true, {}, {"a": nested})
        verify(deep.a !== nested)
    }

    function test_kind_checks() {
        verify(Helper.jQuery.isPlainObject({"a": 1}))
        verify(!Helper.jQuery.isPlainObject([1]))
        verify(!Helper.jQuery.isPlainObject(null))
        verify(!Helper.jQuery.isPlainObject(new Date()))
        verify(Helper.jQuery.isArray([]))
        verify(!Helper.jQuery.isArray({"length": 0}))
        verify(Helper.jQuery.isFunction(() => 1))
        compare(Helper.jQuery.type("x"), "string")
    }
}
