#include "nav/pane_parts.h"

#include "shell/main_window.h"

namespace nav {
namespace {

using namespace platform;

constexpr Colour TabOrange{204, 102, 0};
constexpr Rect TabOutline{3, 2, 236, 19};
constexpr int TabPenWidth = 3;
constexpr Rect FolderTab{3, 2, 120, 19};
constexpr Rect IndexTab{120, 2, 236, 19};

}  // namespace

Window CreatePane(Window main, std::u16string_view className, WindowProc proc) {
  RegisterClass({std::u16string(className), proc, White});
  const Rect client = ClientRect(main);
  return CreateChildWindow(main, className, u"", 0, 0,
                           {0, shell::TitleStripHeight, client.width(), client.height()});
}

Font NewTabFont() { return Font(u"Times New Roman Bold", 15, 0, 700); }

// The outline's pen is centred on its edges, as the classic pen draws; the tabs are filled
// over its inner part.
void PaintTabStrip(Painter& painter, const Font& tabFont, PaneTab own) {
  constexpr int half = TabPenWidth / 2;
  painter.FrameRect({TabOutline.left - half, TabOutline.top - half, TabOutline.right + half, TabOutline.bottom + half},
                    TabOrange, TabPenWidth);
  painter.FillRect(FolderTab, own == PaneTab::Folder ? TabOrange : White);
  painter.FillRect(IndexTab, own == PaneTab::Index ? TabOrange : White);
  painter.SetFont(tabFont);
  painter.SetTextColour(Black);
  painter.SetTransparent(true);
  constexpr unsigned centred = text::Center | text::VCenter | text::SingleLine;
  painter.DrawText(u"Folder Lookup", FolderTab, centred);
  painter.DrawText(u"Index Lookup", IndexTab, centred);
}

}  // namespace nav
