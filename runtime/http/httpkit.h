#pragma once

// The HTTP request kit: a request client with promises for QML, its network
// activity indicator, image helpers and cache enumerations.
namespace HttpKit {

void registerMipsoTypes(const char* uri, int versionMajor, int versionMinor);

} // namespace HttpKit
