#include "content/schema.h"

#include <algorithm>

namespace content {

int DatabaseIndex(std::u16string_view fileName) {
  const auto lower = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; };
  const auto databases = Databases();
  for (std::size_t i = 0; i < databases.size(); ++i) {
    const auto name = databases[i].fileName;
    if (name.size() == fileName.size() &&
        std::equal(name.begin(), name.end(), fileName.begin(),
                   [&](char16_t a, char16_t b) { return lower(a) == lower(b); })) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::vector<store::FieldKind> FieldKinds(std::string_view layout) {
  std::vector<store::FieldKind> kinds;
  kinds.reserve(layout.size());
  for (char c : layout) kinds.push_back(c == 'i' ? store::FieldKind::Integer : store::FieldKind::Text);
  return kinds;
}

std::string_view LayoutOf(int database, int k) {
  constexpr int kSubEntries = 5;
  std::string_view longest = database == kSubEntries ? SubEntryLayout : std::string_view();
  for (const RecordRange& range : Schema()) {
    if (range.database == database && k >= range.first && k <= range.last &&
        range.layout.size() > longest.size()) {
      longest = range.layout;
    }
  }
  return longest;
}

}  // namespace content
