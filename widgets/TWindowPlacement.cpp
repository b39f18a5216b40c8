#include "widgets/TWindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace TWindowPlacement {

namespace {

constexpr const char* RecentreWatch = "dorvaneRecentreWatch";

// Centres its window once more as soon as a frame is found around it,
// looked for every 10 ms for a second (a window manager frames a window
// within a few ms of its showing; none frames it at all); ends early when
// the window hides.
class FramedRecentre : public QObject {
public:
    explicit FramedRecentre(QWidget* window) : QObject(window), window_(window)
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (window_->frameGeometry().size() != window_->size())
                finish(true);
            else if (++looks_ >= 100)
                finish(false);
        });
        timer_.start();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Hide)
            finish(false);
        return false;
    }

private:
    void finish(bool recentre)
    {
        timer_.stop();
        window_->removeEventFilter(this);
        window_->setProperty(RecentreWatch, false);
        if (recentre)
            centreOnScreen(window_);
        deleteLater();
    }

    QWidget* window_;
    QTimer timer_;
    int looks_ = 0;
};

}  // namespace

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
    // A window manager frames the window only once it is shown: centred by
    // its bare size, the frame would stand half a title bar off. It is
    // centred again, once, when its frame is first known.
    if (frame == window->size() && !window->property(RecentreWatch).toBool()) {
        window->setProperty(RecentreWatch, true);
        window->installEventFilter(new FramedRecentre(window));
    }
}

void place(QWidget* window, QRect rect)
{
    // No larger than the screen's room for windows: a size stored on a bigger
    // monitor (or made up) would leave the window's controls out of reach.
    const QScreen* screen = QGuiApplication::screenAt(rect.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        rect.setSize(rect.size().boundedTo(screen->availableGeometry().size()));
    window->setGeometry(rect);
    if (!QGuiApplication::screenAt(rect.topLeft())) {
        // Off every monitor: the window's outer corner goes to the screen origin.
        const QScreen* primary = QGuiApplication::primaryScreen();
        window->move(primary ? primary->geometry().topLeft() : QPoint(0, 0));
    }
}

}  // namespace TWindowPlacement
