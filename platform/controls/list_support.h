#pragma once
// What the list box, the list view and the tree view share: how their messages carry
// indexes, the selection colour, comparing texts without regard to case,
// scrolling a row into view, and their own scroll bar.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/controls/registration.h"
#include "platform/window.h"

namespace platform::lists {

// The background of a selected row (its text is white).
inline constexpr Colour HighlightColour{0, 0, 128};

inline WParam IndexArgument(int index) { return static_cast<WParam>(static_cast<std::intptr_t>(index)); }
inline int IndexParam(WParam wParam) { return static_cast<int>(static_cast<std::intptr_t>(wParam)); }

// Lower case for the letters of the device's code page (ASCII and Latin-1).
inline char16_t FoldCase(char16_t c) {
  const bool upper = (c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7);
  return upper ? static_cast<char16_t>(c + 0x20) : c;
}

inline int CompareIgnoringCase(std::u16string_view a, std::u16string_view b) {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char16_t x, char16_t y) { return FoldCase(x) == FoldCase(y); });
  if (ia == a.end()) return ib == b.end() ? 0 : -1;
  if (ib == b.end()) return 1;
  return FoldCase(*ia) < FoldCase(*ib) ? -1 : 1;
}

inline bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && CompareIgnoringCase(text.substr(0, prefix.size()), prefix) == 0;
}

// The first row on show after scrolling just far enough that `row` lies within the
// `page` rows from `top`.
inline int TopShowing(int top, int row, int page) {
  if (row < top) return row;
  if (row >= top + page) return row - page + 1;
  return top;
}

// A list's own scroll bar, along the right edge of its client area while its rows do not
// all fit; the position is the first row on show.
struct RowScrollBar {
  Rect strip;  // empty while the bar is not shown
  ScrollModel model;
};

inline RowScrollBar RowScrollBarOf(const Rect& client, bool allowed, int rows, int page, int top) {
  if (!allowed || rows <= page) return {};
  return {{client.right - ScrollBarWidth, client.top, client.right, client.bottom}, {0, rows - 1, page, top}};
}

// The first row on show after a tap at `point` on the bar; nothing when the tap missed it.
inline std::optional<int> TopAfterTap(const RowScrollBar& bar, Point point) {
  const std::optional<ScrollRequest> request = ScrollRequestAt(bar.strip, bar.model, point);
  if (!request) return std::nullopt;
  switch (request->request) {
    case scroll::LineUp:
      return bar.model.position - 1;
    case scroll::LineDown:
      return bar.model.position + 1;
    case scroll::PageUp:
      return bar.model.position - bar.model.page;
    case scroll::PageDown:
      return bar.model.position + bar.model.page;
    default:
      return request->position;
  }
}

inline void DrawRowScrollBar(Painter& painter, const RowScrollBar& bar) {
  if (!bar.strip.Empty()) DrawScrollBar(painter, bar.strip, bar.model);
}

}  // namespace platform::lists
