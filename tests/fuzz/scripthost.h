#pragma once

#include <QJSEngine>
#include <QJSValue>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

// Runs JavaScript modules of the application in the QML engine's JavaScript engine,
// as the application does. Every call that throws ends the run (the fuzzer reports
// the input), so a harness finds the inputs that a module does not survive.
class ScriptHost
{
public:
    ScriptHost();

    QJSEngine& engine() { return m_engine; }

    // The module's namespace; ends the run when it cannot be imported.
    QJSValue import(const QString& path);
    // Calls the module's function; ends the run on an uncaught exception.
    QJSValue call(const QJSValue& module, const char* function, const QJSValueList& arguments);
    // The value of JSON text, or undefined when the text is no JSON.
    QJSValue parseJson(const QByteArray& text);
    // A JSON value made from the fuzzer's bytes: objects and arrays of names, texts
    // and numbers that the Jira replies and the store hold, hostile ones among them.
    QJSValue generate(FuzzedDataProvider& data, int depth = 0);
    // Ends the run with the message.
    [[noreturn]] static void fail(const QString& message);

private:
    // The application object the engine needs, made before it.
    static bool makeApplication();

    bool m_application = makeApplication();
    QJSEngine m_engine;
};
