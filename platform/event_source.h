#pragma once
// Where input comes from: the desktop window or a script. The message loop asks for the
// next event only when every posted message has been delivered and every invalidated
// window painted.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/window.h"

namespace platform {

struct InputEvent {
  enum class Kind {
    StylusDown,
    StylusUp,
    KeyDown,
    KeyUp,
    Character,
    Action,  // run `action` on the user-interface thread (script commands that act)
    Close,   // the user closed the desktop window
    End,     // no more input: the program ends with code 0
  };
  Kind kind = Kind::End;
  Point point;  // screen coordinates
  WParam key = 0;
  char16_t character = 0;
  std::function<void()> action;
};

// Events as the sources make them.
inline InputEvent StylusEvent(InputEvent::Kind kind, Point screen) {
  InputEvent event;
  event.kind = kind;
  event.point = screen;
  return event;
}
inline InputEvent KeyEvent(InputEvent::Kind kind, WParam key) {
  InputEvent event;
  event.kind = kind;
  event.key = key;
  return event;
}
inline InputEvent CharacterEvent(char16_t character) {
  InputEvent event;
  event.kind = InputEvent::Kind::Character;
  event.character = character;
  return event;
}
inline InputEvent ActionEvent(std::function<void()> action) {
  InputEvent event;
  event.kind = InputEvent::Kind::Action;
  event.action = std::move(action);
  return event;
}

class EventSource {
 public:
  virtual ~EventSource() = default;
  // Blocks until the next event.
  virtual InputEvent Wait() = 0;
  // The composed screen changed since the last call.
  virtual void ScreenChanged() {}
  // Brings the desktop window to the front (single instance).
  virtual void Raise() {}
};

// The loop's source; without one the loop ends when nothing is left to deliver.
void SetEventSource(std::unique_ptr<EventSource> source);
EventSource* CurrentEventSource();

}  // namespace platform
