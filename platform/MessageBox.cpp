/*
 * Shows a message box by the first route that takes it: a test answerer, then the message log of
 * an unattended run, then standard error when no QApplication exists, and only then a QMessageBox
 * run through ExecModal. The log and standard-error routes answer with the default button. The Qt
 * helpers map this program's button sets, results and icons to Qt's values.
 */
#include "platform/MessageBox.h"

#include "platform/MessageLog.h"
#include "platform/ModalWindow.h"
#include "platform/WaitCursor.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace {
// With no default given, Enter and unattended runs take Yes for sets that have it, else Ok.
MsgResult FirstButton(MsgButtons buttons) {
  return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::Yes
                                                                            : MsgResult::Ok;
}

QMessageBox::StandardButtons QtButtons(MsgButtons buttons) {
  switch (buttons) {
  case MsgButtons::Ok:
    return QMessageBox::Ok;
  case MsgButtons::OkCancel:
    return QMessageBox::Ok | QMessageBox::Cancel;
  case MsgButtons::YesNo:
    return QMessageBox::Yes | QMessageBox::No;
  case MsgButtons::YesNoCancel:
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButton QtButton(MsgResult result) {
  switch (result) {
  case MsgResult::Ok:
    return QMessageBox::Ok;
  case MsgResult::Yes:
    return QMessageBox::Yes;
  case MsgResult::No:
    return QMessageBox::No;
  case MsgResult::Cancel:
    return QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// Error maps to Qt's Critical icon; the others keep their names.
QMessageBox::Icon QtIcon(MsgIcon icon) {
  switch (icon) {
  case MsgIcon::None:
    return QMessageBox::NoIcon;
  case MsgIcon::Information:
    return QMessageBox::Information;
  case MsgIcon::Warning:
    return QMessageBox::Warning;
  case MsgIcon::Error:
    return QMessageBox::Critical;
  case MsgIcon::Question:
    return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// The answer when the box was closed without one of its buttons.
MsgResult ClosedAnswer(MsgButtons buttons) {
  switch (buttons) {
  case MsgButtons::Ok:
    return MsgResult::Ok;
  case MsgButtons::YesNo:
    return MsgResult::No;
  default:
    return MsgResult::Cancel;
  }
}

// The window a box belongs to: the one given, else a visible window that
// stays on top of the others (the status window of an analysis), else the
// active window.
QWidget *BoxOwner(QWidget *parent) {
  if (parent)
    return parent;
  QWidget *onTop = VisibleStayOnTopWindow();
  return onTop ? onTop : QApplication::activeWindow();
}

MsgResult ShowQtBox(const DialogRequest &request) {
  QMessageBox box(QtIcon(request.icon), QString::fromStdString(request.caption),
                  QString::fromStdString(request.text), QtButtons(request.buttons), request.owner);
  // Plain text shows any markup in the text literally.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QtButton(request.defaultButton));
  // Held while the box runs and released when ShowQtBox returns.
  const NormalCursor normal;
  switch (ExecModal(box)) {
  case QMessageBox::Ok:
    return MsgResult::Ok;
  case QMessageBox::Yes:
    return MsgResult::Yes;
  case QMessageBox::No:
    return MsgResult::No;
  case QMessageBox::Cancel:
    return MsgResult::Cancel;
  // Any other result, such as that of a box closed without pressing a button, falls back to
  // ClosedAnswer.
  default:
    return ClosedAnswer(request.buttons);
  }
}
} // namespace

MsgResult MessageBox(const std::string &text, const std::string &caption, MsgButtons buttons,
                     MsgIcon icon, std::optional<MsgResult> defaultButton, QWidget *parent) {
  DialogRequest request;
  request.kind = DialogKind::Message;
  request.caption = caption;
  request.text = text;
  request.buttons = buttons;
  request.icon = icon;
  request.defaultButton = defaultButton.value_or(FirstButton(buttons));
  // The owner is looked up only when a QApplication exists, since BoxOwner asks QApplication for
  // its windows.
  const bool windows = qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
  request.owner = windows ? BoxOwner(parent) : nullptr;
  if (std::optional<DialogAnswer> answer = AskDialogAnswerer(request))
    return answer->button;
  // An unattended run logs the caption and text and takes the default button without showing
  // anything.
  if (MessageLogActive()) {
    AppendMessageLog(caption, text);
    return request.defaultButton;
  }
  if (!windows) {
    // No window system to show it on: say it on standard error instead.
    std::fprintf(stderr, "%s", MessageLogLine(caption, text).c_str());
    return request.defaultButton;
  }
  return ShowQtBox(request);
}

void ShowMessage(const std::string &text) {
  // Uses the defaults: an OK button and no icon.
  MessageBox(text, QCoreApplication::applicationName().toStdString());
}
