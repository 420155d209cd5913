#pragma once
// The index ("Index Lookup"), window class "List": the alphabetical index of "ZUD5.pdb",
// eleven rows a page, with its scroll bar and the Lookup box.

#include "platform/window.h"

namespace nav {

// Shows the List pane, creating it as a child of `main` first when it does not exist.
void CreateOrShowIndexPane(platform::Window main);

}  // namespace nav
