#include "platform/files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::string ProgramPath() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::optional<std::string> FindNameIgnoringCase(const std::string& folder, std::string_view name) {
  std::error_code error;
  std::optional<std::string> found;
  for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
       !error && it != end; it.increment(error)) {
    const std::string entry = it->path().filename().string();
    if (entry == name) return entry;
    if (!found && EqualIgnoringCase(entry, name)) found = entry;
  }
  return found;
}

}  // namespace platform
