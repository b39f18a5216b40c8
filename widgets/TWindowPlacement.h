#pragma once

class QMainWindow;
class QRect;
class QWidget;

namespace TWindowPlacement {
// Moves a top-level window so that its frame stands in the middle of the
// available area of the screen it is on (the primary screen when it has none).
void centreOnScreen(QWidget* window);
// Places a top-level window by its client rectangle, no larger than the
// available area of the screen its corner is on (of the primary screen when
// none); a window off every screen then goes, by its outer corner, to the
// primary screen's origin; one partly off its screen is kept on it (keepOnScreen).
void place(QWidget* window, QRect rect);
// Moves a top-level window, by as little as it takes, so that its frame lies
// wholly in the available area of its screen, shrinking it (no smaller than
// its minimum size) where it is larger; done again while a window manager
// frames and places it.
void keepOnScreen(QWidget* window);
// Widens a main window, as far as its screen allows, whenever its contents
// come to need more width than it has: its central widget's minimum (group
// boxes with their whole titles) and its toolbars with every button at its
// full width. It never narrows the window, nor changes its minimum size.
void keepContentsWide(QMainWindow* window);
}  // namespace TWindowPlacement
