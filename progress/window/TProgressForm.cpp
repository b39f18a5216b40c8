/*
 * Shows the kept history as charts and tables on tabbed pages and exports it to CSV. The
 * constructor builds the widgets once, colours the charts and ends with Reload(), which carries
 * data from the store to the screen: it reads the progress points, refills the series, scales the
 * axes through countAxisTicks() and DateSpan, fills the character table and then calls the reloads
 * of the other pages. A null or closed store yields empty lists, so the same path also clears the
 * display. Palette changes take a separate route through changeEvent() to followPalette() and
 * leave the data alone.
 */
#include "progress/window/TProgressForm.h"

#include "history/HistoryStore.h"
#include "progress/window/ChartColours.h"
#include "recording/RegularFile.h"
#include "widgets/TWindowPlacement.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLocale>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Setting the flags outright leaves out ItemIsEditable, so the cell can be selected but not
// changed.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

// Gives the distance between ticks and the top of the count axis. Adding 1 to the largest count
// puts the top strictly above it, and a count of 0 still gives a step of 1 and a top of 1, never
// an empty range.
TProgressForm::CountTicks TProgressForm::countAxisTicks(int maximumCount)
{
    // Steps of 1, 2, 5, 10, 20, 50 …: the first that needs at most ten of
    // them to pass the largest count.
    const int needed = std::max(1, maximumCount + 1);
    for (int scale = 1;; scale *= 10)
        for (const int base : {1, 2, 5}) {
            const int step = base * scale;
            // Integer division rounds needed up to a multiple of step. For a largest count of 100,
            // needed is 101: step 10 gives a top of 110, which is eleven steps and too many; step
            // 20 gives 120, six steps, and is returned.
            const int top = (needed + step - 1) / step * step;
            if (top / step <= 10)
                return {step, top};
        }
}

void TProgressForm::showMessage(const QString& caption, const QString& text)
{
    if (Services_.message)
        Services_.message(caption, text);
    else
        QMessageBox::information(this, caption, text);
}

TProgressForm::TProgressForm(HistoryStore* history, QWidget* parent, Services services)
    : QDialog(parent), History(history), Services_(std::move(services))
{
    setObjectName("ProgressForm");
    setWindowTitle(tr("Progress"));
    // Its parts on pages of their own, each scrolled when the window is
    // smaller than it: the window fits any screen, and its buttons stay in sight.
    auto* window = new QVBoxLayout(this);
    // Has to exist before the first addPage(), which parents its scroll area to it and adds the
    // tab.
    Pages = new QTabWidget(this);
    Pages->setObjectName("ProgressPages");
    Pages->setAccessibleName(tr("Progress pages"));
    Pages->setAccessibleDescription(tr("Copying, practice, sending and the sessions kept, each on a page of its own"));
    window->addWidget(Pages, 1);
    QBoxLayout* column = addPage(tr("&Copying"), tr("Accuracy of checked sessions and per-character accuracy"));

    auto* chart = new QChart;
    chart->setLocale(QLocale());  // the axis's month names
    chart->setTitle(tr("Accuracy of checked sessions and character count, by date"));
    AccuracySeries = new QLineSeries(chart);
    AccuracySeries->setName(tr("Accuracy (%)"));
    QPen accuracyPen(QColor(0, 100, 190));
    accuracyPen.setWidth(2);
    AccuracySeries->setPen(accuracyPen);
    CountSeries = new QLineSeries(chart);
    CountSeries->setName(tr("Characters"));
    QPen countPen(QColor(200, 90, 0));
    countPen.setWidth(2);
    countPen.setStyle(Qt::DashLine);  // told apart without colour too
    CountSeries->setPen(countPen);
    CountSeries->setPointsVisible(true);
    GoalSeries = new QLineSeries(chart);
    GoalSeries->setName(tr("90 % goal"));
    QPen goalPen(QColor(110, 110, 110));
    goalPen.setStyle(Qt::DotLine);
    GoalSeries->setPen(goalPen);
    chart->addSeries(AccuracySeries);
    chart->addSeries(CountSeries);
    chart->addSeries(GoalSeries);
    // Each checked session marked on the accuracy line by its type: by shape
    // as well as by colour.
    struct TypeMark {
        // mode is compared character by character with a point's mode in Reload(), so it stays
        // untranslated; name is the legend text and goes through tr(). The two may differ, as
        // "Word list" and "Words and QSO's" do.
        const char* mode;
        const char* name;
        QScatterSeries::MarkerShape shape;
        QColor colour;
    };
    const TypeMark marks[] = {
        {"Random groups", QT_TR_NOOP("Random groups"), QScatterSeries::MarkerShapeCircle, QColor(0, 100, 190)},
        {"Word list", QT_TR_NOOP("Words and QSO's"), QScatterSeries::MarkerShapeRectangle, QColor(30, 140, 60)},
        {"Text file", QT_TR_NOOP("Text files"), QScatterSeries::MarkerShapeTriangle, QColor(150, 60, 160)},
    };
    for (const TypeMark& mark : marks) {
        auto* series = new QScatterSeries(chart);
        series->setName(tr(mark.name));
        series->setMarkerShape(mark.shape);
        series->setMarkerSize(10);
        series->setColor(mark.colour);
        series->setBorderColor(mark.colour.darker(140));
        // Kept on the series itself, so Reload() can sort points by type without a second table
        // beside TypeSeries.
        series->setProperty("mode", QString::fromLatin1(mark.mode));
        chart->addSeries(series);
        TypeSeries.append(series);
    }

    auto* dateAxis = new QDateTimeAxis(chart);
    dateAxis->setTitleText(tr("Date"));
    dateAxis->setTickCount(6);
    auto* accuracyAxis = new QValueAxis(chart);
    accuracyAxis->setTitleText(tr("Accuracy (%)"));
    accuracyAxis->setRange(0, 100);
    accuracyAxis->setTickCount(6);
    accuracyAxis->setLabelFormat("%d");
    auto* countAxis = new QValueAxis(chart);
    countAxis->setTitleText(tr("Characters"));
    countAxis->setLabelFormat("%d");
    chart->addAxis(dateAxis, Qt::AlignBottom);
    chart->addAxis(accuracyAxis, Qt::AlignLeft);
    chart->addAxis(countAxis, Qt::AlignRight);
    // Series and axes are both on the chart by now, which attachAxis() needs. Only the counts use
    // the right-hand scale; the accuracy line, the goal and the type marks share the fixed 0 to
    // 100 scale on the left.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(dateAxis);
        series->attachAxis(series == CountSeries ? static_cast<QAbstractAxis*>(countAxis) : accuracyAxis);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The line joins the marks, which the legend names by type.
    for (QLegendMarker* marker : chart->legend()->markers(AccuracySeries))
        marker->setVisible(false);

    ChartView = new QChartView(chart, this);
    ChartView->setObjectName("ChartView");
    ChartView->setRenderHint(QPainter::Antialiasing);
    ChartView->setAccessibleName(tr("Progress chart"));
    ChartView->setMinimumHeight(260);
    column->addWidget(ChartView, 2);

    SummaryLabel = new QLabel(this);
    SummaryLabel->setObjectName("SummaryLabel");
    SummaryLabel->setWordWrap(true);
    column->addWidget(SummaryLabel);

    auto* tableCaption = new QLabel(
        tr("Characters over the last %1 checked sessions, weakest first:").arg(RecentSessions), this);
    column->addWidget(tableCaption);
    CharacterTable = new QTableWidget(0, 4, this);
    CharacterTable->setObjectName("CharacterTable");
    CharacterTable->setHorizontalHeaderLabels({tr("Character"), tr("Accuracy"), tr("Right"), tr("Sent")});
    CharacterTable->verticalHeader()->hide();
    CharacterTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    CharacterTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CharacterTable->setAccessibleName(tr("Per-character accuracy"));
    CharacterTable->setAccessibleDescription(tr("Each character's accuracy, how often it was right and how often it was sent"));
    tableCaption->setBuddy(CharacterTable);
    // Tab leaves the table for the next control; the arrows move inside it.
    CharacterTable->setTabKeyNavigation(false);
    // Tall enough for eight rows without scrolling.
    CharacterTable->setMinimumHeight(CharacterTable->horizontalHeader()->sizeHint().height() +
                                     8 * CharacterTable->verticalHeader()->defaultSectionSize() +
                                     2 * CharacterTable->frameWidth());
    column->addWidget(CharacterTable, 1);
    BuildPracticeArea(addPage(tr("&Practice"), tr("How often each character is drawn, and the latest drills")));
    BuildSendingArea(addPage(tr("&Sending"), tr("Speed and timing of the sending practices kept")));
    BuildSessionsArea(addPage(tr("&History"), tr("Every session kept, to delete some or start the history afresh")));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ExportButton = new QPushButton(tr("&Export to CSV..."), this);
    ExportButton->setAccessibleDescription(tr("Write every kept session to a CSV file for a spreadsheet"));
    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setAccessibleDescription(tr("Close this window"));
    buttons->addWidget(ExportButton);
    buttons->addWidget(CloseButton);
    window->addLayout(buttons);
    connect(ExportButton, &QPushButton::clicked, this, &TProgressForm::ExportButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    // Comes after the series have their pens and colours, because the first call records those as
    // the series' own. A colour set on a series later would be overwritten at the next palette
    // change.
    followPalette();
    // The size it would like, no larger than the screen it opens on (showEvent).
    resize(760, 720);
    // Comes last because it writes into widgets built above, among them the chart, the summary,
    // the character table and the export button.
    Reload();
}

// Adds a tab whose content scrolls and returns the content's still empty column for the caller to
// fill. The content is made without a parent; setWidget() hands it to the scroll area, which then
// owns it.
QBoxLayout* TProgressForm::addPage(const QString& title, const QString& description)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* scroll = new QScrollArea(Pages);
    scroll->setWidget(content);
    // Lets the content grow with the page when there is room; scroll bars appear once the page is
    // smaller than the content's minimum size. Without it the content would not follow the
    // window's size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The ampersand marks the tab's shortcut letter and would be out of place in a name read
    // aloud, so "&Copying" becomes "Copying".
    const QString name = QString(title).remove(QLatin1Char('&'));
    scroll->setAccessibleName(name);
    scroll->setAccessibleDescription(description);
    scroll->verticalScrollBar()->setAccessibleName(tr("%1 scroll bar").arg(name));
    scroll->verticalScrollBar()->setAccessibleDescription(tr("Scrolls the page %1").arg(name));
    scroll->horizontalScrollBar()->setAccessibleName(tr("%1 sideways scroll bar").arg(name));
    scroll->horizontalScrollBar()->setAccessibleDescription(tr("Scrolls the page %1 sideways").arg(name));
    Pages->addTab(scroll, title);
    // addTab() appends, so the new page has the last index.
    Pages->setTabToolTip(Pages->count() - 1, description);
    return column;
}

void TProgressForm::followPalette()
{
    // A view that is null is skipped, so the call does not depend on every chart being there.
    for (QChartView* view : {ChartView, RecognitionChartView, SendingChartView})
        if (view)
            ChartColours::follow(view, palette());
}

void TProgressForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        followPalette();
}

void TProgressForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Placed over its parent by Qt; kept wholly on the screen, frame and buttons included.
    TWindowPlacement::keepOnScreen(this);
}

void TProgressForm::Reload()
{
    // Every read of the store in this method depends on this flag; History is touched without it
    // only for the error text, after its own null test.
    const bool open = History && History->isOpen();
    const QList<HistoryStore::ProgressPoint> points = open ? History->progress() : QList<HistoryStore::ProgressPoint>();
    QList<QPointF> accuracy;
    QList<QPointF> counts;
    // One list for each type series, under the same index as in TypeSeries.
    QList<QList<QPointF>> marked(TypeSeries.size());
    accuracy.reserve(points.size());
    counts.reserve(points.size());
    // Starting at 2 keeps the count axis usable for an empty history: countAxisTicks(2) gives a
    // step of 1 and a top of 3.
    int maximumCount = 2;
    int checked = 0;
    for (const HistoryStore::ProgressPoint& p : points) {
        // A date axis places points by milliseconds since the epoch, so the times are passed as
        // such numbers.
        const double when = double(p.startedAt.toMSecsSinceEpoch());
        // The count is recorded before the test for checked: an unchecked session appears on the
        // count line but has no accuracy to draw.
        counts.append(QPointF(when, p.characterCount));
        maximumCount = std::max(maximumCount, p.characterCount);
        if (!p.checked)
            continue;
        accuracy.append(QPointF(when, p.accuracy));
        ++checked;
        // A mode that matches none of the series leaves the point on the accuracy line without a
        // mark; it still counts as checked.
        for (qsizetype t = 0; t < TypeSeries.size(); ++t)
            if (TypeSeries[t]->property("mode").toString() == p.mode)
                marked[t].append(QPointF(when, p.accuracy));
    }
    // Markers help a few sessions and only blur thousands.
    const bool markers = points.size() <= 200;
    CountSeries->setPointsVisible(markers);
    for (qsizetype t = 0; t < TypeSeries.size(); ++t) {
        TypeSeries[t]->setMarkerSize(markers ? 10 : 5);
        // replace() swaps in the whole list with one update, and an empty list clears marks left
        // from an earlier reload.
        TypeSeries[t]->replace(marked[t]);
    }
    AccuracySeries->replace(accuracy);
    CountSeries->replace(counts);

    // Takes the first and last points as the ends of the time range, so it relies on progress()
    // listing sessions from oldest to newest.
    const DateSpan span = points.isEmpty()
                              ? DateSpan::around(nullptr, nullptr)
                              : DateSpan::around(&points.first().startedAt, &points.last().startedAt);
    // Two points are enough for a level line, and as they lie on the ends of the span given to the
    // date axis, it crosses the whole chart.
    GoalSeries->replace({QPointF(double(span.first.toMSecsSinceEpoch()), 90.0),
                         QPointF(double(span.last.toMSecsSinceEpoch()), 90.0)});
    const CountTicks ticks = countAxisTicks(maximumCount);
    const auto axes = ChartView->chart()->axes();
    for (QAbstractAxis* axis : axes) {
        if (auto* dates = qobject_cast<QDateTimeAxis*>(axis)) {
            span.showOn(dates);
        } else if (auto* value = qobject_cast<QValueAxis*>(axis); value && axis->alignment() == Qt::AlignRight) {
            // Of the two value axes only the right-hand one gets here; accuracy keeps its fixed
            // range. Dynamic ticks stand at the anchor plus multiples of the interval, so a step
            // of 20 and a top of 120 label 0, 20, 40 and so on up to 120.
            value->setRange(0, ticks.top);
            value->setTickType(QValueAxis::TicksDynamic);
            value->setTickAnchor(0);
            value->setTickInterval(ticks.step);
        }
    }

    if (!open)
        SummaryLabel->setText(History ? tr("The session history is not available: %1").arg(History->errorString())
                                      : tr("The session history is not available."));
    else if (points.isEmpty())
        SummaryLabel->setText(tr("No sessions kept yet. Every session you finish is kept here; use Check Copy after "
                                 "a session to add its accuracy."));
    else
        SummaryLabel->setText((points.size() == 1 ? tr("%1 session kept, %2 of them checked.")
                                                  : tr("%1 sessions kept, %2 of them checked."))
                                  .arg(points.size())
                                  .arg(checked));

    const QList<HistoryStore::CharacterAccuracy> weakest =
        open ? History->weakestCharacters(RecentSessions) : QList<HistoryStore::CharacterAccuracy>();
    // The rows must exist before setItem(), which cannot place an item outside the table. Surplus
    // rows from an earlier reload go with their items, and an item set on an occupied cell
    // replaces the old one.
    CharacterTable->setRowCount(int(weakest.size()));
    for (int row = 0; row < weakest.size(); ++row) {
        const HistoryStore::CharacterAccuracy& c = weakest[row];
        // A space would leave the cell looking empty, so it is named in words.
        CharacterTable->setItem(row, 0, cell(c.character == QLatin1String(" ") ? tr("word space") : c.character,
                                             Qt::AlignCenter));
        CharacterTable->setItem(row, 1, cell(tr("%1 %").arg(QLocale().toString(c.accuracy(), 'f', 1))));
        CharacterTable->setItem(row, 2, cell(QString::number(c.right)));
        CharacterTable->setItem(row, 3, cell(QString::number(c.sent)));
    }
    ExportButton->setEnabled(open && !points.isEmpty());
    // These three run with a null or closed store as well. The sessions page is handed the points
    // already read above.
    ReloadPractice();
    ReloadSending();
    ReloadSessions(points);
}

void TProgressForm::ExportButtonClick()
{
    // Tested again here, since the button's state dates from the last Reload().
    if (!History || !History->isOpen())
        return;
    QString fileName;
    if (Services_.saveFile)
        fileName = Services_.saveFile(this);
    else
        fileName = QFileDialog::getSaveFileName(this, tr("Export History"), QStringLiteral("dorvane-history.csv"),
                                                tr("CSV Files (*.csv)"));
    // An empty name means the choice was cancelled, which ends the export without a message.
    if (fileName.isEmpty())
        return;
    // Written aside and moved into place, so a failed export leaves an older file whole.
    const QString error = RegularFile::save(fileName, [this](QIODevice& file) { return History->exportCsv(file); });
    // An empty error text means success, which is not announced.
    if (!error.isEmpty())
        showMessage(tr("Export History"), tr("The history could not be written to %1: %2").arg(fileName, error));
}

// Builds the date axis's label format. English and C locales get a fixed one; others have their
// long date format cut into pieces, and the stretch from the first day or month piece to the last
// is joined again, keeping the locale's order and separators. "dddd, d. MMMM yyyy" becomes "d.
// MMM".
QString TProgressForm::axisFormat(const QLocale& locale, bool byDay)
{
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return byDay ? QStringLiteral("d MMM") : QStringLiteral("d MMM hh:mm");
    // The locale's long date from its day to its month ("d. MMMM" of
    // "dddd, d. MMMM yyyy"), the month's name shortened.
    struct Piece {
        QString text;
        QChar field;  // the letter of a field, or none for what stands between
    };
    QList<Piece> pieces;
    const QString format = locale.dateFormat(QLocale::LongFormat);
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype end = i + 1;
        // Quoted text is taken whole, quotes included, as a piece without a field. In "d 'de'
        // MMMM" the d of 'de' would otherwise pass for a day; as it is, the result is "d 'de'
        // MMM", and the quotes still mark the word as literal.
        if (c == QLatin1Char('\'')) {
            while (end < format.size() && format.at(end) != QLatin1Char('\''))
                ++end;
            // Steps past the closing quote; the limit keeps end inside the string when the quote
            // is never closed.
            end = std::min(end + 1, format.size());
        } else if (c.isLetter()) {
            while (end < format.size() && format.at(end) == c)
                ++end;
        }
        pieces.append({format.mid(i, end - i), c.isLetter() ? c : QChar()});
        i = end;
    }
    // A day of the month is "d" or "dd"; "ddd" and more name the weekday.
    auto dayOrMonth = [](const Piece& p) {
        return (p.field == QLatin1Char('d') && p.text.size() <= 2) || p.field == QLatin1Char('M');
    };
    // Stays -1 when the format names neither day nor month; the join then yields nothing and the
    // fixed "d MMM" steps in.
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < pieces.size(); ++i)
        if (dayOrMonth(pieces[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    QString dayMonth;
    for (qsizetype i = first; first >= 0 && i <= last; ++i)
        dayMonth += pieces[i].field == QLatin1Char('M') ? QStringLiteral("MMM") : pieces[i].text;
    // A month written with a dot after it keeps the dot.
    if (last + 1 < pieces.size() && pieces[last + 1].text == QLatin1String("."))
        dayMonth += QLatin1Char('.');
    if (dayMonth.isEmpty())
        dayMonth = QStringLiteral("d MMM");
    if (byDay)
        return dayMonth;
    QString time = locale.timeFormat(QLocale::ShortFormat);
    return dayMonth + QLatin1Char(' ') + time;
}

// Pads the range so that the outermost points do not sit on the chart's edge. Null pointers stand
// for no sessions and give a range around the present time.
TProgressForm::DateSpan TProgressForm::DateSpan::around(const QDateTime* firstAt, const QDateTime* lastAt)
{
    QDateTime first = firstAt ? *firstAt : QDateTime::currentDateTime();
    QDateTime last = lastAt ? *lastAt : first;
    // A single session has no length of its own, so at least an hour is assumed. For one at 12:00
    // a twentieth of that is 3 minutes, plus 1 minute, and the axis runs from 11:56 to 12:04.
    // Sessions ten days apart get 12 hours and 1 minute on either side.
    const qint64 span = std::max<qint64>(first.msecsTo(last), 3600 * 1000);
    return {first.addMSecs(-span / 20 - 60 * 1000), last.addMSecs(span / 20 + 60 * 1000)};
}

void TProgressForm::DateSpan::showOn(QDateTimeAxis* axis) const
{
    axis->setRange(first, last);
    // Days apart: the day is enough; within a day or two the time tells them apart.
    axis->setFormat(axisFormat(QLocale(), first.daysTo(last) >= 3));
}
