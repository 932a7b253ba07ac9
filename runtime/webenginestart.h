#pragma once

#include <QStringList>
#include <QtGlobal>

#include <optional>

class QProcessEnvironment;

// Web views (the video player, a sign-in page) draw through Qt WebEngine, which loads
// with the first of them. What it needs from the program's start, the SDK's library
// prepares, so that a program needs no step of its own and one that never shows a web
// view loads no part of the web engine:
// - Before the program's main: Qt Quick's OpenGL contexts are shared (made with the
//   application object; the first web view, whose module loads on the QML loader thread,
//   would otherwise make them there and end the program). That costs one more OpenGL
//   context at start. Qt's notes about the web engine's late start, which ask nothing of
//   the program, are left out of the log; everything else goes to the handler installed
//   before.
// - As the application object is made, long before the first web view: the web engine's
//   own processes log only fatal errors, unless its switches name a level
//   (webEngineFlags()).
// The web engine ends the program (status 1) as the first web view is made where it
// refuses to start inside its sandbox: run as root, or with its switch --no-zygote. The
// SDK's web views ask webEngineCanStart() first and stay empty where it cannot; the SDK
// never turns the sandbox off itself.

// Whether the message is one of Qt 6.4's notes as its web engine starts after the
// application (harmless with the contexts shared from the start) and registers its QML
// module (three of its own value types are no QML types). The publish stage's message
// handler leaves them out as well.
bool isWebEngineStartNote(QtMsgType type, const QString& message);

// The arguments the web engine reads as it starts, as Qt WebEngine 6.4 takes them: where
// the environment has QTWEBENGINE_CHROMIUM_FLAGS, even empty, those of the variable alone
// (split at spaces; a double quote opens or closes a part whose spaces split nothing and is
// itself dropped); else the program's `arguments` after the first that is exactly
// "--webEngineArgs", none without it. The web engine reads a switch in them as "--name" or
// "-name", with "=value" or without, before an argument "--" that ends the switches; the
// last value of a switch given twice counts.
QStringList webEngineArguments(const QProcessEnvironment& environment, const QStringList& arguments);

// QTWEBENGINE_CHROMIUM_FLAGS as the SDK sets it, so that the web engine's own processes log
// only fatal errors and the web engine still reads the switches given: "--log-level=3",
// unless the arguments it reads name a level, followed by those arguments
// (webEngineArguments()): the variable's own text where the environment has it, else the
// program's arguments after "--webEngineArgs", written so that the web engine's split gives
// them back. None (the variable stays unset, and the web engine reads the program's
// arguments as they are) where one of them cannot be written so: it holds a double quote,
// or is empty.
std::optional<QString> webEngineFlags(const QProcessEnvironment& environment, const QStringList& arguments);

// Why the web engine would end the program as it starts: run as root (`root`), it refuses
// to start inside its sandbox, and it refuses its switch --no-zygote there for anybody.
// The environment's QTWEBENGINE_DISABLE_SANDBOX, set to any value, turns the sandbox off,
// as does the switch --no-sandbox (or --single-process, without the processes the sandbox
// is for) among the arguments it reads (webEngineArguments()).
enum class WebEngineRefusal { None, RootInsideSandbox, NoZygoteInsideSandbox };
WebEngineRefusal webEngineRefusal(bool root, const QProcessEnvironment& environment, const QStringList& arguments);

// Whether this program's web engine can start (webEngineRefusal() of the running program).
// The first time it cannot, one warning says why and what to do.
bool webEngineCanStart();
