#pragma once

namespace qqsfpm {

// Register the proxy model's element types for QML in the given module.
void registerDaxumFilterTypes(const char* uri, int major, int minor);
void registerDaxumProxyRoleTypes(const char* uri, int major, int minor);
void registerDaxumSorterTypes(const char* uri, int major, int minor);

} // namespace qqsfpm
