#pragma once
// The one way the program shows a message box. The window system installs the handler
// that draws a modal box; until then, and in tests, a handler receives what would be shown.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace platform {

struct ShownMessage {
  std::u16string caption;
  std::u16string text;
  bool operator==(const ShownMessage&) const = default;
};

using MessageBoxHandler = std::function<void(const ShownMessage&, Window owner)>;

// A modal message box with an OK button, owned by `owner` or by no window.
void ShowMessageBox(std::u16string_view text, std::u16string_view caption, Window owner = NoWindow);

// Replaces the handler and returns the one it replaced. The default handler writes the
// message to standard error; the window system installs one that shows a modal box.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Collects every message shown while it lives, then puts the previous handler back.
class MessageCapture {
 public:
  MessageCapture();
  ~MessageCapture();
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;
  const std::vector<ShownMessage>& messages() const { return messages_; }
  void clear() { messages_.clear(); }

 private:
  std::vector<ShownMessage> messages_;
  MessageBoxHandler previous_;
};

}  // namespace platform
