#pragma once
// What every control file shares: the registration of each control class (called by
// RegisterControlClasses), the state every control keeps (its font and text colour), and
// the vertical scroll bar that the scroll bar control and the multi-line edit both draw.

#include <cstdint>
#include <optional>

#include "platform/paint.h"
#include "platform/window.h"

namespace platform {

void RegisterStaticClass();
void RegisterButtonClass();
void RegisterEditClass();
void RegisterScrollBarClass();
void RegisterToolbarClass();
void RegisterListBoxClass();
void RegisterListViewClass();
void RegisterTreeViewClass();

// The state of every control; each control's own state derives from it.
struct ControlState : WindowState {
  Font font;
  Colour textColour = Black;
};

// SetControlFont writes the control's ControlState, repaints it and then sends it
// FontChangedMessage, for controls whose layout follows the font.
inline constexpr std::uint32_t FontChangedMessage = 0x0030;

// A painter over the control with its font and text colour selected.
void UseControlLook(Painter& painter, const ControlState& state);

// ---- the vertical scroll bar, drawn in a strip of a window ----

// Range, page and position, kept as the classic scroll bar keeps them: the position lies
// within [minimum, maximum - page + 1] (within [minimum, maximum] when there is no page).
struct ScrollModel {
  int minimum = 0;
  int maximum = 100;
  int page = 0;
  int position = 0;
  int LastPosition() const;
  void Clamp();
};

// The width a window gives the scroll bar strip at its right edge.
inline constexpr int ScrollBarWidth = 13;

void DrawScrollBar(Painter& painter, const Rect& bar, const ScrollModel& model);

struct ScrollRequest {
  int request = 0;   // scroll::
  int position = 0;  // for ThumbTrack; 0 for the others, as the classic bar sends
};
// The request that a tap at `point` (in the same coordinates as `bar`) asks for; nothing
// off the bar, or on the track of a bar whose range is empty.
std::optional<ScrollRequest> ScrollRequestAt(const Rect& bar, const ScrollModel& model, Point point);

}  // namespace platform
