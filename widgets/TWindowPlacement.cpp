#include "widgets/TWindowPlacement.h"

#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVariant>
#include <QWidget>

namespace TWindowPlacement {

namespace {

constexpr const char* RecentreWatch = "dorvaneRecentreWatch";

// Runs its action on its window once more as soon as a frame is found
// around it, looked for every 10 ms for a second (a window manager frames a
// window within a few ms of its showing; none frames it at all); ends early
// when the window hides. One watch of each kind per window.
class FramedAgain : public QObject {
public:
    FramedAgain(QWidget* window, const char* watch, void (*action)(QWidget*))
        : QObject(window), window_(window), watch_(watch), action_(action)
    {
        window_->setProperty(watch_, true);
        window_->installEventFilter(this);
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (window_->frameGeometry().size() != window_->size())
                finish(true);
            else if (++looks_ >= 100)
                finish(false);
        });
        timer_.start();
    }

    // Watches the window unless a watch of this kind already does, or its frame is known.
    static void watch(QWidget* window, const char* watch, void (*action)(QWidget*))
    {
        if (window->frameGeometry().size() == window->size() && !window->property(watch).toBool())
            new FramedAgain(window, watch, action);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Hide)
            finish(false);
        return false;
    }

private:
    void finish(bool again)
    {
        timer_.stop();
        window_->removeEventFilter(this);
        window_->setProperty(watch_, false);
        if (again)
            action_(window_);
        deleteLater();
    }

    QWidget* window_;
    const char* watch_;
    void (*action_)(QWidget*);
    QTimer timer_;
    int looks_ = 0;
};

constexpr const char* OnScreenWatchName = "dorvaneOnScreenWatch";

const QScreen* screenOf(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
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
    FramedAgain::watch(window, RecentreWatch, centreOnScreen);
}

namespace {

// The window moved (and shrunk where it must be) so that its frame, as far
// as it is known, lies in the screen's room for windows.
void fitOnScreen(QWidget* window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // What the frame adds around the client area: nothing until a window manager has framed it.
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    const QSize margins = frame.size() - client.size();
    const QSize room = (area.size() - margins).expandedTo(window->minimumSize());
    if (client.width() > room.width() || client.height() > room.height())
        window->resize(client.size().boundedTo(room));
    const QSize outer = window->size() + margins;
    // Moved in by as little as it takes; one larger than the screen keeps its title bar on it.
    const int left = qMax(area.left(), qMin(frame.left(), area.left() + area.width() - outer.width()));
    const int top = qMax(area.top(), qMin(frame.top(), area.top() + area.height() - outer.height()));
    if (left != frame.left() || top != frame.top())
        window->move(left, top);
}

// Keeps its window on the screen while a window manager frames and places
// it: looked at every 10 ms, fitted again whenever its frame runs over the
// edge, until its frame has been known and on the screen for a fifth of a
// second (or two seconds have passed, or the window hides).
class OnScreenWatch : public QObject {
public:
    explicit OnScreenWatch(QWidget* window) : QObject(window), window_(window)
    {
        window_->setProperty(OnScreenWatchName, true);
        window_->installEventFilter(this);
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const QScreen* screen = screenOf(window_);
            const bool framed = window_->frameGeometry().size() != window_->size();
            const bool inside = screen && screen->availableGeometry().contains(window_->frameGeometry());
            if (framed && !inside)
                fitOnScreen(window_);
            held_ = framed && inside ? held_ + 1 : 0;
            if (held_ >= 20 || ++looks_ >= 200)
                finish();
        });
        timer_.start();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Hide)
            finish();
        return false;
    }

private:
    void finish()
    {
        timer_.stop();
        window_->removeEventFilter(this);
        window_->setProperty(OnScreenWatchName, false);
        deleteLater();
    }

    QWidget* window_;
    QTimer timer_;
    int looks_ = 0;
    int held_ = 0;
};

}  // namespace

void keepOnScreen(QWidget* window)
{
    fitOnScreen(window);
    if (!window->property(OnScreenWatchName).toBool())
        new OnScreenWatch(window);
}

void place(QWidget* window, QRect rect)
{
    // No larger than the screen's room for windows: a size stored on a bigger
    // monitor (or made up) would leave the window's controls out of reach.
    const QScreen* screen = QGuiApplication::screenAt(rect.topLeft());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QSize room = screen->availableGeometry().size();
        if (rect.width() > room.width() || rect.height() > room.height()) {
            // Room left for a frame not there yet (a title bar and borders, as
            // the style draws them), so that no window manager takes a
            // window of the screen's size for a full-screen one.
            const int border = window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
            const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
            rect.setSize(rect.size().boundedTo(room - QSize(2 * border, title + 2 * border)));
        }
    }
    window->setGeometry(rect);
    if (!QGuiApplication::screenAt(rect.topLeft())) {
        // Off every monitor: the window's outer corner goes to the screen origin.
        const QScreen* primary = QGuiApplication::primaryScreen();
        window->move(primary ? primary->geometry().topLeft() : QPoint(0, 0));
    } else {
        // Kept on a smaller screen than it was placed on: wholly on it, its frame included.
        keepOnScreen(window);
    }
}

namespace {

// Whether a toolbar's buttons or a group box's title have less width than
// they need, and the width the window's contents need, its frame not counted.
bool squeezed(const QMainWindow* window)
{
    for (const QToolBar* bar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (bar->isVisible() && bar->sizeHint().width() > bar->width())
            return true;
    for (const QGroupBox* group : window->findChildren<QGroupBox*>())
        if (group->isVisible() && group->window() == window &&
            group->fontMetrics().horizontalAdvance(group->title()) + 16 > group->width())
            return true;
    return false;
}

int contentsWidth(const QMainWindow* window)
{
    int needed = window->layout() ? window->layout()->minimumSize().width() : 0;
    for (const QToolBar* bar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (bar->isVisible() && window->toolBarArea(bar) & (Qt::TopToolBarArea | Qt::BottomToolBarArea))
            needed = qMax(needed, bar->sizeHint().width());
    return needed;
}

void widenToContents(QMainWindow* window)
{
    if (!window->isVisible() || window->isMaximized() || window->isFullScreen() || !squeezed(window))
        return;
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const int frame = qMax(0, window->frameGeometry().width() - window->width());
    const int width = qMin(contentsWidth(window), screen->availableGeometry().width() - frame);
    if (width <= window->width())
        return;
    window->resize(width, window->height());
    // Moved in only when the wider window runs over the screen's right edge.
    const QRect area = screen->availableGeometry();
    if (window->frameGeometry().left() + width + frame > area.left() + area.width())
        keepOnScreen(window);
}

// Looks again once a change of the window's layout has settled: captions
// shown or changed, toolbar buttons shown or hidden.
class ContentsWatch : public QObject {
public:
    explicit ContentsWatch(QMainWindow* window) : QObject(window), window_(window)
    {
        timer_.setSingleShot(true);
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] { widenToContents(window_); });
        window_->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
            timer_.start();
        return false;
    }

private:
    QMainWindow* window_;
    QTimer timer_;
};

}  // namespace

void keepContentsWide(QMainWindow* window)
{
    new ContentsWatch(window);
}

}  // namespace TWindowPlacement
