#include "grid/CellDialog.h"

#include "grid/MyEdit.h"
#include "platform/MessageLog.h"
#include "platform/ModalWindow.h"

#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {
constexpr int kClientWidth = 197;
constexpr int kClientHeight = 95;
constexpr int kMargin = 8;
constexpr int kEditTop = 16;
constexpr int kEditHeight = 21;
constexpr int kButtonTop = 56;
constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 25;
// What a title bar holds besides the caption: the window menu's icon, the
// buttons and the margins the window manager draws.
constexpr int kTitleBarReserve = 120;

// The width the caption needs in a title bar, whose font is mostly bold.
int CaptionWidth(const QWidget &dialog) {
  QFont font = dialog.font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(dialog.windowTitle()) + kTitleBarReserve;
}
} // namespace

TCellDialog1::TCellDialog1(QWidget *owner)
    : QDialog(owner), MyEdit1(new TMyEdit(this)), Button1(new QPushButton("Ok", this)),
      Button2(new QPushButton("Cancel", this)) {
  setObjectName("CellDialog1");
  setWindowTitle("Wert");
  MyEdit1->setObjectName("MyEdit1");
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  Button2->setObjectName("Button2");
  LayOut(kClientWidth);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  setTabOrder(MyEdit1, Button1);
  setTabOrder(Button1, Button2);
  MyEdit1->setFocus();
}

MsgResult TCellDialog1::Execute() {
  DialogRequest request;
  request.kind = DialogKind::Value;
  request.caption = windowTitle().toStdString();
  request.text = MyEdit1->text().toStdString();
  if (std::optional<DialogAnswer> answer = AskDialogAnswerer(request)) {
    MyEdit1->setText(QString::fromStdString(answer->text));
    return answer->button == MsgResult::Ok ? MsgResult::Ok : MsgResult::Cancel;
  }
  if (MessageLogActive())
    return MsgResult::Cancel;
  LayOut(std::max(kClientWidth, CaptionWidth(*this)));
  PlaceOverOwner();
  return ExecModal(*this) == QDialog::Accepted ? MsgResult::Ok : MsgResult::Cancel;
}

// The edit spans the dialog; "Ok" stands under its left end, "Cancel" under
// its right end.
void TCellDialog1::LayOut(int width) {
  setFixedSize(width, kClientHeight);
  MyEdit1->setGeometry(kMargin, kEditTop, width - 2 * kMargin, kEditHeight);
  Button1->setGeometry(kMargin, kButtonTop, kButtonWidth, kButtonHeight);
  Button2->setGeometry(width - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
}

// Centred on the grid that asks, inside the screen that shows the grid; a
// dialog without an owner stays where the window system puts it.
void TCellDialog1::PlaceOverOwner() {
  const QWidget *owner = parentWidget();
  if (!owner)
    return;
  const QPoint centre = owner->mapToGlobal(owner->rect().center());
  QRect place(QPoint(), size());
  place.moveCenter(centre);
  if (const QScreen *screen = owner->screen()) {
    const QRect area = screen->availableGeometry();
    place.moveLeft(
        std::clamp(place.left(), area.left(), std::max(area.left(), area.right() + 1 - width())));
    place.moveTop(
        std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
  }
  move(place.topLeft());
}
