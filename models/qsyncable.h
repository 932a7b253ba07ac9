#pragma once

// The list-sync kit: JSON list models that update views by difference.
namespace QSyncable {

void registerMipsoTypes(const char* uri, int versionMajor, int versionMinor);

} // namespace QSyncable
