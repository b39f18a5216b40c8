#pragma once
// Walks a shown window and every widget, menu and chart in it, and notes the
// texts a person reads that did not come through the translation (under the
// pseudo-translation every translated text is marked "[...~~]") and the
// texts that do not fit where they are shown.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QMap>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QAbstractAxis>
#include <QAbstractSeries>

#include <functional>

namespace WindowTextWalk {

struct Finding {
    QString window;
    QString object;  // the widget's object name, or its named ancestors and its class
    QString what;    // "not translated: tooltip", "clipped: needs 212 px, has 180", ...
    QString text;
    bool operator==(const Finding&) const = default;
};

// A text that is data, not a caption, and why: numbers, file names, Morse
// characters, the learner's own texts, device names. `applies` is asked with
// the widget (or the menu) that shows the text and the text itself.
struct Exemption {
    QString reason;
    std::function<bool(const QObject* owner, const QString& text)> applies;
};

// A pseudo-translated text: "[" text, a run of "~", "]". A text made of
// several (or of one and some data) has them side by side, or one inside
// another (a translated text filled in a translated sentence): the
// innermost are taken out first.
inline QString withoutMarkedParts(const QString& text)
{
    static const QRegularExpression marked(QStringLiteral("\\[[^\\[\\]]*?~+\\]"),
                                           QRegularExpression::DotMatchesEverythingOption);
    // A translated text inside another ("[What it plays: [a~~] or [b~~]~~~]"):
    // the inner ones go first, then the one around them.
    static const QRegularExpression innermost(QStringLiteral("\\[[^\\[\\]]*~+\\]"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>|&[a-zA-Z]+;|&#[0-9]+;"));
    QString rest = text;
    rest.remove(tags);  // rich text keeps its marks inside its tags
    // A translated text may hold brackets of its own ("[in brackets]"):
    // where no innermost mark is left, the first "[" to the next "~]" is one.
    static const QRegularExpression spanning(QStringLiteral("\\[.*?~+\\]"),
                                             QRegularExpression::DotMatchesEverythingOption);
    for (qsizetype before = -1; before != rest.size();) {
        before = rest.size();
        rest.remove(marked);
        if (rest.size() == before)
            rest.remove(spanning);
    }
    return rest;
}

// What is left once the marked parts are taken out holds a word: some text
// of it was not translated. Numbers, signs, single characters (a lesson's
// characters, Morse codes) and key names, which Qt writes in its own
// translation ("Ctrl+,", "F5"), hold none.
inline bool readsUntranslated(const QString& text)
{
    static const QRegularExpression keys(
        QStringLiteral("\\b(Ctrl|Shift|Alt|Meta|Esc|Enter|Return|Tab|Space|Backspace|Del|PgUp|PgDown|Home|End)\\b"));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    QString rest = withoutMarkedParts(text);
    rest.remove(keys);
    return rest.contains(word);
}

class Walker {
public:
    // `exemptions`: texts that are data; `shortensItself`: widgets that fit
    // their text to the room they are given (asked with an empty text).
    explicit Walker(QList<Exemption> exemptions, QList<Exemption> shortensItself = {})
        : Exemptions(std::move(exemptions)), ShortensItself(std::move(shortensItself))
    {
    }

    // Every widget of `window` that is shown, each page of its tab widgets
    // in turn, its menus (the menu bar's, the toolbars', `menus`) and charts.
    void walk(const QString& name, QWidget* window, const QList<QMenu*>& menus = {})
    {
        Window = name;
        Top = window;
        settle();
        checkText(window, QStringLiteral("window title"), window->windowTitle());
        checkWindowSize(window);
        walkShown(window);
        // The pages not shown: each in turn, then the first again.
        for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible())
                continue;
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current)
                    continue;
                tabs->setCurrentIndex(i);
                settle();
                walkShown(tabs->widget(i));
            }
            tabs->setCurrentIndex(current);
        }
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            if (main->menuBar())
                for (QAction* action : main->menuBar()->actions())
                    checkAction(main->menuBar(), action);
            if (main->statusBar())
                checkText(main->statusBar(), QStringLiteral("status message"), main->statusBar()->currentMessage());
        }
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                checkAction(bar, action);
        for (QMenu* menu : menus)
            for (QAction* action : menu->actions())
                checkAction(menu, action);
    }

    // A text shown outside the widgets (a tray icon's tooltip).
    void note(const QString& window, const QString& object, const QString& what, const QString& text)
    {
        Window = window;
        if (!text.trimmed().isEmpty() && readsUntranslated(text) && !exempt(nullptr, text))
            add({window, object, QStringLiteral("not translated: ") + what, text});
    }

    const QList<Finding>& findings() const { return Found; }

    // One finding a line, by window.
    QString report() const
    {
        QString text;
        for (const Finding& f : Found)
            text += QStringLiteral("\n  %1 | %2 | %3 | %4").arg(f.window, f.object, f.what, shortened(f.text));
        return text;
    }

    // How many were found in each window, in the order walked.
    QString countsByWindow() const
    {
        QStringList windows;
        QMap<QString, int> counts;
        for (const Finding& f : Found) {
            if (!counts.contains(f.window))
                windows << f.window;
            ++counts[f.window];
        }
        QString text;
        for (const QString& window : windows)
            text += QStringLiteral("\n  %1: %2").arg(window).arg(counts[window]);
        return text;
    }

private:
    // Layouts follow a change of text or of what is shown in posted events.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
        }
    }

    static QString shortened(QString text)
    {
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        return text.size() > 160 ? text.left(157) + QStringLiteral("...") : text;
    }

    // A text found again in a later walk of the same window (or in another
    // window) is listed once, where it was first seen.
    void add(const Finding& finding)
    {
        for (const Finding& f : Found)
            if (f.object == finding.object && f.what == finding.what && f.text == finding.text)
                return;
        Found << finding;
    }

    bool exempt(const QObject* owner, const QString& text) const
    {
        for (const Exemption& e : Exemptions)
            if (e.applies(owner, text))
                return true;
        return false;
    }

    QString describe(const QObject* object) const
    {
        QStringList names;
        for (const QObject* o = object; o && o != Top; o = o->parent())
            if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
                names.prepend(o->objectName());
        if (object->objectName().isEmpty() || object->objectName().startsWith(QLatin1String("qt_")))
            names << QString::fromLatin1(object->metaObject()->className());
        return names.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : names.join(QLatin1Char('/'));
    }

    void checkText(const QObject* owner, const QString& what, const QString& text)
    {
        if (text.trimmed().isEmpty() || !readsUntranslated(text) || exempt(owner, text))
            return;
        add({Window, describe(owner), QStringLiteral("not translated: ") + what, text});
    }

    void checkAction(const QObject* owner, QAction* action)
    {
        if (action->isSeparator())
            return;
        const QObject* named = action->objectName().isEmpty() ? owner : static_cast<const QObject*>(action);
        checkText(named, QStringLiteral("action"), action->text());
        // A tooltip not set is the text without its accelerator.
        QString plain = action->text();
        plain.remove(QLatin1Char('&'));
        if (action->toolTip() != plain)
            checkText(named, QStringLiteral("action tooltip"), action->toolTip());
        checkText(named, QStringLiteral("status tip"), action->statusTip());
        checkText(named, QStringLiteral("what's this"), action->whatsThis());
        if (QMenu* menu = action->menu())
            for (QAction* inner : menu->actions())
                checkAction(menu, inner);
    }

    void checkWindowSize(QWidget* window)
    {
        const QRect area = window->screen()->availableGeometry();
        const QSize frame = window->frameGeometry().size();
        if (frame.width() > area.width() || frame.height() > area.height())
            add({Window, describe(window), QStringLiteral("window larger than the screen"),
                 QStringLiteral("%1x%2 on %3x%4").arg(frame.width()).arg(frame.height()).arg(area.width())
                     .arg(area.height())});
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        if (least.width() > area.width() || least.height() > area.height())
            add({Window, describe(window), QStringLiteral("window needs more than the screen"),
                 QStringLiteral("at least %1x%2 on %3x%4").arg(least.width()).arg(least.height())
                     .arg(area.width()).arg(area.height())});
    }

    static bool insideScrollArea(const QWidget* widget, const QWidget* top)
    {
        for (const QWidget* w = widget->parentWidget(); w && w != top; w = w->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(w))
                return true;
        return false;
    }

    void checkFits(QWidget* widget, const QString& text)
    {
        if (text.isEmpty())
            return;
        for (const Exemption& e : ShortensItself)
            if (e.applies(widget, QString()))
                return;
        const QString object = describe(widget);
        if (widget->width() > 0 && !insideScrollArea(widget, Top)) {
            const QRect inTop(widget->mapTo(Top, QPoint(0, 0)), widget->size());
            if (!Top->rect().contains(inTop))
                add({Window, object, QStringLiteral("cut by the window's edge"), text});
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height())
                    add({Window, object,
                         QStringLiteral("wrapped text cut: needs %1 px high, has %2").arg(needed).arg(label->height()),
                         text});
            } else if (label->sizeHint().width() > label->width()) {
                add({Window, object,
                     QStringLiteral("clipped: needs %1 px, has %2").arg(label->sizeHint().width()).arg(label->width()),
                     text});
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const int needed = button->sizeHint().width();
            if (needed > Top->width())
                add({Window, object,
                     QStringLiteral("button wider than its window: %1 px in %2").arg(needed).arg(Top->width()), text});
            else if (needed > button->width())
                add({Window, object, QStringLiteral("clipped: needs %1 px, has %2").arg(needed).arg(button->width()),
                     text});
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            const int needed = group->fontMetrics().horizontalAdvance(group->title()) + 16;
            if (needed > group->width())
                add({Window, object, QStringLiteral("title clipped: needs %1 px, has %2").arg(needed).arg(group->width()),
                     text});
        }
    }

    void walkShown(QWidget* root)
    {
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* w : widgets) {
            if (!w->isVisible() || w->isWindow() != (w == Top))
                continue;
            checkText(w, QStringLiteral("tooltip"), w->toolTip());
            checkText(w, QStringLiteral("what's this"), w->whatsThis());
            checkText(w, QStringLiteral("status tip"), w->statusTip());
            checkText(w, QStringLiteral("accessible name"), w->accessibleName());
            checkText(w, QStringLiteral("accessible description"), w->accessibleDescription());
            if (auto* label = qobject_cast<QLabel*>(w)) {
                checkText(w, QStringLiteral("label"), label->text());
                checkFits(w, label->text());
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                // Qt's own buttons (OK, Cancel) read in Qt's translation.
                auto* box = qobject_cast<QDialogButtonBox*>(w->parentWidget());
                if (!box || box->standardButton(button) == QDialogButtonBox::NoButton)
                    checkText(w, QStringLiteral("button"), button->text());
                checkFits(w, button->text());
            } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                checkText(w, QStringLiteral("group title"), group->title());
                checkFits(w, group->title());
            } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    checkText(w, QStringLiteral("tab"), tabs->tabText(i));
                    checkText(w, QStringLiteral("tab tooltip"), tabs->tabToolTip(i));
                }
                if (tabs->sizeHint().width() > tabs->width())
                    add({Window, describe(w),
                         QStringLiteral("tabs do not fit: need %1 px, have %2").arg(tabs->sizeHint().width())
                             .arg(tabs->width()),
                         tabs->tabText(0)});
            } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < combo->count(); ++i)
                    checkText(w, QStringLiteral("list item"), combo->itemText(i));
            } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
                checkText(w, QStringLiteral("prefix"), spin->prefix());
                checkText(w, QStringLiteral("suffix"), spin->suffix());
                checkText(w, QStringLiteral("special value"), spin->specialValueText());
            } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
                checkText(w, QStringLiteral("placeholder"), line->placeholderText());
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
                checkText(w, QStringLiteral("placeholder"), plain->placeholderText());
            } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
                checkText(w, QStringLiteral("placeholder"), rich->placeholderText());
            } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
                if (bar->sizeHint().width() > bar->width())
                    add({Window, describe(w), QStringLiteral("menu titles do not fit"), QString()});
            } else if (auto* chartView = qobject_cast<QChartView*>(w)) {
                QChart* chart = chartView->chart();
                checkText(w, QStringLiteral("chart title"), chart->title());
                for (QAbstractAxis* axis : chart->axes())
                    if (axis->isVisible() && axis->isTitleVisible())
                        checkText(w, QStringLiteral("axis title"), axis->titleText());
                if (chart->legend()->isVisible())
                    for (QAbstractSeries* series : chart->series())
                        checkText(w, QStringLiteral("series name"), series->name());
            }
            if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
                // Row headers a table numbers by itself hold no word.
                for (Qt::Orientation side : {Qt::Horizontal, Qt::Vertical}) {
                    const int sections = side == Qt::Horizontal ? view->model()->columnCount() : view->model()->rowCount();
                    for (int i = 0; i < sections; ++i)
                        checkText(w, QStringLiteral("table header"),
                                  view->model()->headerData(i, side, Qt::DisplayRole).toString());
                }
            }
            if (auto* bar = qobject_cast<QToolBar*>(w)) {
                auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
                if (more && more->isVisible())
                    add({Window, describe(w), QStringLiteral("toolbar buttons do not fit the window"), QString()});
            }
        }
    }

    QList<Exemption> Exemptions;
    QList<Exemption> ShortensItself;
    QList<Finding> Found;
    QString Window;
    QWidget* Top = nullptr;
};

}  // namespace WindowTextWalk
