// Every page of both input forms against the tables the forms are drawn
// from: tab, grid, bound table, fixed rows, widths, headers with their
// spans and each column cell's type, format, choices, filter, length,
// centring and read-only flag.  The expectations are written out here, so a
// missing or mistyped column in a form fails.
#include "app/InputForms.h"
#include "grid/UserGrid.h"
#include "grid/UserHeader.h"
#include "grid/UserInt.h"
#include "grid/UserList.h"
#include "model/LoadLists.h"
#include "model/SystemTables.h"
#include "platform/PageTabBar.h"
#include "tests/support/FormsSession.h"

#include <QLayout>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <set>

namespace {

// One page of a form as the test expects it. It gives the page and grid object names, the tab
// text, the grid's HelpContext property, and the table the grid must be bound to in both
// directions. The widths list has one entry per column, so its size is also the expected column
// count.
struct ExpectedPage {
  const char *page, *tab, *grid;
  int help;
  InputContainer *table;
  int fixedRows;
  QList<int> widths;
  QStringList headers; // text rowB-rowE colB-colE, row by row
  QStringList cells;   // data columns from 1
};

// Integer and real cells as most columns have them.
const QString I = "int %d c";
// Tokens follow the order in which Describe appends them: kind, then list items or format, then
// filter, maximum length, centring and read-only. D is therefore a real cell that has no filter
// and no length limit, is not centred and stays writable, while YesNo is a two-choice list with a
// filter, a length of 1 and centring.
const QString D = "dbl %#.4lg";
const QString YesNo = "list N,J f=0N1J m=1 c";

// Lists the system form's pages in tab order, built once on first call. The table pointers are
// addresses of the global tables, which CompareForm checks against each grid's Container(). In a
// header such as "Koordinaten 0-0 1-2", row 0 spans columns 1 and 2 above "x 1-1 1-1" and "z 1-1
// 2-2".
const QList<ExpectedPage> &SystemPages() {
  static const QList<ExpectedPage> pages{
      {"Knotentab",
       "Knoten",
       "KnotenGrid",
       10065,
       &Nodes,
       2,
       {40, 100, 100, 40, 40, 40, 100},
       {"Nr 0-1 0-0", "Koordinaten 0-0 1-2", "Auflager 0-0 3-6", "x 1-1 1-1", "z 1-1 2-2",
        "x 1-1 3-3", "z 1-1 4-4", "R 1-1 5-5", "Verdrehung in Grad 1-1 6-6"},
       {D, D, YesNo, YesNo, YesNo, D}},
      {"StabTab",
       "Stäbe",
       "StabGrid",
       10070,
       &Beams,
       2,
       {40, 60, 60, 80, 60, 60, 60},
       {"Nr 0-1 0-0", "Knoten 0-0 1-2", "Querschnittsnr. 0-1 3-3", "Stabdicke 0-1 4-4",
        "Intervalle 0-1 5-5", "Stablänge 0-1 6-6", "Anfang 1-1 1-1", "Ende 1-1 2-2"},
       {I, I, I, D, I, "dbl %.3lf ro"}},
      {"Querschnittstab",
       "Querschnittstypen",
       "QuerschnittsGrid",
       10075,
       &Materials,
       1,
       {40, 100, 100, 100, 100},
       {"Nr 0-0 0-0", "Elastizitätsmodul 0-0 1-1", "Trägheitsmoment 0-0 2-2", "Fläche 0-0 3-3",
        "Temp.ausd.koeff 0-0 4-4"},
       {D, D, D, D}},
      {"GelenkTab",
       "Gelenke",
       "GelenkGrid",
       10080,
       &Hinges,
       1,
       {40, 50, 100, 100},
       {"Nr 0-0 0-0", "Stabnr 0-0 1-1", "x-Pos (0-1) 0-0 2-2", "Typ (M,Q,N) 0-0 3-3"},
       {I, D, "list Normalkraft,Querkraft,Moment m=1 c"}},
  };
  return pages;
}

// Follows the same rules for the load form. The beam-load page is the only page in either form
// with three fixed rows, so its headers nest three deep, for example "Streckenlast in 0-0 4-7"
// over "Quer/X-Richtung 1-1 4-5" over "Anfang 2-2 4-4".
const QList<ExpectedPage> &LoadPages() {
  static const QList<ExpectedPage> pages{
      {"Knotenlastentab",
       "Knotenlasten",
       "KnotenlastenGrid",
       10085,
       &NodeLoads,
       2,
       {50, 40, 40, 100, 100, 100},
       {"Nr 0-1 0-0", "Knoten 0-0 1-2", "Last in Richtung 0-0 3-5", "von 1-1 1-1", "bis 1-1 2-2",
        "x 1-1 3-3", "z 1-1 4-4", "Moment 1-1 5-5"},
       {I, I, D, D, D}},
      {"Zwangsverformungentab",
       "Zwangsverformungen",
       "ZwangsGrid",
       10090,
       &ImposedDisplacements,
       2,
       {50, 40, 40, 100, 100, 100},
       {"Nr 0-1 0-0", "Knoten 0-0 1-2", "Verschiebung in Richtung 0-0 3-5", "von 1-1 1-1",
        "bis 1-1 2-2", "x 1-1 3-3", "z 1-1 4-4", "Rotation 1-1 5-5"},
       {I, I, D, D, D}},
      {"Streckenlastentab",
       "Streckenlasten",
       "StreckenlastenGrid",
       10095,
       &BeamLoads,
       3,
       {50, 40, 40, 70, 100, 100, 100, 100, 60, 60},
       {"Nr 0-2 0-0", "Stäbe 0-1 1-2", "Lokal/Global 0-2 3-3", "Streckenlast in 0-0 4-7",
        "Teilbelastung (0 - 1) 0-1 8-9", "Quer/X-Richtung 1-1 4-5", "Längs/Z-Richtung 1-1 6-7",
        "von 2-2 1-1", "bis 2-2 2-2", "Anfang 2-2 4-4", "Ende 2-2 5-5", "Anfang 2-2 6-6",
        "Ende 2-2 7-7", "von 2-2 8-8", "bis 2-2 9-9"},
       {I, I, "list Lokal,Global", D, D, D, D, D, D}},
      {"Einzellastentab",
       "Einzellasten",
       "EinzellastenGrid",
       10100,
       &PointLoads,
       2,
       {50, 40, 100, 100, 100, 100},
       {"Nr 0-1 0-0", "Stabnr 0-1 1-1", "x-Position (0 - 1) 0-1 2-2",
        "Lokale Last in Richtung 0-0 3-5", "N 1-1 3-3", "Q 1-1 4-4", "Moment 1-1 5-5"},
       {I, D, D, D, D}},
      {"Temperaturtab",
       "Temperatur",
       "TemperaturGrid",
       10105,
       &TemperatureLoads,
       2,
       {50, 40, 40, 150, 150},
       {"Nr 0-1 0-0", "Stäbe 0-0 1-2", "Temperatur im Schwerpunkt 0-1 3-3",
        "Temperaturdifferenz Tu - To 0-1 4-4", "von 1-1 1-1", "bis 1-1 2-2"},
       {I, I, D, D}},
      {"Vorverformungentab",
       "Vorverformungen",
       "VorverformungsGrid",
       10110,
       &Imperfections,
       2,
       {50, 40, 40, 100, 100},
       {"Nr 0-1 0-0", "Stab 0-0 1-2", "Vorverformungstyp 0-0 3-4", "von 1-1 1-1", "bis 1-1 2-2",
        "Schiefstellung w0/l 1-1 3-3", "Vorkrümmung wf/l 1-1 4-4"},
       {I, I, D, D}},
      {"Gelenklastentab",
       "Gelenklasten",
       "GelenklastenGrid",
       10115,
       &HingeLoads,
       1,
       {50, 50, 100, 100},
       {"Nr 0-0 0-0", "Gelenknr. 0-0 1-1", "Last/Verformung 0-0 2-2", "Wert 0-0 3-3"},
       {I, "list Last,Verformung c", D}},
  };
  return pages;
}

// List cells are tried first and print their choices. Number cells print the kind picked by Typ()
// from int, dbl and str, where an index outside 0 to 2 gives an empty kind through
// QStringList::value, followed by their format. Any other cell yields "none" with no flags, which
// matches no expectation.
QString Describe(TUserCell *cell) {
  QString text;
  if (auto *list = qobject_cast<TUserList *>(cell))
    text = "list " + list->List().join(',');
  else if (auto *number = qobject_cast<TUserInt *>(cell))
    text = QStringList{"int", "dbl", "str"}.value(number->Typ()) + ' ' + number->Format();
  else
    return "none";
  // Each flag is added only when set, so a centred integer cell with format "%d" and no filter or
  // limit reads "int %d c".
  if (!cell->Filter().isEmpty())
    text += " f=" + cell->Filter();
  if (cell->MaxTextLen() != 0)
    text += QString(" m=%1").arg(cell->MaxTextLen());
  if (cell->Center())
    text += " c";
  if (cell->OnlyRead())
    text += " ro";
  return text;
}

// Each header once, found from its top-left cell, row by row.
QStringList Headers(TUserGrid *grid) {
  // The RowB/ColB test records a header that covers several cells only at its top-left cell. The
  // row-then-column scan gives the row-by-row order of the expected lists.
  QStringList texts;
  for (int row = 0; row < grid->FixedRows(); ++row)
    for (int column = 0; column < grid->ColCount(); ++column)
      if (TUserHeader *header = grid->HeaderAt(row, column);
          header != nullptr && header->RowB() == row && header->ColB() == column)
        texts << QString("%1 %2-%3 %4-%5")
                     .arg(header->Text())
                     .arg(header->RowB())
                     .arg(header->RowE())
                     .arg(header->ColB())
                     .arg(header->ColE());
  return texts;
}

// The declared widths, except where the grid widened a column so that a
// caption over it fits: those count as declared when wider than declared.
QList<int> Widths(TUserGrid *grid, const QList<int> &declared) {
  QList<int> widths;
  for (int column = 0; column < grid->ColCount(); ++column) {
    const int width = grid->ColWidths(column);
    bool widened = false;
    // Compares the caption width plus 4 with the declared width times the header's column span.
    // With a declared width of 40 and a span of 2, the caption counts as widening once it is wider
    // than 76 pixels.
    for (int row = 0; row < grid->FixedRows(); ++row)
      if (TUserHeader *header = grid->HeaderAt(row, column))
        widened = widened || grid->TextWidth(header->Text().toStdString()) + 4 >
                                 declared.value(column) * (header->ColE() - header->ColB() + 1);
    // A widened column reports its declared width only when the grid made it wider. A column
    // narrower than declared is returned as is and fails the comparison.
    widths << (widened && width > declared.value(column) ? declared.value(column) : width);
  }
  return widths;
}

// Pages are compared in index order. Names, tab text, the single grid, its binding to the table in
// both directions, its parent form and its sizes are checked before the headers and cells are.
void CompareForm(TInputForm &form, const QList<ExpectedPage> &pages) {
  QCOMPARE(form.PageControl1->count(), pages.size());
  // Tabs at the bottom: the tab bar follows the pages in the control's column.
  QCOMPARE(form.PageControl1->layout()->indexOf(form.PageControl1->tabBar()), 1);
  for (int i = 0; i < pages.size(); ++i) {
    const ExpectedPage &expected = pages[i];
    QWidget *page = form.PageControl1->widget(i);
    QCOMPARE(page->objectName(), QString(expected.page));
    QCOMPARE(form.PageControl1->tabText(i), QString::fromUtf8(expected.tab));
    // findChildren searches the whole page, so a grid nested in another widget still counts toward
    // the one-grid rule.
    const QList<TUserGrid *> grids = page->findChildren<TUserGrid *>();
    QCOMPARE(grids.size(), 1);
    TUserGrid *grid = grids.front();
    QCOMPARE(grid->objectName(), QString(expected.grid));
    QCOMPARE(grid->property("HelpContext").toInt(), expected.help);
    QCOMPARE(grid->Container(), expected.table);
    QCOMPARE(expected.table->Grid(), static_cast<InputGrid *>(grid));
    QCOMPARE(grid->ParentForm, &form);
    QCOMPARE(grid->FixedRows(), expected.fixedRows);
    QCOMPARE(grid->DefaultRowHeight(), 18);
    // Checked before Widths so that every grid column has a declared width to be measured against.
    QCOMPARE(grid->ColCount(), expected.widths.size());
    QCOMPARE(Widths(grid, expected.widths), expected.widths);
    QCOMPARE(Headers(grid), expected.headers);
    QStringList cells;
    // Column 0 is the numbering column, and its cell is not described, which is why the expected
    // cells start at column 1.
    for (int column = 1; column < grid->ColCount(); ++column)
      cells << Describe(grid->ColumnCell(column));
    QCOMPARE(cells, expected.cells);
  }
}

// The buttons are read in the order of the expected tooltip lists (new, open, save, delete row,
// check), which is not the order of their numbers.
QStringList Hints(const TInputForm &form) {
  QStringList hints;
  for (QToolButton *button : {form.SpeedButton5, form.SpeedButton3, form.SpeedButton2,
                              form.SpeedButton1, form.SpeedButton4})
    hints << button->toolTip();
  return hints;
}

} // namespace

// Each slot builds its own FormsSession, so each form is checked as freshly created.
class InputFormLayoutTest : public QObject {
  Q_OBJECT
private slots:
  void systemForm();
  void loadForm();
};

void InputFormLayoutTest::systemForm() {
  // The form pointer comes from the session's main form, so the session must outlive every use of
  // form in this slot.
  FormsSession session;
  TSystemInputForm *form = session.Form().GetSystemInputForm();
  QCOMPARE(form->windowTitle(), QString("Geometrie"));
  QCOMPARE(Hints(*form), (QStringList{"Neue Geometrie", "Geometrie öffnen", "Geometrie speichern",
                                      "Zeile löschen (Strg-Del)", "Plausibilitätkontrolle"}));
  CompareForm(*form, SystemPages());
}

void InputFormLayoutTest::loadForm() {
  FormsSession session;
  TLoadInputForm *form = session.Form().GetLoadInputForm();
  QCOMPARE(form->windowTitle(), QString("Belastung"));
  QCOMPARE(Hints(*form), (QStringList{"Neue Belastung", "Belastung öffnen", "Belastung speichern",
                                      "Zeile löschen (Strg-Del)", "Plausibilitätkontrolle"}));
  CompareForm(*form, LoadPages());
}

// The moc include below is needed because this .cpp declares a Q_OBJECT class. QTEST_MAIN creates
// the application object and runs both slots.
QTEST_MAIN(InputFormLayoutTest)
#include "input_form_layout_test.moc"
