#pragma once
// The HTML viewer's cleaner: page source as it reaches the viewer, turned into HTML that
// the layout engine renders the way the pages mean it, and safely.
//
// The source is parsed as a browser parses it (unclosed tags, stray end tags and a lone
// "<" still give their text). Only the tags the pages use are kept; presentational
// attributes (font face, size and colour, table border, cell spacing and padding, widths,
// alignment) become the style properties the engine honours; every other attribute,
// including any style attribute of the source, is dropped. Nesting is limited, and so are
// numbers (sizes, widths, column spans), so no page can make the layout explode.

#include <string>
#include <string_view>

namespace platform {

// The em size in pixels of the page's normal text (font size 3).
inline constexpr int PageFontSize = 12;

// Nesting limits: tags deeper than these are left out and their text kept.
inline constexpr int MaxElementDepth = 24;
inline constexpr int MaxTableDepth = 3;

// UTF-8 source in, a whole UTF-8 document "<html><body>...</body></html>" out.
std::string CleanHtml(std::string_view source);

}  // namespace platform
