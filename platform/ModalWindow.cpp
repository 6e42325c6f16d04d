#include "platform/ModalWindow.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QTimer>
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

// While it lives, dialog stays on top and, without a parent window, belongs
// to onTop; afterwards its flags and owner are what they were.
class AboveWindow {
public:
  AboveWindow(QDialog &dialog, QWidget &onTop) : dialog_(dialog), flags_(dialog.windowFlags()) {
    UseOwnDialog(dialog);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (!dialog.parentWidget()) {
      dialog.winId();
      owner_ = dialog.windowHandle()->transientParent();
      dialog.windowHandle()->setTransientParent(onTop.windowHandle());
    }
    // Raised and activated once the dialog's own loop runs, that is once
    // the window system shows it.
    QTimer::singleShot(0, &dialog, [&dialog] {
      if (dialog.isVisible())
        BringToFront(dialog);
    });
  }
  ~AboveWindow() {
    dialog_.setWindowFlags(flags_);
    if (!dialog_.parentWidget() && dialog_.windowHandle())
      dialog_.windowHandle()->setTransientParent(owner_);
  }
  AboveWindow(const AboveWindow &) = delete;
  AboveWindow &operator=(const AboveWindow &) = delete;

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
