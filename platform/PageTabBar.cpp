/*
 * Builds a bar of tabs, each a child widget placed by a wrap layout and painted by the style as a
 * tab below its page, sized from its text. The bar keeps its tabs in a vector in the order they
 * were added, so an index names the same tab in the vector and in the layout. setCurrentIndex only
 * sets each tab's selected flag and repaints it. Presses reach the bar, which looks up the tab
 * under the point by its geometry and reports that tab's index.
 */
#include "platform/PageTabBar.h"

#include "platform/WrapLayout.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

// One tab, drawn by the style as a tab below its page.  It leaves the mouse
// to the bar.
class TPageTab : public QWidget {
public:
  TPageTab(const QString &caption, QWidget *bar) : QWidget(bar), text(caption) {
    setFocusPolicy(Qt::NoFocus);
  }

  const QString text;
  bool selected = false;

  // The text's room plus the style's margins around it, as a tab bar sizes
  // its tabs.
  QSize sizeHint() const override {
    const QStyleOptionTab option = Option();
    const QSize textRoom(fontMetrics().size(Qt::TextShowMnemonic, text).width() +
                             style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
                         fontMetrics().height() +
                             style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, textRoom, this);
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_TabBarTab, Option());
  }

private:
  QStyleOptionTab Option() const {
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedSouth;
    // Each tab is a widget of its own, so the style draws it as a lone tab with both ends
    // finished.
    option.position = QStyleOptionTab::OnlyOneTab;
    option.text = text;
    if (selected)
      option.state |= QStyle::State_Selected;
    return option;
  }
};

TPageTabBar::TPageTabBar(QWidget *parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  // Built with the bar as parent, the layout becomes the bar's layout, which addTab reaches
  // through layout().
  auto *rows = new WrapLayout(this, 0);
  rows->setContentsMargins(0, 0, 0, 0);
}

int TPageTabBar::addTab(const QString &text) {
  auto *tab = new TPageTab(text, this);
  layout()->addWidget(tab);
  tabs.push_back(tab);
  // Tabs are only ever appended, so the new tab's index is the last position, for example 2 after
  // the third addTab.
  return count() - 1;
}

QString TPageTabBar::tabText(int index) const {
  return index >= 0 && index < count() ? tabs[index]->text : QString();
}

QRect TPageTabBar::tabRect(int index) const {
  return index >= 0 && index < count() ? tabs[index]->geometry() : QRect();
}

void TPageTabBar::setCurrentIndex(int index) {
  // An index outside the tabs clears the selection: with 3 tabs, index 5 sets current to -1 and
  // draws all three unselected.
  current = index >= 0 && index < count() ? index : -1;
  for (int i = 0; i < count(); ++i) {
    tabs[i]->selected = i == current;
    // selected is a plain field that Option reads when painting, so each tab must be repainted to
    // show the change.
    tabs[i]->update();
  }
}

void TPageTabBar::mousePressEvent(QMouseEvent *event) {
  const QPoint at = event->position().toPoint();
  for (int i = 0; i < count(); ++i)
    if (event->button() == Qt::LeftButton && tabs[i]->geometry().contains(at)) {
      emit tabBarClicked(i);
      return;
    }
}
