/*
 * Shows the settings tree in a fixed-size, always-on-top "Konfiguration" dialog and lets the user
 * edit one setting by double-click or reset all of them. The constructor lays out the tree and two
 * buttons, connects their signals and then fills the tree from SettingsRoot through the
 * TreeWidgetView adapter. Selecting an item stores its pre-order index in SelectedIndex, and a
 * double-click hands that index back to SettingsRoot().FindByIndex, so the widget's item order
 * must match the numbering FillTree got from AbsoluteIndex. After an edit or a reset,
 * Upcalls().NotifyChildren(1) is called.
 */
#include "graphics/widgets/TreeForm.h"

#include "graphics/core/Settings.h"
#include "graphics/core/SettingsTreeView.h"
#include "graphics/core/TreeClass.h"
#include "graphics/widgets/ValueEditForm.h"
#include "model/Upcalls.h"
#include "platform/ColorDialog.h"
#include "platform/EventGuard.h"
#include "platform/FixedForm.h"
#include "platform/MessageBox.h"
#include "platform/ModalWindow.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

// Set by the constructor; the destructor clears it only while it still points at that instance, so
// a newer instance stays registered.
TTreeForm *TreeForm = nullptr;

namespace {

constexpr int kClientWidth = 310;
constexpr int kClientHeight = 382;
// QRect::right() is left + width - 1 = 300, hence the + 1 below: the right edge is 301 and
// "Voreinstellung" starts at 301 - 120 = 181, ending flush with the tree.
constexpr QRect kTreePlace(8, 16, 293, 317);
constexpr int kIndent = 19;
constexpr int kButtonTop = 344;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 28;

// Visits the alternatives of a std::variant by overloaded lambdas.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
// Deduction guide so that Overloaded{lambda, ...} deduces its bases without naming the lambda
// types.
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// Position of item among all items of its tree widget in tree order.
int PreOrderIndex(const QTreeWidgetItem *item) {
  int index = 0;
  // A linear walk over the whole widget; the root item counts as index 0.
  for (QTreeWidgetItemIterator it(item->treeWidget()); *it; ++it, ++index)
    if (*it == item)
      return index;
  // Reached when the walk ends without meeting item.
  return -1;
}

// The settings tree's view of the tree widget: a node is an item.
class TreeWidgetView : public SettingsTreeView {
public:
  Node AddChild(Node parent, const std::string &text) override {
    // The Node handles this view gives out are QTreeWidgetItem pointers, so the casts back hold
    // only for nodes it made or the root passed to FillTree.
    auto *item = new QTreeWidgetItem(static_cast<QTreeWidgetItem *>(parent));
    SetText(item, text);
    return item;
  }
  void SetText(Node node, const std::string &text) override {
    static_cast<QTreeWidgetItem *>(node)->setText(0, QString::fromStdString(text));
  }
  int AbsoluteIndex(Node node) const override {
    return PreOrderIndex(static_cast<QTreeWidgetItem *>(node));
  }
};

} // namespace

TTreeForm::TTreeForm(QWidget *parent) : QDialog(parent, kDialogBorder | Qt::WindowStaysOnTopHint) {
  TreeForm = this;
  SetUpFixedForm(*this, "TreeForm", "Konfiguration", kClientWidth, kClientHeight);
  TreeView1 = new QTreeWidget(this);
  TreeView1->setObjectName("TreeView1");
  TreeView1->setGeometry(kTreePlace);
  TreeView1->setHeaderHidden(true);
  TreeView1->setIndentation(kIndent);
  TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const int left = kTreePlace.left();
  const int right = kTreePlace.right() + 1;
  Button1 = NewButton(this, "Button1", "&Ok", QRect(left, kButtonTop, kButtonWidth, kButtonHeight));
  Button2 = NewButton(this, "Button2", "Voreinstellung",
                      QRect(right - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight));
  // Enter and Esc stand for "&Ok" whichever button has the focus: a
  // "Voreinstellung" that took it with its click must not ask again.
  Button1->setDefault(true);
  Button2->setAutoDefault(false);
  connect(TreeView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem *node) { Guarded([&] { TreeView1Change(node); }); });
  connect(TreeView1, &QTreeWidget::itemDoubleClicked, this,
          [this] { Guarded([this] { TreeView1DblClick(); }); });
  connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
  // Runs after the connections, but its signal blocker keeps the filling from changing
  // SelectedIndex.
  FormCreate();
}

TTreeForm::~TTreeForm() {
  if (TreeForm == this)
    TreeForm = nullptr;
}

void TTreeForm::FormCreate() {
  const QSignalBlocker blocker(TreeView1);
  // The root item has index 0, so the settings nodes FillTree adds start at 1.
  auto *root = new QTreeWidgetItem(TreeView1, QStringList(QStringLiteral("Test")));
  TreeWidgetView view;
  SettingsRoot().FillTree(view, root);
}

void TTreeForm::TreeView1Change(QTreeWidgetItem *node) {
  // A null current item keeps the last index.
  if (node)
    SelectedIndex = PreOrderIndex(node);
}

void TTreeForm::TreeView1DblClick() {
  // With no node at the index, nothing is edited and nothing is notified.
  TreeClass *node = SettingsRoot().FindByIndex(SelectedIndex);
  if (!node)
    return;
  EditSetting(*node);
  // Notifies even when the editor was cancelled.
  Upcalls().NotifyChildren(1);
}

// A colour starts from its built-in default, not from its current value.
void TTreeForm::EditSetting(TreeClass &node) {
  // Each branch expects the default to hold the pointer type that matches the variable's; std::get
  // throws std::bad_variant_access otherwise.
  const SettingDefault defaultValue = node.DefaultValue();
  std::visit(
      Overloaded{[](std::monostate) {},
                 [&](int *variable) {
                   const int start = *std::get<const int *>(defaultValue);
                   // nullopt, a cancelled colour dialog, leaves the variable unchanged.
                   if (std::optional<int> color = ExecuteColorDialog(start, this))
                     *variable = *color;
                 },
                 [&](double *variable) {
                   // ValueEditForm gets the current value and the default; ExecModal then runs it.
                   ValueEditForm->EditReal(*variable, *std::get<const double *>(defaultValue));
                   ExecModal(*ValueEditForm);
                 },
                 [&](std::string *variable) {
                   ValueEditForm->EditText(*variable, *std::get<const std::string *>(defaultValue));
                   ExecModal(*ValueEditForm);
                 }},
      node.Variable());
}

void TTreeForm::Button1Click() {
  // Only hides: the instance and TreeForm stay, so the dialog can be shown again with its tree
  // intact.
  hide();
}

void TTreeForm::Button2Click() {
  // Any answer but Yes leaves every setting as it is.
  if (MessageBox("Wollen Sie wirklich alle Werte zurücksetzen ?", "Bestätigung", MsgButtons::YesNo,
                 MsgIcon::Question, std::nullopt, this) != MsgResult::Yes)
    return;
  SettingsRoot().Restore();
  Upcalls().NotifyChildren(1);
}
