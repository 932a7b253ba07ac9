import QtQuick
import QtTest
import Daxum 4.0

TestCase {
    name: "System"

    function test_singletonIsTheContextProperty() {
        verify(System === system)
    }

    function test_linuxDesktopFacts() {
        compare(System.platform, System.Linux)
        verify(System.isPlatform(System.Linux))
        verify(System.desktopPlatform)
        compare(System.daxumVersion, "4.3.0")
        compare(System.daxumVersionNumber, 430)
        compare(System.maxTextureSize, 2048)
        verify(System.qtVersion.startsWith("6."))
    }

    function test_envValuesAreParsed() {
        compare(typeof System.env.HOME, "string")
        compare(System.env.TZ, "Europe/Berlin")
    }

    function test_jsonHelpers() {
        compare(System.stringify({ a: [1, "b"] }), '{"a":[1,"b"]}')
        compare(System.parse('{"n": 2}').n, 2)
        compare(System.pointFFromString("1.5,2"), Qt.point(1.5, 2))
        compare(System.typeOf([1]), "list")
    }

    // Arrays as JSON writes them: each element at its index, a hole as null.
    function test_stringifyPutsEachElementAtItsIndex_data() {
        return [
            { tag: "one element of new Array(5)", make: () => { const a = new Array(5); a[2] = "x"; return a } },
            { tag: "length set past the elements", make: () => { const b = [1, 2, 3]; b.length = 6; return b } },
            { tag: "an element 5000 places on", make: () => { const c = []; c[0] = 1; c[5000] = 2; return c } }
        ]
    }

    function test_stringifyPutsEachElementAtItsIndex(data) {
        const value = data.make()
        compare(System.stringify(value), JSON.stringify(value))
        compare(System.stringify({ level: value }), JSON.stringify({ level: value }))
    }

    // Only an array whose holes alone would exhaust memory is left out, with one warning.
    function test_stringifyRefusesAnArrayOutOfAllProportion_data() {
        return [
            { tag: "length 2^31 - 1", length: 2147483647 },
            { tag: "length 2^32 - 1", length: 4294967295 }
        ]
    }

    function test_stringifyRefusesAnArrayOutOfAllProportion(data) {
        const tags = []
        tags[1] = "x"
        tags.length = data.length
        failOnWarning(/.*/)
        ignoreWarning("System.stringify(): not converted: an array's length (" + data.length
                      + ") is out of all proportion to the elements it holds")
        compare(System.stringify({ tags: tags }), "")
    }

    // JSON.parse for text from outside: the same value, key order and prototypes, the same
    // error, an argument that is no text parsed as its text.
    function test_parseJsonAsJsonParse_data() {
        return [
            { tag: "keys in order", text: '{"b": 1, "a": [2, {"d": null, "c": true}], "2": "x", "1": "y"}' },
            { tag: "key written twice", text: '{"a": 1, "b": 2, "a": 3}' },
            { tag: "proto key", text: '{"__proto__": {"polluted": true}, "x": {"__proto__": []}}' },
            { tag: "numbers", text: '[0, -0, -0.0, 1.5e3, .5, 1., 4.9e-324]' },
            { tag: "text", text: '" \u00e9\ud83d\ude00 "' },
            { tag: "null", text: null },
            { tag: "number", text: 42 },
            { tag: "undefined", text: undefined },
            { tag: "empty", text: "" },
            { tag: "cut short", text: '{"a": [1' },
            { tag: "too large", text: "[1e999]" },
            { tag: "too small", text: "1e-400" }
        ]
    }

    function test_parseJsonAsJsonParse(data) {
        const outcome = parse => {
            try {
                const value = parse(data.text)
                const prototypes = []
                JSON.stringify(value, function(key, member) {
                    if (member !== null && typeof member === "object")
                        prototypes.push(Object.getPrototypeOf(member) === (Array.isArray(member) ? Array.prototype
                                                                                                  : Object.prototype))
                    return member
                })
                return { text: JSON.stringify(value, (key, member) => Object.is(member, -0) ? "-0" : member),
                         prototypes: prototypes }
            } catch (error) {
                return { error: error instanceof SyntaxError, message: error.message }
            }
        }
        compare(outcome(text => System.parseJson(text)), outcome(text => JSON.parse(text)))
    }

    function test_parseJsonReadsWhatJsonParseCannot() {
        const count = 600000
        const value = System.parseJson("[" + new Array(count).fill(7).join(",") + "]")
        compare(value.length, count)
        compare(value[count - 1], 7)
    }
}
