// What every control shares: registration of the classes, the font and text colour kept
// in each control's ControlState.

#include "platform/controls.h"
#include "platform/controls/registration.h"

namespace platform {
namespace {

// Repaints the control after `change` has altered its look; windows that are not
// controls are left alone.
template <typename Change>
bool ChangeLook(Window control, Change change) {
  ControlState* state = StateOf<ControlState>(control);
  if (!state) return false;
  change(*state);
  InvalidateWindow(control);
  return true;
}

}  // namespace

void RegisterControlClasses() {
  RegisterStaticClass();
  RegisterButtonClass();
  RegisterEditClass();
  RegisterScrollBarClass();
  RegisterToolbarClass();
  RegisterListBoxClass();
  RegisterListViewClass();
  RegisterTreeViewClass();
}

void SetControlFont(Window control, const Font& font) {
  if (ChangeLook(control, [&](ControlState& s) { s.font = font; })) SendMessage(control, FontChangedMessage);
}

void SetControlTextColour(Window control, Colour colour) {
  ChangeLook(control, [&](ControlState& s) { s.textColour = colour; });
}

void UseControlLook(Painter& painter, const ControlState& state) {
  painter.SetFont(state.font);
  painter.SetTextColour(state.textColour);
  painter.SetTransparent(true);
}

}  // namespace platform
