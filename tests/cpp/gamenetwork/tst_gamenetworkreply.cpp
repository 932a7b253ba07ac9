/*
 * Checks the reader that game network replies go through against the script engine's own
 * JSON.parse. readsAsJsonParse feeds each data row to both. They must agree on whether the text is
 * valid, and a refusal must carry error text. Accepted values must match both as JSON text, with
 * -0 kept apart from 0, and as the QVariant types C++ receives. The other cases check that a
 * "__proto__" key stays an ordinary own key, that level bodies become hidden properties parsed in
 * key order, and that the abandon flag stops a read.
 */
#include "runtime/gamenetwork/gamenetworkreply.h"

#include <QDebug>
#include <QJSEngine>
#include <QTest>

// Large game network replies are read off the GUI thread into values that keep key
// order; the script values they become must be those of the engine's own JSON.parse,
// down to the types that C++ code handed them sees.
class tst_GameNetworkReply : public QObject
{
    Q_OBJECT

private slots:
    void readsAsJsonParse_data();
    void readsAsJsonParse();
    void protoKeyStaysOwn();
    void levelBodiesAreHiddenAndReadInOrder();
    void abandonedReadStops();

private:
    // Evaluates the text in the shared engine and calls the result with the arguments, so every
    // caller passes a parenthesized function expression.
    QJSValue call(const QString& function, const QJSValueList& arguments)
    {
        return m_engine.evaluate(function).call(arguments);
    }

    QJSEngine m_engine;
};

void tst_GameNetworkReply::readsAsJsonParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("keys out of order") << R"({"zeta": 1, "alpha": {"b": 2, "a": [3, {"y": 1, "x": 0}]}, "mid": null})";
    // JSON.parse keeps the last value of a repeated key at the place where the key first appeared,
    // so the expected object is {"b": 3, "a": 2}.
    QTest::newRow("key written twice") << R"({"b": 1, "a": 2, "b": 3})";
    // The engine lists keys that look like array indices first, in ascending order, so JSON.parse
    // gives 1, 2, x rather than the order of the text.
    QTest::newRow("index keys") << R"({"x": 1, "2": "two", "1": "one"})";
    QTest::newRow("numbers") << R"([0, -0, 1.5, -2e3, 1E-2, 12345678901234567890, 0.1])";
    QTest::newRow("whole numbers") << R"({"a": 1, "b": 1.0, "c": 15e-1, "d": 33554431, "e": -33554432, "f": -0.0, "g": -0})";
    QTest::newRow("smallest numbers") << "[4.9e-324, 2.5e-324, -5e-324, 1e-320]";
    QTest::newRow("largest number") << "[1.7976931348623158e308, -1.7976931348623157e308]";
    // Out of double range, JSON.parse gives Infinity, which JSON.stringify writes as null, so the
    // text comparison sees null on both sides.
    QTest::newRow("too large") << "1e999";
    QTest::newRow("too large, negative") << "[-1e999]";
    QTest::newRow("too large, digits") << (QStringLiteral("[1") + QString(400, u'0') + QStringLiteral("]"));
    QTest::newRow("too small") << R"({"a": 1e-400})";
    QTest::newRow("too small, negative") << "[-2e-324]";
    QTest::newRow("zero with large exponent") << "[0e999, 0.0e-999]";
    QTest::newRow("escapes") << R"(["a\"b\\c\/d", "\b\f\n\r\t", "\u00e9\u20AC\ud83d\ude00", "\ud800", "ü€"])";
    QTest::newRow("literals and space") << " \t\r\n[true, false, null, {}, [], \"\"] \n";
    QTest::newRow("number alone") << "42";
    QTest::newRow("empty") << "";
    QTest::newRow("cut off") << R"({"a": [1, 2)";
    QTest::newRow("trailing comma") << R"({"a": 1,})";
    QTest::newRow("single quotes") << "{'a': 1}";
    QTest::newRow("leading zero") << "[01]";
    QTest::newRow("points and exponents") << "[1., 1.e5, 2.5E+3, 7e-0, .5, -.5, -0.0, -0e1]";
    QTest::newRow("point alone") << "[-.]";
    QTest::newRow("point and exponent alone") << "[.e1]";
    QTest::newRow("bare exponent") << "[1e+]";
    QTest::newRow("bare minus") << "[-]";
    QTest::newRow("two zeros") << "[-00]";
    QTest::newRow("two points") << "[1.5.]";
    QTest::newRow("plus sign") << "[+1]";
    QTest::newRow("control character") << "[\"a\tb\"]";
    QTest::newRow("bad escape") << R"(["\x41"])";
    QTest::newRow("short unicode escape") << R"(["\u12"])";
    QTest::newRow("text after") << "{} {}";
    QTest::newRow("word") << "nul";
    QTest::newRow("nested deeply") << QString(2000, u'[') + QString(2000, u']');
}

void tst_GameNetworkReply::readsAsJsonParse()
{
    QFETCH(QString, text);
    // JSON text of the value, with -0 told apart from 0.
    const QString written = QStringLiteral(
        "(function(v) { return JSON.stringify(v, function(k, x) { return Object.is(x, -0) ? '-0' : x }) })");
    // Wrapping the result in {value: ...} tells a valid "null" apart from a failure: parsing
    // "null" returns {value: null}, which is not null, while a throw returns null.
    const QJSValue parsed = call(QStringLiteral("(function(t) { try { return {value: JSON.parse(t)} }"
                                                " catch (e) { return null } })"), {text});
    const OrderedJson read = OrderedJson::parse(text);
    QCOMPARE(read.isValid(), !parsed.isNull());
    if (!read.isValid()) {
        QVERIFY(!read.error().isEmpty());
        return;
    }
    const QJSValue expected = parsed.property(QStringLiteral("value"));
    const QJSValue value = read.toScriptValue(&m_engine);
    // JSON.stringify writes -0 as 0, so the replacer turns it into the string '-0'; a reader that
    // lost the sign in the "numbers" row fails here.
    QCOMPARE(call(written, {value}).toString(), call(written, {expected}).toString());
    // As C++ code sees them: an int where JSON.parse makes one, a double elsewhere.
    const auto typed = [](const QJSValue& value) {
        QString text;
        QDebug(&text) << value.toVariant();
        return text;
    };
    QCOMPARE(typed(value), typed(expected));
}

void tst_GameNetworkReply::protoKeyStaysOwn()
{
    // JSON.parse makes "__proto__" an ordinary own key instead of setting the prototype; the
    // reader must do the same, keeping the key between a and z.
    const QString text = QStringLiteral(R"({"a": 1, "__proto__": {"polluted": true}, "z": {"__proto__": []}})");
    const QJSValue value = OrderedJson::parse(text).toScriptValue(&m_engine);
    const QString check = QStringLiteral(
        "(function(v) { return [Object.getPrototypeOf(v) === Object.prototype, v.polluted === undefined,"
        " Object.keys(v).join(','), v.hasOwnProperty('__proto__') && v.__proto__.polluted === true,"
        " Object.getPrototypeOf(v.z) === Object.prototype, Array.isArray(v.z.__proto__)].join(' ') })");
    QCOMPARE(call(check, {value}).toString(), QStringLiteral("true true a,__proto__,z true true true"));
}

void tst_GameNetworkReply::levelBodiesAreHiddenAndReadInOrder()
{
    // Level 1 has a body in reverse key order, level 2 a body that is not JSON, level 3 none, and
    // level 4 a body plus a sent "__levelBody" that the hidden one must replace.
    const QString text = QStringLiteral(
        R"({"status": "success", "data": {"levels": [{"id": 1, "data": "{\"b\": 1, \"a\": 2}"},)"
        R"( {"id": 2, "data": "{broken"}, {"id": 3}, {"id": 4, "data": "{\"c\": 0}", "__levelBody": {"value": 5}}]}})");
    const QJSValue reply = GameNetworkReply::parse(text).toScriptValue(&m_engine);
    const QString check = QStringLiteral(
        "(function(r) { return r.data.levels.map(function(level) {"
        "  var hidden = Object.getOwnPropertyDescriptor(level, '__levelBody');"
        "  if (!hidden) return 'none';"
        "  if (hidden.enumerable) return 'sent';"
        "  return hidden.value.error !== undefined ? 'error' : Object.keys(hidden.value.value).join(',') })"
        " .concat([JSON.stringify(r.data.levels[0])]).join(' ') })");
    // The final JSON.stringify of level 1 shows the hidden property stays out of serialization
    // because it is not enumerable.
    QCOMPARE(call(check, {reply}).toString(),
             QStringLiteral(R"(b,a error none c {"id":1,"data":"{\"b\": 1, \"a\": 2}"})"));
}

void tst_GameNetworkReply::abandonedReadStops()
{
    QString text = QStringLiteral("[0");
    for (int i = 1; i < 100000; ++i)
        text += QStringLiteral(",0");
    text += u']';
    std::atomic_bool abandoned = false;
    // With the flag clear the same text is valid, so the failure after setting the flag comes from
    // the flag and not from the text.
    QVERIFY(OrderedJson::parse(text, &abandoned).isValid());
    abandoned = true;
    const OrderedJson read = OrderedJson::parse(text, &abandoned);
    QVERIFY(!read.isValid());
    QVERIFY2(read.error().contains(QStringLiteral("abandoned")), qPrintable(read.error()));
}

QTEST_GUILESS_MAIN(tst_GameNetworkReply)
#include "tst_gamenetworkreply.moc"
