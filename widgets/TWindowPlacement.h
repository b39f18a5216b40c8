#pragma once

class QRect;
class QWidget;

namespace TWindowPlacement {
// Moves a top-level window so that its frame stands in the middle of the
// available area of the screen it is on (the primary screen when it has none).
void centreOnScreen(QWidget* window);
// Places a top-level window by its client rectangle, no larger than the
// available area of the screen its corner is on (of the primary screen when
// none); a window off every screen then goes, by its outer corner, to the
// primary screen's origin.
void place(QWidget* window, QRect rect);
}  // namespace TWindowPlacement
