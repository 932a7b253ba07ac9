#pragma once

#include <QStringList>
#include <QtGlobal>

class QProcessEnvironment;

// Web views (the video player, a sign-in page) draw through Qt WebEngine, which loads
// with the first of them. What it needs from the program's start, the SDK's library
// prepares as it loads, before a program's main runs, so that a program needs no step
// of its own and one that never shows a web view loads no part of the web engine:
// - Qt Quick's OpenGL contexts are shared (made with the application object; the first
//   web view, whose module loads on the QML loader thread, would otherwise make them
//   there and end the program). That costs one more OpenGL context at start.
// - The web engine's own processes log only fatal errors to standard error
//   (QTWEBENGINE_CHROMIUM_FLAGS gets "--log-level=3"), unless it names a level already.
// - Qt's notes about the web engine's late start, which ask nothing of the program, are
//   left out of the log; everything else goes to the handler installed before.
// The web engine ends the program (status 1) as the first web view is made where it
// refuses to start inside its sandbox: run as root, or with its switch --no-zygote. The
// SDK's web views ask webEngineCanStart() first and stay empty where it cannot; the SDK
// never turns the sandbox off itself.

// Whether the message is one of Qt 6.4's notes as its web engine starts after the
// application (harmless with the contexts shared from the start) and registers its QML
// module (three of its own value types are no QML types). The publish stage's message
// handler leaves them out as well.
bool isWebEngineStartNote(QtMsgType type, const QString& message);

// Why the web engine would end the program as it starts: run as root (`root`), it refuses
// to start inside its sandbox, and it refuses its switch --no-zygote there for anybody.
// The environment's QTWEBENGINE_DISABLE_SANDBOX, set to any value, turns the sandbox off,
// as does the switch --no-sandbox (or --single-process, without the processes the sandbox
// is for) in its QTWEBENGINE_CHROMIUM_FLAGS or among the program's `arguments` after
// "--webEngineArgs", which go to the web engine as well.
enum class WebEngineRefusal { None, RootInsideSandbox, NoZygoteInsideSandbox };
WebEngineRefusal webEngineRefusal(bool root, const QProcessEnvironment& environment, const QStringList& arguments);

// Whether this program's web engine can start (webEngineRefusal() of the running program).
// The first time it cannot, one warning says why and what to do.
bool webEngineCanStart();
