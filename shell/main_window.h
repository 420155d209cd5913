#pragma once
// The main frame window, class "KWIN": the title strip across its top, the navigation
// pane below it, the toolbar along its bottom edge, and the shell commands.

#include <functional>
#include <string_view>

#include "platform/paint.h"
#include "platform/window.h"

namespace shell {

inline constexpr std::u16string_view MainWindowClass = u"KWIN";
inline constexpr std::u16string_view MainWindowTitle = u"Quillory ZUD";

// Commands the main window accepts (the identifier in the low word of wParam).
namespace command {
inline constexpr int Back = 5000;  // does what Home does; its button is never shown
inline constexpr int Home = 5001;
inline constexpr int Exit = 5003;
inline constexpr int Description = 5004;
inline constexpr int CloseFolders = 5020;
}  // namespace command

inline constexpr int TitleStripHeight = 20;

// Makes the navigation pane (the folder tree) inside the main window as the window is
// created, before the toolbar so that the toolbar lies above it; set once by the program.
// Without it the main window has no pane.
void SetNavigationPaneMaker(std::function<void(platform::Window main)> maker);

void RegisterMainWindowClass();

// Creates the main window, hidden, with its title strip, toolbar and navigation pane;
// nothing when creation fails.
platform::Window CreateMainWindow();

// Shows the main window as the program runs it: visible, without border or caption, its
// panes fitted to the client area that leaves, the keyboard focus in the pane's list.
void ShowMainWindow();

// The main window's title font, which the description screens use for their labels.
platform::Font TitleFont();

}  // namespace shell
