#pragma once

// Registers the service plug-in items, the in-app store, downloadable content
// packages in "Daxum" 4.0, and the Bluetooth LE types in "Daxum" 4.0 and `uri` 4.0.
void registerPluginTypes(const char* uri);
