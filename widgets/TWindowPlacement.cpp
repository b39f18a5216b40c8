#include "widgets/TWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace TWindowPlacement {

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Before the first showing the frame is not known yet; the client size stands for it.
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    // A window larger than the screen keeps its title bar on it.
    window->move(qMax(area.x(), area.x() + (area.width() - frame.width()) / 2),
                 qMax(area.y(), area.y() + (area.height() - frame.height()) / 2));
}

}  // namespace TWindowPlacement
