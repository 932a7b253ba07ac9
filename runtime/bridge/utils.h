#pragma once

#include <QJSValue>

#include <functional>

class QObject;
class QQmlEngine;

// Helpers of the native layer around QML.
class Utils
{
public:
    // Runs function on the GUI thread: at once when called there, else queued to it.
    static void callOnQtThread(std::function<void()> function);
    // Whether value is a script error; if so, writes it as one warning line
    // "fileName:lineNumber: name - message".
    static bool checkQmlError(const QJSValue& value);
    // The script wrapper of object in engine.
    static QJSValue toQtObject(QObject* object, QObject* context, QQmlEngine* engine);
};
