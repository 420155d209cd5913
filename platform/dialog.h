#pragma once
// Dialogs built from template tables, and message boxes.
//
// A dialog is a pop-up window of class "Dialog" owned by its owner, with one control per
// template item. Template places are in dialog units: one horizontal unit is 6/4 pixel
// and one vertical unit 13/8 pixel (the base units of the device's "System" 8 font), so a
// dialog 160 units wide is 240 pixels wide.

#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

struct DialogItem {
  std::u16string className;  // "button", "static", "edit", "listbox", ...
  std::u16string text;
  int id = -1;
  std::uint32_t style = 0;  // class styles; Child is implied, Visible must be given
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int bitmap = 0;  // for bitmap statics: the resource id shown
};

struct DialogTemplate {
  int id = 0;
  std::u16string caption;
  std::u16string fontFace = u"System";
  int fontSize = 8;
  int x = 0;
  int y = 0;
  int width = 0;   // dialog units
  int height = 0;  // dialog units
  std::uint32_t style = style::Popup;
  std::vector<DialogItem> items;
};

// A dialog procedure answers true for a message it handled; the dialog window's own
// procedure handles the rest.
using DialogProc = bool (*)(Window dialog, std::uint32_t message, WParam, LParam);

Rect DialogUnitsToPixels(const Rect& units);

// Templates by id, for code that loads "dialog template n".
void RegisterDialogTemplate(const DialogTemplate& dialogTemplate);
const DialogTemplate* FindDialogTemplate(int id);

// Runs a dialog modally: the owner is disabled, InitDialog is sent with `param`, and a
// nested loop runs until EndDialog; gives EndDialog's result (-1 when the dialog could not
// be made, 0 when a quit request ended it).
int RunDialog(const DialogTemplate& dialogTemplate, Window owner, DialogProc proc, LParam param = 0);
// Creates a modeless dialog, shown when its template says Visible.
Window CreateDialog(const DialogTemplate& dialogTemplate, Window owner, DialogProc proc, LParam param = 0);
// Ends a modal dialog with a result, or destroys a modeless one.
void EndDialog(Window dialog, int result);

// Makes ShowMessageBox (message_box.h), the one way the program shows a message, draw a
// modal box of class "MessageBox" with an OK button, for runs with a window system.
void InstallWindowMessageBoxes();

}  // namespace platform
