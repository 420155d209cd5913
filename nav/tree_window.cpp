#include "nav/tree_window.h"

#include "shell/main_window.h"
#include "shell/shell_state.h"

namespace nav {
namespace {

using namespace platform;

Result TreeProc(Window w, std::uint32_t message, WParam wParam, LParam lParam) {
  return DefaultWindowProc(w, message, wParam, lParam);
}

}  // namespace

void CreateOrShowTreePane(Window main) {
  if (IsWindow(shell::TreeWindow)) {
    ShowWindow(shell::TreeWindow, true);
    return;
  }
  RegisterClass({std::u16string(TreeClass), TreeProc, White});
  const Rect client = ClientRect(main);
  shell::TreeWindow = CreateWindow({.className = std::u16string(TreeClass),
                                    .text = u"",
                                    .style = style::Child | style::Visible,
                                    .x = 0,
                                    .y = shell::TitleStripHeight,
                                    .width = client.width(),
                                    .height = client.height() - shell::TitleStripHeight,
                                    .parent = main,
                                    .id = 0,
                                    .param = nullptr});
}

}  // namespace nav
