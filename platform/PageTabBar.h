#pragma once
// The tabs of a page control: one tab per page, each as wide as its text,
// from left to right in rows that wrap where the next tab would pass the
// right edge, so every tab shows whole however narrow the bar is (never
// narrower than its widest tab).  The current tab is drawn selected.  The
// tabs take no focus: the keyboard stays with the pages.  A press on a tab
// only reports it; what follows is the page control's decision.
#include <QWidget>
#include <vector>

class TPageTab;

class TPageTabBar : public QWidget {
  Q_OBJECT

public:
  explicit TPageTabBar(QWidget *parent = nullptr);

  // Appends a tab and answers its index.
  int addTab(const QString &text);
  int count() const { return static_cast<int>(tabs.size()); }
  // An index outside the tabs answers an empty text and rectangle.
  QString tabText(int index) const;
  // Where the tab lies, in the bar's coordinates.
  QRect tabRect(int index) const;
  int currentIndex() const { return current; }
  // Draws that tab selected; an index outside the tabs selects none.
  void setCurrentIndex(int index);

signals:
  // The left button went down on the tab of index.
  void tabBarClicked(int index);

protected:
  void mousePressEvent(QMouseEvent *event) override;

private:
  std::vector<TPageTab *> tabs;
  int current = -1;
};
