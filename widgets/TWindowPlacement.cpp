#include "widgets/TWindowPlacement.h"

#include <QGuiApplication>
#include <QLayout>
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
    // The contents may just have changed (a showing fills them): take the final size.
    // Pages not shown yet (tabs) count too, innermost first.
    const QList<QLayout*> layouts = window->findChildren<QLayout*>();
    for (auto it = layouts.rbegin(); it != layouts.rend(); ++it)
        (*it)->activate();
    if (QLayout* layout = window->layout())
        layout->activate();
    const QRect area = screen->availableGeometry();
    // Before the first showing the frame is not known yet; the client size stands for it.
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    // A window larger than the screen keeps its title bar on it.
    window->move(qMax(area.x(), area.x() + (area.width() - frame.width()) / 2),
                 qMax(area.y(), area.y() + (area.height() - frame.height()) / 2));
}

}  // namespace TWindowPlacement
