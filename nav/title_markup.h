#pragma once
// The few mark-up sequences that catalogue and list titles may hold, turned into single
// characters of the private title font.

#include <string>
#include <string_view>

namespace nav {

// One pass: the first occurrence of each sequence, taken in a fixed order, becomes its
// character; later occurrences stay as typed (callers wanting all of them repeat the pass).
std::u16string ConvertTitleMarkup(std::u16string_view text);

}  // namespace nav
