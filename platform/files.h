#pragma once
// File-system facts the program needs: its own path and names found without regard
// to letter case.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The full path of the running executable, from /proc/self/exe.
std::string ProgramPath();

// The entry of `folder` whose name equals `name` ignoring ASCII letter case; an exact
// match wins over others. Nothing when the folder has no such entry.
std::optional<std::string> FindNameIgnoringCase(const std::string& folder, std::string_view name);

}  // namespace platform
