// The commands of the settings menu and the information box: the option
// dialogs are modal (above any window that stays on top, ModalWindow.h),
// the settings tree window is not.
#include "app/AboutBox.h"
#include "app/DruckerForm.h"
#include "app/MainForm.h"
#include "app/OptionenForm.h"
#include "graphics/widgets/TreeForm.h"
#include "platform/ModalWindow.h"

void TMainForm::Berechnungsoptionen1Click() {
  ExecModal(*OptionenForm);
}

// The editor and the margins change only when the dialog ends with "Ok";
// they reach the settings file when the program closes.
void TMainForm::DruckerundAusgabeeditor1Click() {
  DruckerForm->ShowSettings();
  if (ExecModal(*DruckerForm) == QDialog::Accepted)
    DruckerForm->TakeSettings();
}

void TMainForm::Konfiguration1Click() {
  TreeForm->show();
  BringToFront(*TreeForm);
}

void TMainForm::HelpAboutItemClick() {
  ExecModal(*AboutBox);
}
