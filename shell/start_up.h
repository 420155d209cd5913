#pragma once
// The program's start: the content check, the hidden main window, the splash and the
// disclaimer, then the shown main window. The message loop that follows is the caller's.

namespace shell {

// Runs the start in its order. When a content database is missing, each one is reported
// and a quit request is left for the message loop, and no window is made.
void StartUp();

}  // namespace shell
