#pragma once
// A page control: its pages stacked, one in front, above a bar of tabs
// that wraps into rows so that every tab shows whole (PageTabBar.h).  It
// answers as a tab widget does (count, current page, page and text of an
// index, currentChanged).  A page change the user asks for, by a tab click
// or a key, first asks the leave check, which can keep the page in front;
// a page set by the program is shown at once.  The tabs take no focus.
#include <QWidget>
#include <functional>

class QStackedWidget;
class TPageTabBar;

class TPageControl : public QWidget {
  Q_OBJECT

public:
  explicit TPageControl(QWidget *parent = nullptr);

  // Appends a page with its tab and answers its index; the first page
  // added comes to the front.
  int addTab(QWidget *page, const QString &text);
  int count() const;
  // -1 and null while there is no page; an index outside the pages answers
  // null and an empty text.
  int currentIndex() const;
  QWidget *currentWidget() const;
  QWidget *widget(int index) const;
  int indexOf(QWidget *page) const;
  QString tabText(int index) const;
  TPageTabBar *tabBar() const { return bar; }

  // Asked before a page change the user asks for; false keeps the page.
  void SetLeaveCheck(std::function<bool()> check);
  // The user's page change: a page other than the current one comes to the
  // front once the leave check allows it; an index outside the pages or
  // the current one changes nothing and asks nothing.
  void ChangePage(int index);

public slots:
  // Shows that page at once; an index outside the pages changes nothing.
  void setCurrentIndex(int index);
  void setCurrentWidget(QWidget *page);

signals:
  void currentChanged(int index);

private:
  QStackedWidget *stack;
  TPageTabBar *bar;
  std::function<bool()> leaveCheck;
};
