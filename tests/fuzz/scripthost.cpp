/*
 * Keeps one JavaScript engine for the fuzz harnesses: it imports modules, calls their functions,
 * parses JSON text and builds random values from the fuzzer's bytes. An import or call that
 * throws, or a name that is no function, goes to fail(), which prints a message and aborts so that
 * the fuzzer keeps the input. makeApplication() initializes m_application, which is declared
 * before m_engine, so the application object exists before the engine is built. generate() draws
 * its names, texts and numbers from the tables below.
 */
#include "scripthost.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Member names of the Jira replies, the stored records and the messages of the model
// updaters, and names that objects have from their prototype ("__proto__" is left to
// the JSON text inputs: set here it would change the prototype).
const char* const names[] = {
    "id", "key", "fields", "summary", "issuetype", "iconUrl", "status", "name", "statusCategory", "colorName",
    "started", "comment", "issueId", "timeSpent", "timeSpentSeconds", "tracking", "values", "worklogId", "until",
    "since", "lastPage", "issues", "total", "startAt", "nextPageToken", "sections", "summaryText", "img",
    "renderedFields", "description", "type", "content", "text", "attrs", "shortName", "url", "jql", "data",
    "changedIssues", "result", "action", "dayNames", "author", "accountId", "title", "toString", "valueOf",
    "constructor", "length", "hasOwnProperty", "0", "",
};

// Texts the replies hold: node types, dates, ids, markup and links.
const char* const texts[] = {
    "", "cs", "hs", "jql", "search", "doc", "paragraph", "text", "hardBreak", "mention", "emoji", "inlineCard",
    "status", "date", "2024-12-09T08:00:00.000+0100", "2024-12-09T22:30:00.000+0000", "2024-13-45T99:99:00+9999",
    "1733731200000", "10001", "UNSAVED_00000000000000000000000000000000", "<img src='http://127.0.0.1:9/x.png'>",
    "<b>&amp;</b><br>", "</b>", "javascript:alert(1)", "http://jira.example/browse/A-1", "mailto:a@b.c",
    "file:///etc/passwd", "//host/path", "  https://x ", "\xF0\x9F\x98\x80", "\\u0000", "NaN", "Infinity",
    "__proto__", "toString",
};

// Zero, both signs, a fraction, both sides of the 32-bit signed limits, very large magnitudes, and
// the same large integer that texts holds as a string.
const double numbers[] = { 0, -1, 1, 60, 1.5, 2147483647, 2147483648.0, -2147483649.0, 1e21, -1e308, 1733731200000 };

} // namespace

// The application is a function-local static, so it is made once per process however many hosts
// are built; argc and argv are static because the application keeps them.
bool ScriptHost::makeApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return true;
}

ScriptHost::ScriptHost()
{
    // With the console extension, a module's console calls work instead of throwing.
    m_engine.installExtensions(QJSEngine::ConsoleExtension);
}

QJSValue ScriptHost::import(const QString& path)
{
    const QJSValue module = m_engine.importModule(path);
    // Both the returned value and the engine's pending error are checked, as a failed import may
    // show in either.
    if (module.isError() || m_engine.hasError())
        fail(QStringLiteral("%1 cannot be imported: %2").arg(path, module.toString()));
    return module;
}

QJSValue ScriptHost::call(const QJSValue& module, const char* function, const QJSValueList& arguments)
{
    // The function is looked up by name on the module's namespace; anything that cannot be called
    // ends the run before any call.
    QJSValue callee = module.property(QString::fromLatin1(function));
    if (!callee.isCallable())
        fail(QStringLiteral("%1 is no function of the module").arg(QLatin1String(function)));
    const QJSValue result = callee.call(arguments);
    if (result.isError() || m_engine.hasError()) {
        // The message holds the thrown value's text and its lineNumber property, where the engine
        // sets one.
        fail(QStringLiteral("%1 threw %2 (line %3)")
                 .arg(QLatin1String(function), result.toString(), result.property(QStringLiteral("lineNumber")).toString()));
    }
    return result;
}

QJSValue ScriptHost::parseJson(const QByteArray& text)
{
    // The engine's own JSON.parse is called with JSON as its this, so values come out as the
    // scripts would see them.
    QJSValue json = m_engine.globalObject().property(QStringLiteral("JSON"));
    const QJSValue value = json.property(QStringLiteral("parse")).callWithInstance(json, {QString::fromUtf8(text)});
    if (value.isError() || m_engine.hasError()) {
        // Clearing the pending exception keeps malformed text from leaving the engine in error,
        // which would make the next call() end the run.
        m_engine.catchError();
        return QJSValue();
    }
    return value;
}

QJSValue ScriptHost::generate(FuzzedDataProvider& data, int depth)
{
    // From depth 8 on, only choices 0 to 4, the scalars, remain, so nesting stops there; below it,
    // 5 and 6 give an object and 7 an array.
    const int deepest = depth >= 8 ? 4 : 7;
    switch (data.ConsumeIntegralInRange(0, deepest)) {
    case 0:
        return QJSValue(QJSValue::NullValue);
    case 1:
        return QJSValue(data.ConsumeBool());
    case 2:
        return QJSValue(data.PickValueInArray(numbers));
    case 3:
        return QJSValue(QString::fromUtf8(data.PickValueInArray(texts)));
    case 4:
        return QJSValue(QString::fromStdString(data.ConsumeRandomLengthString(24)));
    case 5:
    case 6: {
        QJSValue object = m_engine.newObject();
        // Up to six members, each named either from names or by a random string of at most 8
        // bytes; a repeated name overwrites the earlier value.
        const int members = data.ConsumeIntegralInRange(0, 6);
        for (int i = 0; i < members; ++i) {
            const QString member = data.ConsumeBool() ? QString::fromLatin1(data.PickValueInArray(names))
                                                      : QString::fromStdString(data.ConsumeRandomLengthString(8));
            object.setProperty(member, generate(data, depth + 1));
        }
        return object;
    }
    default: {
        const int length = data.ConsumeIntegralInRange(0, 6);
        // The array is made at its length, then every index is filled with a value one level
        // deeper.
        QJSValue array = m_engine.newArray(length);
        for (int i = 0; i < length; ++i)
            array.setProperty(i, generate(data, depth + 1));
        return array;
    }
    }
}

void ScriptHost::fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    // The message is flushed so it is written out before abort(), which ends the process at once.
    std::fflush(stderr);
    std::abort();
}
