// The pages of the input forms as a user meets them: every page tab in
// sight, a refused text that holds its page and leads every command that
// waits for it back to its cell, and a form brought to the front that gives
// the keyboard to the grid of its page.
#include "analysis/Solutions.h"
#include "app/InputForms.h"
#include "grid/UserCell.h"
#include "model/LoadLists.h"
#include "model/SystemTables.h"
#include "platform/MessageBeep.h"
#include "platform/PageTabBar.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/FormsSession.h"
#include "tests/support/KeyboardUser.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <optional>

namespace {

QString CurrentPage(TInputForm *form) {
  return form->PageControl1->currentWidget()->objectName();
}

void ClickTab(TInputForm *form, int index) {
  QTest::mouseClick(form->PageControl1->tabBar(), Qt::LeftButton, {},
                    form->PageControl1->tabBar()->tabRect(index).center());
}

// The tabs that do not show whole inside the form: each lies inside the
// tab bar, the tab bar inside the form, and each is as wide as its text.
QStringList HiddenTabs(TInputForm *form) {
  QStringList hidden;
  const auto *bar = form->PageControl1->tabBar();
  const QRect inForm(bar->mapTo(form, QPoint(0, 0)), bar->size());
  for (int i = 0; i < form->PageControl1->count(); ++i) {
    const QRect tab = bar->tabRect(i);
    const QString text = form->PageControl1->tabText(i);
    if (!bar->rect().contains(tab) || !form->rect().contains(inForm) ||
        tab.width() < bar->fontMetrics().horizontalAdvance(text))
      hidden << text;
  }
  return hidden;
}

} // namespace

class InputFormPagesTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void everyPageTabShowsWhole();
  void aTabClickLeavesNoRefusedTextBehind();
  void aCommandWaitingForARefusedTextShowsItsCell();
  void aFormBroughtBackGivesTheKeyboardToItsGrid();

private:
  std::optional<FormsSession> session_;
  TMainForm &Form() { return session_->Form(); }
};

void InputFormPagesTest::init() {
  ResetAnalysis(Solutions);
  session_.emplace();
  Form().resize(800, 600);
  Form().show();
  Form().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&Form()));
}

void InputFormPagesTest::cleanup() {
  session_.reset();
  ResetAnalysis(Solutions);
}

// At their default sizes, once the forms follow their widest pages, and
// narrowed as far as a user can drag them (before they widen again to their
// columns): the tabs wrap into rows instead of hiding.
void InputFormPagesTest::everyPageTabShowsWhole() {
  for (TInputForm *form : std::initializer_list<TInputForm *>{Form().GetSystemInputForm(),
                                                              Form().GetLoadInputForm()}) {
    QWidget *frame = form->parentWidget();
    QTRY_COMPARE(form->Grids.front()->GetDWidth(), 0);
    QCOMPARE(HiddenTabs(form), QStringList());
    frame->resize(frame->minimumSizeHint().width(), frame->height());
    QCOMPARE(HiddenTabs(form), QStringList());
  }
}

// A click on another tab keeps the page of a refused text, with a beep,
// as Ctrl+PgDn does; once the text is mended the click changes pages.
void InputFormPagesTest::aTabClickLeavesNoRefusedTextBehind() {
  TSystemInputForm *system = Form().GetSystemInputForm();
  TUserGrid *nodes = system->PageGrid("Knotentab");
  ClickCell(nodes, 1, 2);
  TypeText("1.2.3");
  const int beeps = MessageBeepCount(BeepKind::Simple);
  ClickTab(system, 1);
  QCOMPARE(MessageBeepCount(BeepKind::Simple) - beeps, 1);
  QCOMPARE(CurrentPage(system), QString("Knotentab"));
  QCOMPARE(FocusGrid(), nodes);
  PressKey(Qt::Key_Backspace);
  PressKey(Qt::Key_Backspace);
  ClickTab(system, 1);
  QCOMPARE(CurrentPage(system), QString("StabTab"));
  QCOMPARE(Nodes.At(0).x, 1.2);
}

// F9 and the close box wait for a refused text on a page left earlier, in
// a form behind the other one: each brings that form, page and cell to the
// front, scrolled into view, the text as typed, and the keyboard goes there.
void InputFormPagesTest::aCommandWaitingForARefusedTextShowsItsCell() {
  TLoadInputForm *loads = Form().GetLoadInputForm();
  TUserGrid *pointLoads = loads->PageGrid("Einzellastentab");
  loads->PageControl1->setCurrentIndex(3);
  ClickCell(pointLoads, 2, 2 + 1);
  TypeText("0.5.");
  PressKey(Qt::Key_Tab);
  loads->PageControl1->setCurrentIndex(0); // as a page change used to let it
  pointLoads->verticalScrollBar()->setValue(pointLoads->verticalScrollBar()->maximum());
  TSystemInputForm *system = Form().GetSystemInputForm();
  PressKey(Qt::Key_S, Qt::ControlModifier);
  DialogRecorder dialogs;
  const auto shown = [&] {
    QCOMPARE(Form().MdiArea->activeSubWindow()->widget(), loads);
    QCOMPARE(CurrentPage(loads), QString("Einzellastentab"));
    QCOMPARE(FocusGrid(), pointLoads);
    QCOMPARE(std::make_pair(pointLoads->Col(), pointLoads->Row()), std::make_pair(2, 3));
    QCOMPARE(std::make_pair(pointLoads->ERow, pointLoads->EText),
             std::make_pair(3, std::string("0.5.")));
    QVERIFY(!pointLoads->CellRect(2, 3).isEmpty());
  };
  PressKey(Qt::Key_F9);
  shown();
  QCOMPARE(Solutions.ResultsPresent, 0);
  Form().MdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(system->parentWidget()));
  QVERIFY(!Form().close());
  shown();
  QCOMPARE(dialogs.Messages(), std::vector<std::string>{});
}

// After Ctrl+PgDn in "Belastung", Ctrl+S and Ctrl+B: the current cell of
// the page shown is highlighted and takes what is typed.
void InputFormPagesTest::aFormBroughtBackGivesTheKeyboardToItsGrid() {
  PressKey(Qt::Key_B, Qt::ControlModifier);
  TLoadInputForm *loads = Form().LoadInputWindow;
  PressKey(Qt::Key_PageDown, Qt::ControlModifier);
  PressKey(Qt::Key_S, Qt::ControlModifier);
  PressKey(Qt::Key_B, Qt::ControlModifier);
  TUserGrid *imposed = loads->PageGrid("Zwangsverformungentab");
  QCOMPARE(FocusGrid(), imposed);
  QCOMPARE(imposed->ColumnCell(1)->CellColor(2, 1), QColor(0, 255, 255));
  TypeText("7");
  PressKey(Qt::Key_Tab);
  QCOMPARE(ImposedDisplacements.At(0).from, 7);
}

QTEST_MAIN(InputFormPagesTest)
#include "input_form_pages_test.moc"
