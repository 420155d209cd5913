#pragma once
// The automation interface: input read from a script of commands, and the lines the
// program prints for it (state dumps, message boxes, errors), all on standard output.

#include <memory>
#include <string>
#include <string_view>

#include "platform/event_source.h"

namespace platform {

class SingleInstance;

// Text as a JSON string, quotes included: UTF-8, with '"', '\' and the control
// characters escaped.
std::string JsonString(std::u16string_view text);

// The object that `dump` prints: the program's state, every window, every HTML viewer,
// every visible list and the toolbar's buttons.
std::string DumpJson();

// Reads commands from the file at `path` ("-": standard input); nothing when it cannot
// be opened. Between commands it answers requests from another copy when `instance`
// listens.
std::unique_ptr<EventSource> OpenScriptSource(const std::string& path, SingleInstance* instance);

// Message boxes print one `message` line and are answered at once.
void InstallScriptMessageBoxes();

}  // namespace platform
