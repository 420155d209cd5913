#pragma once
// The topic page window, class "FillerForm": one page of formatted text in an HTML viewer
// that fills the window, either a record of "ZUD2.pdb" or a page a builder composed.

#include <string>
#include <string_view>

#include "platform/window.h"

namespace render {

inline constexpr std::u16string_view TopicPageClass = u"FillerForm";

// 1 from the moment a page is opened until its window is destroyed.
extern int TopicPageOpen;

// The mark-up a builder composed, shown by the next page opened while the shell's
// ComposedPage flag is set; the page empties it once shown.
extern std::string ComposedText;

// Opens the page of `recordNumber` ("ZUD2.pdb"), or the composed text when ComposedPage is
// set, over `parent`, the main window. While a topic window is open it is shown again and
// nothing is read.
void OpenTopicPage(platform::Window parent, int recordNumber);

}  // namespace render
