// The key table of the column cells: what each key does to the grid's edit
// buffer, its cursor and its table.  Keys are virtual-key codes; Ctrl is
// tested before Alt.  A swallowed key is set to 0 so that the draw grid
// does not act on it as well.
#include "grid/EditText.h"
#include "grid/UserCell.h"
#include "grid/UserGrid.h"
#include "platform/MessageBeep.h"

#include <QClipboard>
#include <QGuiApplication>
#include <iterator>

namespace {

// Any matches every modifier state; the others are compared with HeldOf's result.
enum class Held { Any, Neither, Ctrl, Alt };

struct KeyCommand {
  int key;
  Held held;
  // Receives the modifiers as pressed, so a handler can still test Shift.
  void (*run)(TUserCell &cell, TUserGrid &grid, Qt::KeyboardModifiers shift);
  // True sets the caller's key to 0 before the handler runs.
  bool swallowed;
};

Held HeldOf(Qt::KeyboardModifiers shift) {
  // Ctrl wins: Ctrl+Alt+Delete counts as Ctrl and frees the row. Shift never changes the result.
  if (shift & Qt::ControlModifier)
    return Held::Ctrl;
  return shift & Qt::AltModifier ? Held::Alt : Held::Neither;
}

// Deletes the character at position; a change the cell refuses is undone.
void DeleteAt(TUserCell &cell, TUserGrid &grid, int position) {
  const std::string before = grid.EText;
  EraseChar(grid.EText, position);
  if (!cell.Textfilter(grid.EText, before))
    return;
  grid.Change();
  // The caret lands on the deleted position: a Backspace with the caret at 3 deletes index 2 and
  // leaves the caret at 2.
  grid.Caret = position;
  grid.SetSelect(0);
}

void Backspace(TUserCell &cell, TUserGrid &grid, Qt::KeyboardModifiers) {
  // At the start of the text there is nothing to delete, so it beeps.
  if (grid.Caret == 0)
    MessageBeep(BeepKind::Simple);
  else
    DeleteAt(cell, grid, grid.Caret - 1);
}

void DeleteChar(TUserCell &cell, TUserGrid &grid, Qt::KeyboardModifiers) {
  if (grid.Caret >= grid.ETextLen())
    MessageBeep(BeepKind::Simple);
  else
    DeleteAt(cell, grid, grid.Caret);
}

// A refused text keeps the cell, and a free row stays free.
void NextOrPrevious(TUserCell &, TUserGrid &grid, Qt::KeyboardModifiers shift) {
  if (grid.EditRefused())
    return;
  grid.ChangeValid(grid.Row(), grid.Col(), 1);
  // Shift+Tab and Shift+Enter go back one cell.
  if (shift & Qt::ShiftModifier)
    grid.PreviousCell();
  else
    grid.NextCell();
}

// The stored value comes back wholly selected, as when the cell is
// selected: the next character replaces it.
void Escape(TUserCell &cell, TUserGrid &grid, Qt::KeyboardModifiers) {
  // Reloads the stored value of the cell being edited, dropping the typed text.
  cell.BeginEdit(grid.ERow, grid.ECol);
  grid.Caret = 0;
  grid.EChanged = 0;
  grid.SetSelect(1);
}

void Space(TUserCell &cell, TUserGrid &, Qt::KeyboardModifiers) {
  // Goes through CellKeyPress, the same path as a typed character.
  cell.CellKeyPress(QChar(' '));
}

void End(TUserCell &, TUserGrid &grid, Qt::KeyboardModifiers) {
  // At the end of the text End moves to the next cell; the caret then goes to the end of whatever
  // EText holds after that.
  if (grid.Caret >= grid.ETextLen())
    grid.NextCell();
  grid.Caret = grid.ETextLen();
  grid.SetSelect(0);
}

void Home(TUserCell &, TUserGrid &grid, Qt::KeyboardModifiers) {
  if (grid.Caret <= 0)
    grid.PreviousCell();
  grid.Caret = 0;
  grid.SetSelect(0);
}

void Left(TUserCell &, TUserGrid &grid, Qt::KeyboardModifiers) {
  // The move ends the handler without setting the caret or the selection, unlike Home.
  if (grid.Caret <= 0)
    return grid.PreviousCell();
  grid.Caret -= 1;
  grid.SetSelect(0);
}

void Right(TUserCell &, TUserGrid &grid, Qt::KeyboardModifiers) {
  if (grid.Caret >= grid.ETextLen())
    return grid.NextCell();
  grid.Caret += 1;
  grid.SetSelect(0);
}

void InsertRow(TUserCell &, TUserGrid &grid, Qt::KeyboardModifiers) {
  grid.LineInsert(grid.ERow - grid.FixedRows());
}

void FreeRow(TUserCell &, TUserGrid &grid, Qt::KeyboardModifiers) {
  grid.FreeEditRow();
}

void DeleteRow(TUserCell &, TUserGrid &grid, Qt::KeyboardModifiers) {
  grid.LineDelete(grid.ERow - grid.FixedRows());
}

void CopyBlock(TUserCell &, TUserGrid &grid, Qt::KeyboardModifiers) {
  grid.Copy();
}

void CutBlock(TUserCell &, TUserGrid &grid, Qt::KeyboardModifiers) {
  grid.XCopy();
}

void CopyRow(TUserCell &, TUserGrid &grid, Qt::KeyboardModifiers) {
  grid.LineCopy(grid.ERow - grid.FixedRows());
}

void MoveRow(TUserCell &, TUserGrid &grid, Qt::KeyboardModifiers) {
  grid.LineMove(grid.ERow - grid.FixedRows());
}

void Paste(TUserCell &cell, TUserGrid &grid, Qt::KeyboardModifiers) {
  // When the edit cannot be committed, the clipboard is not pasted.
  if (grid.CommitEdit())
    cell.PasteText(cell.Column(), QGuiApplication::clipboard()->text().toStdString());
}

// Virtual-key codes; a letter's code is its upper-case ASCII.
constexpr int VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32, VK_END = 35,
              VK_HOME = 36, VK_LEFT = 37, VK_RIGHT = 39, VK_INSERT = 45, VK_DELETE = 46, VK_C = 67,
              VK_V = 86, VK_X = 88;

// The first matching entry wins; Delete, C and V are told apart only by Held. Only Tab, Return and
// the four movement keys are swallowed.
const KeyCommand kKeyTable[] = {
    {VK_BACK, Held::Any, Backspace, false},
    {VK_TAB, Held::Any, NextOrPrevious, true},
    {VK_RETURN, Held::Any, NextOrPrevious, true},
    {VK_ESCAPE, Held::Any, Escape, false},
    {VK_SPACE, Held::Any, Space, false},
    {VK_END, Held::Any, End, true},
    {VK_HOME, Held::Any, Home, true},
    {VK_LEFT, Held::Any, Left, true},
    {VK_RIGHT, Held::Any, Right, true},
    {VK_INSERT, Held::Alt, InsertRow, false},
    {VK_DELETE, Held::Ctrl, FreeRow, false},
    {VK_DELETE, Held::Alt, DeleteRow, false},
    {VK_DELETE, Held::Neither, DeleteChar, false},
    {VK_C, Held::Ctrl, CopyBlock, false},
    {VK_C, Held::Alt, CopyRow, false},
    {VK_V, Held::Ctrl, Paste, false},
    {VK_V, Held::Alt, MoveRow, false},
    {VK_X, Held::Ctrl, CutBlock, false},
};

} // namespace

void TUserCell::CellKeyDown(int &key, Qt::KeyboardModifiers shift) {
  const Held held = HeldOf(shift);
  for (const KeyCommand &command : kKeyTable) {
    // An entry matches when its key is equal and its Held is Any or the pressed state.
    if (command.key != key || (command.held != Held::Any && command.held != held))
      continue;
    if (command.swallowed)
      key = 0;
    // An unmatched key returns from the loop with key untouched.
    command.run(*this, *Grid(), shift);
    return;
  }
}
