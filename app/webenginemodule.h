#pragma once

class QQmlEngine;

// Registers the web engine's QML module, which the web view of the Jira Cloud sign-in
// imports, before any document does. While it registers its types, Qt 6.4 warns that
// three of them (value types of the module itself) are no QML types; those lines say
// nothing about this program and are kept out of its output. Everything else logged
// meanwhile goes out as usual.
void registerWebEngineModuleQuietly(QQmlEngine& engine);
