/*
 * Drives timed mouse drags and window resizes on a graph window's paint box and measures how well
 * its painting keeps up. A PaintWatch filter notes when each paint ends. RunUntil and Settle pump
 * the event loop until a given time, or until painting goes quiet. ScriptedDrag and ScriptedResize
 * send their gestures on a fixed period and turn the paint times into figures. Each gesture first
 * waits for a quiet picture using a short-lived watch, then measures with a fresh one.
 */
#include "bench/ScriptedGestures.h"

#include "graphics/widgets/TGraphForm.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// Notes when each paint of the watched widget ends: the filter hands the
// paint on itself and takes the time when it returns.
class PaintWatch : public QObject {
public:
  explicit PaintWatch(QWidget *widget) : Widget(widget) { widget->installEventFilter(this); }
  ~PaintWatch() override { Widget->removeEventFilter(this); }
  std::vector<Clock::time_point> Ends;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    // Inside keeps the re-sent paint from being caught again; returning true means the widget
    // receives each paint only once, through the filter.
    if (event->type() != QEvent::Paint || Inside)
      return false;
    Inside = true;
    QApplication::sendEvent(watched, event);
    Inside = false;
    Ends.push_back(Clock::now());
    return true;
  }

private:
  QWidget *Widget;
  bool Inside = false;
};

// Runs the event loop until `until`; late when the window holds it longer.
void RunUntil(Clock::time_point until) {
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
  // Already due or late: one pass over the pending events, so the loop still turns.
  if (wait.count() <= 0) {
    QApplication::processEvents();
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(wait.count()), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop until no paint came for quiet milliseconds (at most
// limit); the time of the last paint.
Clock::time_point Settle(const PaintWatch &watch, Clock::time_point since, int quiet, int limit) {
  const Clock::time_point end = since + std::chrono::milliseconds(limit);
  for (;;) {
    // The quiet time counts from the later of since and the end of the last paint.
    const Clock::time_point last = watch.Ends.empty() ? since : std::max(since, watch.Ends.back());
    const Clock::time_point due = last + std::chrono::milliseconds(quiet);
    if (Clock::now() >= due || Clock::now() >= end)
      return last;
    RunUntil(std::min(due, end));
  }
}

void SendMouse(QWidget *box, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  // The event's own button is always the left one; buttons gives what is held, with NoButton at
  // the release.
  QMouseEvent event(type, at, box->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
  QApplication::sendEvent(box, &event);
}

} // namespace

DragFigures ScriptedDrag(TGraphForm &form, int steps, double perSecond, int step) {
  QWidget *box = form.PaintBox1;
  // The temporary watch lives until the end of this statement: it waits for 300 ms without a
  // paint, at most 5 s, so earlier drawing is not counted.
  Settle(PaintWatch(box), Clock::now(), 300, 5000);
  PaintWatch watch(box);
  const QPoint centre = box->rect().center();
  const double period = 1000.0 / perSecond;
  SendMouse(box, QEvent::MouseButtonPress, centre, Qt::LeftButton);
  const Clock::time_point start = Clock::now();
  auto at = [&](double ms) { return start + std::chrono::microseconds(std::lround(ms * 1000)); };
  for (int k = 1; k <= steps;) {
    RunUntil(at(k * period));
    // The steps missed while the window was busy come as one move.
    k = std::max(k, static_cast<int>(Milliseconds(start, Clock::now()) / period));
    // Out and back: with 10 steps, k 3 lies 3 steps right of centre, k 8 lies 2 steps right, and k
    // 10 is back at centre.
    const int out = std::min(k, steps - k);
    SendMouse(box, QEvent::MouseMove, centre + QPoint(out * step, 0), Qt::LeftButton);
    ++k;
  }
  RunUntil(at((steps + 1) * period));
  const Clock::time_point release = Clock::now();
  SendMouse(box, QEvent::MouseButtonRelease, centre, Qt::NoButton);
  DragFigures figures;
  Clock::time_point shown = start;
  double frozen = 0.0;
  for (Clock::time_point end : watch.Ends) {
    if (end > release)
      break;
    // Still is how long the previous picture stayed on screen; each millisecond beyond one period
    // counts as frozen, so 55 ms at a 20 ms period adds 35.
    const double still = Milliseconds(shown, end);
    figures.longestStill = std::max(figures.longestStill, still);
    frozen += std::max(0.0, still - period);
    ++figures.pictures;
    shown = end;
  }
  // The picture still showing at the release counts too.
  const double last = Milliseconds(shown, release);
  figures.longestStill = std::max(figures.longestStill, last);
  frozen += std::max(0.0, last - period);
  figures.frozenShare = frozen / Milliseconds(start, release);
  // Settled is the time from the release until painting stops for 4 s, measured for at most 30 s.
  figures.settled = Milliseconds(release, Settle(watch, release, 4000, 30000));
  return figures;
}

ResizeFigures ScriptedResize(QMdiSubWindow &frame, TGraphForm &form, int steps, double perSecond,
                             int step) {
  QWidget *box = form.PaintBox1;
  Settle(PaintWatch(box), Clock::now(), 300, 5000);
  const QSize start = frame.size();
  const double period = 1000.0 / perSecond;
  std::vector<double> times;
  PaintWatch watch(box);
  Clock::time_point lastStep = Clock::now();
  for (int k = 1; k <= steps; ++k) {
    const Clock::time_point due =
        Clock::now() + std::chrono::microseconds(std::lround(period * 1000));
    const std::size_t painted = watch.Ends.size();
    const int out = std::min(k, steps - k);
    lastStep = Clock::now();
    frame.resize(start + QSize(out * step, out * step));
    const Clock::time_point limit = lastStep + std::chrono::seconds(20);
    // Waits in 1 ms slices for the first paint after this resize, up to 20 s; when none comes, the
    // step counts as 20 s.
    while (watch.Ends.size() == painted && Clock::now() < limit)
      RunUntil(Clock::now() + std::chrono::milliseconds(1));
    times.push_back(
        Milliseconds(lastStep, watch.Ends.size() == painted ? limit : watch.Ends[painted]));
    RunUntil(due);
  }
  const Clock::time_point settled = Settle(watch, lastStep, 4000, 30000);
  std::sort(times.begin(), times.end());
  // With times sorted, the middle element is the median (the upper one for an even count) and the
  // last is the longest; steps must be at least one.
  return {times[times.size() / 2], times.back(), Milliseconds(lastStep, settled),
          static_cast<double>(form.Pan.ReplayTime())};
}
