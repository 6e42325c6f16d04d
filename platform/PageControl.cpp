#include "platform/PageControl.h"

#include "platform/PageTabBar.h"

#include <QStackedWidget>
#include <QVBoxLayout>

// The tab bar follows the stack, so a page brought to the front through
// the stack itself (a widget showing the pages that hold it) moves the tab
// too.
TPageControl::TPageControl(QWidget *parent)
    : QWidget(parent), stack(new QStackedWidget(this)), bar(new TPageTabBar(this)) {
  setFocusPolicy(Qt::NoFocus);
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // The tabs come first: a short control shortens the page, never a row
  // of tabs (a set minimum, however small, overrides the page's own).
  stack->setMinimumHeight(1);
  column->addWidget(stack, 1);
  column->addWidget(bar);
  connect(stack, &QStackedWidget::currentChanged, this, [this](int index) {
    bar->setCurrentIndex(index);
    emit currentChanged(index);
  });
  connect(bar, &TPageTabBar::tabBarClicked, this, &TPageControl::ChangePage);
}

int TPageControl::addTab(QWidget *page, const QString &text) {
  bar->addTab(text);
  return stack->addWidget(page);
}

int TPageControl::count() const {
  return stack->count();
}

int TPageControl::currentIndex() const {
  return stack->currentIndex();
}

QWidget *TPageControl::currentWidget() const {
  return stack->currentWidget();
}

QWidget *TPageControl::widget(int index) const {
  return stack->widget(index);
}

int TPageControl::indexOf(QWidget *page) const {
  return stack->indexOf(page);
}

QString TPageControl::tabText(int index) const {
  return bar->tabText(index);
}

void TPageControl::SetLeaveCheck(std::function<bool()> check) {
  leaveCheck = std::move(check);
}

void TPageControl::ChangePage(int index) {
  if (index < 0 || index >= count() || index == currentIndex())
    return;
  if (!leaveCheck || leaveCheck())
    setCurrentIndex(index);
}

void TPageControl::setCurrentIndex(int index) {
  if (index >= 0 && index < count())
    stack->setCurrentIndex(index);
}

void TPageControl::setCurrentWidget(QWidget *page) {
  setCurrentIndex(indexOf(page));
}
