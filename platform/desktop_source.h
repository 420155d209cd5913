#pragma once
// The desktop window: the device screen drawn with each pixel a square of `scale`
// pixels, the left mouse button as the stylus and the keyboard's keys as the device's.

#include <memory>
#include <string>

#include "platform/event_source.h"

namespace platform {

class SingleInstance;

// Opens the window; nothing, with `error` saying why, when there is no display to open it
// on. While it waits for input it answers requests from another copy when `instance`
// listens.
std::unique_ptr<EventSource> OpenDesktopSource(int scale, SingleInstance* instance, std::string& error);

}  // namespace platform
