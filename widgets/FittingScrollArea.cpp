#include "widgets/FittingScrollArea.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

FittingScrollArea::FittingScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page shows the tab widget's own background through it.
    viewport()->setAutoFillBackground(false);
}

void FittingScrollArea::setRoomHeight(int height)
{
    if (height == roomHeight_)
        return;
    roomHeight_ = height;
    updateGeometry();
}

int FittingScrollArea::roomIn(const QWidget* window, const FittingScrollArea* area)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    // The frame as the window manager drew it at an earlier showing; before
    // the first, a title bar and borders as the style draws them.
    int frame = window->frameGeometry().height() - window->height();
    if (frame <= 0) {
        const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
        frame = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + 2 * border;
    }
    // What the window needs around the page: its own minimum less the page's.
    const int around = window->minimumSizeHint().height() - area->minimumSizeHint().height();
    return screen->availableGeometry().height() - frame - around;
}

QSize FittingScrollArea::pageMinimum() const
{
    const QWidget* page = widget();
    if (!page)
        return {};
    QSize least = page->minimumSizeHint().expandedTo(page->minimumSize());
    if (page->hasHeightForWidth())
        least.setHeight(std::max(least.height(), page->heightForWidth(least.width())));
    return least;
}

QSize FittingScrollArea::minimumSizeHint() const
{
    QSize least = pageMinimum();
    if (roomHeight_ > 0 && least.height() > roomHeight_) {
        least.setHeight(roomHeight_);
        least.rwidth() += verticalScrollBar()->sizeHint().width();
    }
    return least;
}

QSize FittingScrollArea::sizeHint() const
{
    return minimumSizeHint();
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The page's layout changed (controls shown, captions set): the window
    // around is to ask again, which it would not, the page being in a viewport.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
