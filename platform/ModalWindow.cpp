#include "platform/ModalWindow.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFileDialog>
#include <QWindow>
#include <algorithm>

namespace {
bool StaysOnTop(const QWidget *window) {
  return window && window->isWindow() && window->isVisible() &&
         window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void UseOwnDialog(QDialog &dialog) {
  if (auto *file = qobject_cast<QFileDialog *>(&dialog))
    file->setOption(QFileDialog::DontUseNativeDialog);
  else if (auto *colour = qobject_cast<QColorDialog *>(&dialog))
    colour->setOption(QColorDialog::DontUseNativeDialog);
}

// While it lives, dialog stays on top and belongs to onTop, which window
// managers keep beneath the windows that belong to it; afterwards its flags
// and owner are what they were.
class AboveWindow : public QObject {
public:
  AboveWindow(QDialog &dialog, QWidget &onTop) : dialog_(dialog), flags_(dialog.windowFlags()) {
    UseOwnDialog(dialog);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.winId();
    QWindow *window = dialog.windowHandle();
    owner_ = window->transientParent();
    window->setTransientParent(onTop.windowHandle());
    window->installEventFilter(this);
  }
  ~AboveWindow() override {
    dialog_.setWindowFlags(flags_);
    if (QWindow *window = dialog_.windowHandle())
      window->setTransientParent(owner_);
  }
  AboveWindow(const AboveWindow &) = delete;
  AboveWindow &operator=(const AboveWindow &) = delete;

protected:
  // Raised and activated once the window system shows the dialog: a window
  // manager may place a new window beneath the active one, and a request
  // made before the window is shown is lost.
  bool eventFilter(QObject *window, QEvent *event) override {
    if (event->type() == QEvent::Expose && dialog_.windowHandle()->isExposed()) {
      window->removeEventFilter(this);
      BringToFront(dialog_);
    }
    return false;
  }

private:
  QDialog &dialog_;
  const Qt::WindowFlags flags_;
  QWindow *owner_ = nullptr;
};
} // namespace

QWidget *VisibleStayOnTopWindow(const QWidget *except) {
  const auto candidate = [except](QWidget *window) {
    return window != except && StaysOnTop(window);
  };
  for (QWidget *window : {QApplication::activeModalWidget(), QApplication::activeWindow()})
    if (candidate(window))
      return window;
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto onTop = std::find_if(windows.begin(), windows.end(), candidate);
  return onTop != windows.end() ? *onTop : nullptr;
}

int ExecModal(QDialog &dialog) {
  QWidget *onTop = VisibleStayOnTopWindow(&dialog);
  if (!onTop)
    return dialog.exec();
  const AboveWindow above(dialog, *onTop);
  return dialog.exec();
}

void BringToFront(QWidget &window) {
  window.raise();
  window.activateWindow();
}
