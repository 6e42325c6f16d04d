/*
 * Runs the colour dialog on an int colour that holds red in the low byte, green in the next and
 * blue in the third. A test answerer is asked first, and nothing is shown in a logged run or
 * without a QApplication.
 */
#include "platform/ColorDialog.h"

#include "platform/DialogAnswerer.h"
#include "platform/MessageLog.h"
#include "platform/ModalWindow.h"

#include <QApplication>
#include <QColorDialog>

// 0xff becomes red 255, green 0, blue 0, and ToTColor maps it back to 0xff.
QColor ToQColor(int color) {
  return QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

int ToTColor(const QColor &color) {
  return color.blue() * 65536 + color.green() * 256 + color.red();
}

std::optional<int> ExecuteColorDialog(int color, QWidget *parent) {
  DialogRequest request;
  request.kind = DialogKind::Color;
  request.color = color;
  if (std::optional<DialogAnswer> answer = AskDialogAnswerer(request)) {
    if (answer->button != MsgResult::Ok)
      return std::nullopt;
    return answer->color;
  }
  if (MessageLogActive() || !qobject_cast<QApplication *>(QCoreApplication::instance()))
    return std::nullopt;
  QColorDialog dialog(ToQColor(color), parent ? parent : QApplication::activeWindow());
  if (ExecModal(dialog) != QDialog::Accepted)
    return std::nullopt;
  return ToTColor(dialog.selectedColor());
}
