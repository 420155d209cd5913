#pragma once
// The folder tree ("Folder Lookup"), window class "Tree": the navigation pane the program
// starts with. It lists the catalogue's top level, fills a folder the first time it opens,
// and opens a topic through topic dispatch.

#include <string_view>

#include "platform/window.h"

namespace nav {

inline constexpr std::u16string_view TreeClass = u"Tree";
inline constexpr int TreeControlId = 1111;

// Shows the Tree pane, creating it as a child of `main` first when it does not exist
// (x 0, y 20, the main window's client width, its client height less 20); then the first
// visible item is selected, the tree control takes the focus and the pane is updated.
// Sets shell::TreeWindow and shell::TreeControl.
void CreateOrShowTreePane(platform::Window main);

}  // namespace nav
