#pragma once
// The splash picture shown before the main window, and the disclaimer that follows it
// unless the user chose not to see it again. The choice is kept in the preference file
// "DisprefZud.001" in the content folder: "1" shows the disclaimer at every start, "2"
// does not.

#include <string_view>

#include "platform/window.h"

namespace shell {

// The disclaimer, shown at start and again at the end of the about text.
extern const std::u16string_view DisclaimerText;

// Runs the splash dialog modally, owned by `owner` (the hidden main window). It returns
// after the main window has been shown, or after the Exit command has been posted to it.
void RunSplashDialog(platform::Window owner);

}  // namespace shell
