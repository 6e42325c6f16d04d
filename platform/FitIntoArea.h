#pragma once
// Keeps a child window of a frame's work area within reach: cut to the part
// of the area right of and below its place, its title buttons and the tabs
// at its bottom stay inside the frame, yet never below a usable size (its
// title bar, a row of tools, a few rows of content and its tabs) or the
// child's own least size.  A child that fits keeps its size, and so does
// one whose frame is not shown.
class QMdiSubWindow;

void FitIntoArea(QMdiSubWindow &child);
