// Modal windows against the windows that stay on top: while the status
// window or the settings window is visible, each modal window the program
// opens stays on top as well, belongs to it, and is the active window with
// the focus; with neither visible a modal window opens as before.  The value
// dialog of the grids opens centred on its grid, wide enough for its
// caption.  The dialogs are real: a timer looks at the modal window from
// inside its loop, then closes it.
#include "app/InputForms.h"
#include "grid/CellDialog.h"
#include "grid/MyEdit.h"
#include "grid/UserGrid.h"
#include "model/SystemTables.h"
#include "tests/support/FormsSession.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <map>
#include <optional>

namespace {

// What the modal window was like while it ran.
struct Seen {
  QPointer<QDialog> dialog;
  QString title;
  bool staysOnTop = false;
  bool active = false;
  bool focusInside = false;
  QWindow *owner = nullptr;
  QRect geometry;
};

// Looks at the modal window once it runs and is active, then closes it.
void LookAtModalWindow(Seen &seen, std::function<void(QDialog &)> also = {}, int attempts = 200) {
  QTimer::singleShot(10, [&seen, also, attempts] {
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if ((!dialog || !dialog->isActiveWindow()) && attempts > 0)
      return LookAtModalWindow(seen, also, attempts - 1);
    if (!dialog)
      return;
    seen.dialog = dialog;
    seen.title = dialog->windowTitle();
    seen.staysOnTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    seen.active = dialog->isActiveWindow();
    seen.focusInside = dialog->isAncestorOf(QApplication::focusWidget());
    seen.owner = dialog->windowHandle()->transientParent();
    seen.geometry = dialog->geometry();
    if (also)
      also(*dialog);
    dialog->reject();
  });
}

} // namespace

class ModalWindowsTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void modalWindowsOpenAboveTheWindowOnTop_data();
  void modalWindowsOpenAboveTheWindowOnTop();
  void valueDialogOpensCentredOnItsGridWithItsCaptionWhole();

private:
  std::optional<FormsSession> session_;
  TMainForm &Form() { return session_->Form(); }
};

void ModalWindowsTest::init() {
  session_.emplace();
  Form().setGeometry(0, 0, 780, 560);
  Form().show();
  QVERIFY(QTest::qWaitForWindowActive(&Form()));
}

void ModalWindowsTest::cleanup() {
  session_.reset();
}

void ModalWindowsTest::modalWindowsOpenAboveTheWindowOnTop_data() {
  QTest::addColumn<QString>("onTop");
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("title");
  for (const char *onTop : {"SolForm", "TreeForm"}) {
    QTest::addRow("%s: Info", onTop) << onTop << "Info"
                                     << "Info";
    QTest::addRow("%s: Berechnungsoptionen", onTop) << onTop << "Berechnungsoptionen"
                                                    << "Berechnungsoptionen";
    QTest::addRow("%s: Grafik drucken", onTop) << onTop << "Grafik drucken"
                                               << "Drucken";
    QTest::addRow("%s: System öffnen", onTop) << onTop << "System öffnen"
                                              << "System öffnen";
    QTest::addRow("%s: Alt+Entf", onTop) << onTop << "Alt+Entf"
                                         << "Info";
  }
  QTest::addRow("none: Info") << ""
                              << "Info"
                              << "Info";
}

void ModalWindowsTest::modalWindowsOpenAboveTheWindowOnTop() {
  QFETCH(QString, onTop);
  QFETCH(QString, command);
  QFETCH(QString, title);
  TUserGrid *nodes = Form().GetSystemInputForm()->PageGrid("Knotentab");
  Nodes.SetRowState(0, 0, 1); // a row in use: Alt+Entf asks
  const std::map<QString, std::function<void()>> commands{
      {"Info", [&] { Form().HelpAboutItem->trigger(); }},
      {"Berechnungsoptionen", [&] { Form().Berechnungsoptionen1->trigger(); }},
      {"Grafik drucken", [&] { Form().Grafikdrucken1->trigger(); }},
      {"System öffnen", [&] { Form().Systemffnen1->trigger(); }},
      {"Alt+Entf", [&] { QTest::keyClick(nodes, Qt::Key_Delete, Qt::AltModifier); }},
  };
  QWidget *window = onTop == "SolForm"    ? static_cast<QWidget *>(SolForm)
                    : onTop == "TreeForm" ? TreeForm
                                          : nullptr;
  if (window) {
    onTop == "TreeForm" ? Form().Konfiguration1->trigger() : SolForm->ShowForAnalysis();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  Seen seen;
  LookAtModalWindow(seen);
  commands.at(command)();
  QCOMPARE(seen.title, title);
  QCOMPARE(seen.staysOnTop, window != nullptr);
  if (window)
    QCOMPARE(seen.owner, window->windowHandle());
  QVERIFY(seen.active);
  QVERIFY(seen.focusInside);
  if (seen.dialog) { // a dialog kept for later opens plainly once nothing stays on top
    QVERIFY(!seen.dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(seen.dialog->windowHandle()->transientParent(), nullptr);
  }
  QCOMPARE(Nodes.IsRowValid(0), 1);
}

void ModalWindowsTest::valueDialogOpensCentredOnItsGridWithItsCaptionWhole() {
  TUserGrid *nodes = Form().GetSystemInputForm()->PageGrid("Knotentab");
  QTRY_VERIFY(!nodes->CellRect(1, 2).isEmpty()); // the form laid out
  QCoreApplication::processEvents();             // and placed in the frame
  for (const char *caption : {"Verschieben zur Zeile", "Kopieren zur Zeile", "Wert"}) {
    TCellDialog1 dialog(nodes);
    dialog.setWindowTitle(caption);
    Seen seen;
    bool laidOut = false;
    QPoint gridCentre;
    LookAtModalWindow(seen, [&](QDialog &shown) {
      gridCentre = nodes->mapToGlobal(nodes->rect().center());
      const QRect inside = shown.rect();
      laidOut = inside.contains(dialog.MyEdit1->geometry()) &&
                inside.contains(dialog.Button1->geometry()) &&
                inside.contains(dialog.Button2->geometry()) &&
                !dialog.Button1->geometry().intersects(dialog.Button2->geometry());
    });
    QCOMPARE(dialog.Execute(), MsgResult::Cancel);
    QCOMPARE(seen.dialog.data(), &dialog);
    QVERIFY(laidOut);
    // Centred as far as the window's frame allows, which comes to its place
    // only once shown.
    QVERIFY((seen.geometry.center() - gridCentre).manhattanLength() <= 30);
    // Beside the caption a title bar holds an icon and its buttons.
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    QVERIFY(QFontMetrics(titleFont).horizontalAdvance(caption) + 100 <= seen.geometry.width());
  }
}

QTEST_MAIN(ModalWindowsTest)
#include "modal_windows_test.moc"
