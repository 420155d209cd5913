#pragma once
// The description screens behind the toolbar's "Description" button: a dialog with three
// painted tabs, the icon legend ("Icons"), the about window ("About") and a help note
// ("Help").

#include "platform/window.h"

namespace shell {

// Runs the description dialog modally, owned by `owner`; returns when "Done" is tapped or
// the about window is closed.
void RunDescriptionDialog(platform::Window owner);

}  // namespace shell
