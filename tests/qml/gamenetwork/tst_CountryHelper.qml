import QtQuick
import QtTest
import "../../../qml/DaxumGames/gamenetwork/CountryHelper.js" as CountryHelper

// The country list, names and flag URLs, and the country of a locale.
TestCase {
    name: "CountryHelper"

    function test_country_list() {
        const countries = CountryHelper.getCountriesArray()
        compare(countries.length, 243)
        verify(countries.every(entry => entry.name.length > 0 && /^[A-Z]{2}$/.test(entry.code)))
        const codes = countries.map(entry => entry.code)
        verify(codes.indexOf("CS") >= 0 && codes.indexOf("AN") >= 0)
        verify(codes.indexOf("RS") < 0 && codes.indexOf("SS") < 0)
        compare(countries[0], {"name": "Afghanistan", "code": "AF"})
        compare(countries[242], {"name": "Zimbabwe", "code": "ZW"})
        const comboBox = CountryHelper.getCountriesArrayForComboBox()
        compare(comboBox.length, 244)
        compare(comboBox[0], "No Country Set")
        compare(comboBox[1], "Afghanistan")
        // A player may pick any of them: each has a display name.
        compare(countries.filter(entry => !CountryHelper.getCountryNameFromCountryCode(entry.code))
                         .map(entry => entry.code), [])
    }

    function test_country_code_from_locale_data() {
        return [
            {"tag": "language and country", "locale": "de_AT", "code": "AT"},
            {"tag": "bare country", "locale": "AT", "code": "AT"},
            {"tag": "bare language", "locale": "de", "code": ""},
            {"tag": "empty", "locale": "", "code": ""},
            {"tag": "three-letter language", "locale": "ast_ES", "code": "ES"},
            {"tag": "codeset", "locale": "de_AT.UTF-8", "code": "AT"},
            {"tag": "modifier", "locale": "ca_ES@valencia", "code": "ES"},
        ]
    }

    function test_country_code_from_locale(data) {
        compare(CountryHelper.getCountryCodeFromLocale(data.locale), data.code)
    }

    function test_names_and_flags() {
        compare(CountryHelper.getCountryNameFromCountryCode("CD"), "Congo, Democratic Republic")
        compare(CountryHelper.getCountryNameFromCountryCode("RS"), "Serbia")
        compare(CountryHelper.getCountryNameFromCountryCode("CS"), "Serbia and Montenegro")
        compare(CountryHelper.getCountryNameFromCountryCode("AN"), "Netherlands Antilles")
        compare(CountryHelper.getCountryNameFromCountryCode(""), "")
        const base = "http://host/client/flags/v1/"
        compare(CountryHelper.getFlagUrlFromCountryCode("AT", base), base + "AT.png")
        compare(CountryHelper.getFlagUrlFromCountryCode("en_US", base), "")
        compare(CountryHelper.getFlagUrlFromCountryCode("", base), "")
    }
}
