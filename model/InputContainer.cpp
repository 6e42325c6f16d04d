/*
 * Implements the row table behind the input grids: each row is a fixed-size record in the
 * ContainerTyp storage, starting with a RowHeader whose state marks it free or in use. Reading a
 * row past the end appends free rows, so GetRow and Header can reallocate the storage and
 * invalidate earlier record pointers. The changing methods here mark the cached count of rows in
 * use stale and tell a bound grid to resize, repaint or reload its current cell. The line commands
 * move the references of other tables first (FollowRowChange), then the records, then Refresh.
 */
#include "model/InputContainer.h"

#include "model/InputGrid.h"
#include "model/Message.h"
#include "model/RowReferences.h"

#include <algorithm>
#include <cstring>
#include <utility>

InputContainer::InputContainer(int recordSize) : ContainerTyp(recordSize, 50) {}

// The grid pointer is cleared before the grid is unbound, so anything the grid calls back on this
// table during SetContainer finds no grid.
InputContainer::~InputContainer() {
  ClearRows();
  if (grid != nullptr) {
    InputGrid *bound = grid;
    grid = nullptr;
    bound->SetContainer(nullptr);
  }
}

const char *InputContainer::TypeName() const {
  return "InputContainer";
}

int InputContainer::IsValid(int row, int) {
  // The range check comes before Header, so asking about a row past the end never grows the table;
  // only a positive state counts here.
  return row >= 0 && row < count && Header(row).state > 0 ? 1 : 0;
}

int InputContainer::IsRowValid(int row) {
  return IsValid(row, 0) == 1 ? 1 : 0;
}

void InputContainer::InitRow(int) {}

void InputContainer::Changed() {}

const char *InputContainer::SectionName() const {
  return "Void";
}

const char *InputContainer::GetListStrings(int, int) {
  return nullptr;
}

int InputContainer::GetListStringsCount(int) {
  return 0;
}

int InputContainer::isOnlyRead(int, int) {
  return 0;
}

void InputContainer::RowSelected(int) {}

int InputContainer::CopyRow(int from, int to) {
  if (from < 0 || to < 0 || from == to || IsRowValid(from) == 0)
    return 0;
  char *target = static_cast<char *>(GetRow(to)); // may move the block: first
  const char *source = static_cast<const char *>(GetRow(from));
  // The index field belongs to the list of rows in use (ActiveCount) and not to the row's data, so
  // it is kept while everything else, state included, is copied.
  const std::int32_t keptIndex = Header(to).index;
  std::memcpy(target, source, recordSize);
  Header(to).index = keptIndex;
  activeCount = -1;
  if (grid != nullptr)
    grid->DrawRow(to);
  return 1;
}

void InputContainer::WriteItem(std::FILE *, int) {}

void InputContainer::ReadItem(const char *, int) {}

void InputContainer::GrowTo(int n) {
  if (n > kMaxRows)
    Error("Zeile %d liegt über der größten Zeilennummer %d", n, kMaxRows);
  // Put(nullptr, -1) appends one free row; the grid is only ever enlarged here, never shrunk.
  while (count < n)
    Put(nullptr, -1);
  if (grid != nullptr && grid->RowCount() - grid->FixedRows() < count)
    grid->SetRowCount(count + grid->FixedRows());
}

void InputContainer::ClearRows() {
  Clear();
  activeCount = -1;
  if (grid != nullptr)
    grid->Invalidate();
}

void *InputContainer::GetRow(int i) {
  if (i < 0)
    Error("Zeile %d gibt es nicht", i + 1);
  if (i >= count)
    GrowTo(i + 1);
  return Item(i);
}

void *InputContainer::ActiveRow(int n) {
  if (n < 0 || n >= ActiveCount())
    Error("Es gibt keine %d. belegte Zeile", n + 1);
  // Header(n).index is filled by ActiveCount: with rows 1 and 2 in use, index 0 holds 1 and index
  // 1 holds 2, so ActiveRow(1) gives row 2.
  return GetRow(Header(n).index);
}

int InputContainer::ActiveCount() {
  if (activeCount >= 0)
    return activeCount;
  int k = 0;
  for (int i = 0; i < count; ++i) {
    if (IsRowValid(i)) {
      // Because k never exceeds i, Header(k) always names an existing row and never grows the
      // table.
      Header(k).index = i;
      k += 1;
    }
  }
  activeCount = k;
  return k;
}

int InputContainer::LastUsedRow() {
  for (int i = count - 1; i >= 0; --i)
    if (IsRowValid(i))
      return i + 1;
  return 0;
}

int InputContainer::IndexOfRecord(const void *record) {
  const char *first = static_cast<const char *>(GetRow(0));
  const std::ptrdiff_t offset = static_cast<const char *>(record) - first;
  // Example: with recordSize 40, an address 85 bytes past row 0 gives 85 / 40 = 2.
  if (offset < 0 || offset >= static_cast<std::ptrdiff_t>(count) * recordSize)
    return -1;
  return static_cast<int>(offset / recordSize);
}

// A row that changes between free and in use is emptied, so that nothing of
// a freed row comes back: a row coming into use starts from zeros and the
// table's defaults.
void InputContainer::SetRowState(int row, int column, int state) {
  if (row < 0)
    return;
  const int was = IsValid(row, column);
  const bool changed = state != was;
  // A change between two nonzero states, such as 255 to 1, keeps the fields.
  if ((was == 0) != (state == 0))
    ClearRecord(row);
  Header(row).state = state;
  activeCount = -1;
  if (changed && state != 0)
    InitRow(row);
  if (grid == nullptr)
    return;
  if (changed) {
    grid->DrawRow(row);
    activeCount = -1;
    Changed();
  }
  if (state == 0)
    ReleaseRow(row);
}

void InputContainer::ClearRecord(int row) {
  char *record = static_cast<char *>(GetRow(row));
  // The header is skipped so that the state and the active index survive.
  std::memset(record + sizeof(RowHeader), 0, recordSize - sizeof(RowHeader));
}

void InputContainer::SetCellValue(int row, int column, const void *value) {
  if (row < 0)
    return;
  activeCount = -1;
  SetField(row, column, value);
  DrawCell(row, column);
  activeCount = -1;
  Changed();
}

void InputContainer::DrawCell(int row, int column) {
  if (grid != nullptr && row >= 0)
    grid->DrawCell(row, column);
}

void InputContainer::SetGrid(InputGrid *newGrid) {
  grid = newGrid;
  Refresh();
}

// The references follow whether or not the table's free rows reach the row:
// what a command does to them must not hang on how far they happen to
// reach.  Past the end there is no record to move, and the grid stays.
void InputContainer::InsertLine(int row) {
  if (row < 0 || row >= kMaxRows)
    return;
  if (LastUsedRow() == kMaxRows)
    Error("Zeile %d liegt über der größten Zeilennummer %d", kMaxRows + 1, kMaxRows);
  // The references move even when row lies past the table's end.
  FollowRowChange(*this, {RowChange::Inserted, row + 1});
  if (row >= count)
    return;
  Insert(row, nullptr);
  InitRecord(row);
  if (count > kMaxRows)
    Delete(kMaxRows, count - kMaxRows); // the free row pushed past the last number
  Refresh();
}

void InputContainer::DeleteLine(int row) {
  if (row < 0 || row >= kMaxRows)
    return;
  FollowRowChange(*this, {RowChange::Deleted, row + 1});
  if (row >= count)
    return;
  Delete(row, 1);
  Refresh();
}

void InputContainer::MoveLine(int from, int to) {
  if (from < 0 || to < 0 || from == to)
    return;
  // Read before CopyRow, which puts row to in use.
  const bool overwrites = IsRowValid(to) != 0;
  if (CopyRow(from, to) == 0)
    return;
  SetRowState(from, 0, 0);
  FollowRowChange(*this, {overwrites ? RowChange::MovedOnto : RowChange::Moved, from + 1, to + 1});
}

void InputContainer::Refresh() {
  activeCount = -1;
  if (grid == nullptr)
    return;
  // Example: last row in use 12 and two fixed rows give 40 + 2 = 42 grid rows.
  grid->SetRowCount(std::max(LastUsedRow(), kMinGridRows) + grid->FixedRows());
  Redraw();
}

void InputContainer::Redraw() {
  if (grid == nullptr)
    return;
  // Only a current cell with row and column above 0 is filled.
  if (grid->Row() > 0 && grid->Col() > 0)
    grid->Fill(grid->Row(), grid->Col());
  grid->Invalidate();
}

void InputContainer::SwapRows(InputContainer &other) {
  if (other.recordSize != recordSize)
    Error("%s: Zeilen verschiedener Tabellen", TypeName());
  // Only the storage is swapped; each grid stays bound to its own table, and Refresh resets both
  // cached counts.
  std::swap(data, other.data);
  std::swap(allocated, other.allocated);
  std::swap(count, other.count);
  Refresh();
  other.Refresh();
}
