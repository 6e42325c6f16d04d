// The "&Eingabe" menu and the input forms as the frame window knows them:
// each made once, on first request, as a child window that frees itself
// when closed; the pending edits of their grids; the faults of the checks.
#include "app/MainForm.h"

#include "app/InputForms.h"
#include "model/InputFault.h"
#include "platform/MessageBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Visible at once, placed by the frame.
template <class Form> Form *NewInputForm(QMdiArea *area) {
  auto *form = new Form;
  QMdiSubWindow *frame = area->addSubWindow(form);
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->show();
  return form;
}

} // namespace

TSystemInputForm *TMainForm::GetSystemInputForm() {
  if (!SystemInputWindow)
    SystemInputWindow = NewInputForm<TSystemInputForm>(MdiArea);
  return SystemInputWindow;
}

TLoadInputForm *TMainForm::GetLoadInputForm() {
  if (!LoadInputWindow)
    LoadInputWindow = NewInputForm<TLoadInputForm>(MdiArea);
  return LoadInputWindow;
}

TInputForm *TMainForm::InputWindow(FileKind kind) const {
  if (kind == FileKind::System)
    return SystemInputWindow.data();
  return LoadInputWindow.data();
}

void TMainForm::System1Click() {
  GetSystemInputForm()->BringToFront();
}

void TMainForm::Belastung1Click() {
  GetLoadInputForm()->BringToFront();
}

// The first form that holds a refused text is the one shown.
bool TMainForm::CommitInputEdits() {
  return EditsStored(FileKind::System) && EditsStored(FileKind::Load);
}

bool TMainForm::EditsStored(FileKind kind) {
  TInputForm *form = InputWindow(kind);
  return form == nullptr || form->EditsStored();
}

void TMainForm::ShowInputFault(const InputFault &fault) {
  TInputForm *form = fault.form == InputForm::System
                         ? static_cast<TInputForm *>(GetSystemInputForm())
                         : static_cast<TInputForm *>(GetLoadInputForm());
  form->BringToFront();
  form->ShowFault(fault);
  MessageBox(fault.message, "Eingabefehler", MsgButtons::Ok, MsgIcon::Warning);
}
