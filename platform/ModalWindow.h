#pragma once
// The one rule every modal window of both programs follows.  Some windows
// stay on top of all others (the status window of an analysis, the settings
// tree).  A modal window opened beneath one of them could be neither read
// nor answered, and the keys would go to a window nobody sees.  So while
// such a window is visible, each modal window is made to stay on top too and
// belongs to (is transient for) the window on top, which window managers
// keep beneath it; once shown it is raised and activated, which gives it the
// focus.  Its parent still places it.  A file or colour dialog is then the
// toolkit's own, as a dialog drawn by the desktop keeps nothing above.
// While no window stays on top a modal window opens as it always did.
class QDialog;
class QWidget;

// A visible window that stays on top of the others, except the one named:
// the active modal window when it does, else the active window when it
// does, else any; null when there is none.
QWidget *VisibleStayOnTopWindow(const QWidget *except = nullptr);

// Runs dialog modally by the rule above and returns what its exec() returns.
// The dialog's window flags and owner are put back when it ends, so a dialog
// kept for later opens plainly again once no window stays on top.
int ExecModal(QDialog &dialog);

// Raises window above the windows of its layer and activates it.
void BringToFront(QWidget &window);
