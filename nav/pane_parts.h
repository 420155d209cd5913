#pragma once
// What the two navigation panes (the folder tree and the index) share: their place in the
// main window and the tab strip across their tops.

#include <string_view>

#include "platform/paint.h"
#include "platform/window.h"

namespace nav {

// Registers the pane's class and creates the pane as a visible child of `main`: x 0,
// y 20, the main window's client width and its client height less 20.
platform::Window CreatePane(platform::Window main, std::u16string_view className, platform::WindowProc proc);

enum class PaneTab { Folder, Index };

// The tab strip's font: "Times New Roman Bold", 15 pixels, bold.
platform::Font NewTabFont();

// The strip in the pane's top 22 pixels: an orange outline with a 3-pixel pen, the
// "Folder Lookup" and "Index Lookup" tabs, the pane's own tab filled orange and the other
// white, their labels centred in black.
void PaintTabStrip(platform::Painter& painter, const platform::Font& tabFont, PaneTab own);

}  // namespace nav
