#include "platform/FitIntoArea.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
constexpr QSize kUsableSize(320, 240);
} // namespace

void FitIntoArea(QMdiSubWindow &child) {
  const QMdiArea *area = child.mdiArea();
  if (area == nullptr || !area->isVisible())
    return; // a frame not shown yet has no size of its own to fit into
  const QSize room = area->viewport()->size() - QSize(child.x(), child.y());
  const QSize fitted = child.size().boundedTo(room);
  child.resize(fitted.expandedTo(child.minimumSizeHint().expandedTo(kUsableSize)));
}
