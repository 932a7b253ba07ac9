#pragma once

// Ends the process once its event loop has returned, without taking down the windows,
// the QML engine, the web engine and the display connection: that writes nothing, but
// costs about a second of CPU and several seconds on a loaded machine. Every writer of
// the program has finished by then (the local store and the keychain finish theirs as
// the event loop ends; `Storage` commits each write at once), and the local store is
// asked once more here. The sign-in's web profile is kept in memory only, and the web
// engine's own processes end as their connection to this one closes.
[[noreturn]] void endWithoutTeardown(int status);
