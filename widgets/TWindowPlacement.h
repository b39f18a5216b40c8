#pragma once

class QWidget;

namespace TWindowPlacement {
// Moves a top-level window so that its frame stands in the middle of the
// available area of the screen it is on (the primary screen when it has none).
void centreOnScreen(QWidget* window);
}  // namespace TWindowPlacement
