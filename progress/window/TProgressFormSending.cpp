// The progress window's chart of sending practices.
#include "progress/window/TProgressForm.h"

#include "history/HistoryStore.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Adds the series to the chart as well as styling it, so it is ready for attachAxis(). The points
// are made visible because a line needs two of them: a single practice would otherwise show
// nothing.
QLineSeries* line(QChart* chart, const QString& name, const QColor& colour, Qt::PenStyle style)
{
    auto* series = new QLineSeries(chart);
    series->setName(name);
    QPen pen(colour);
    pen.setWidth(2);
    pen.setStyle(style);  // told apart without colour too
    series->setPen(pen);
    series->setPointsVisible(true);
    chart->addSeries(series);
    return series;
}

// Index of each kind in HistoryStore::SendingPractice's arrays.
constexpr int CharacterSpace = 3;
constexpr int WordSpace = 4;

}  // namespace

// Builds the chart with empty series; ReloadSending() supplies the points and the ranges of the
// date and speed axes.
void TProgressForm::BuildSendingArea(QBoxLayout* column)
{
    auto* chart = new QChart;
    chart->setLocale(QLocale());  // the axis's month names
    chart->setTitle(tr("Sending practice: speed and timing, by date"));
    SendingSpeedSeries = line(chart, tr("Speed (wpm)"), QColor(0, 100, 190), Qt::SolidLine);
    DashRatioSeries = line(chart, tr("Dash / dot (ideal 3)"), QColor(200, 90, 0), Qt::DashLine);
    CharacterSpaceSeries = line(chart, tr("Character space (units, ideal 3)"), QColor(30, 140, 60), Qt::DotLine);
    WordSpaceSeries = line(chart, tr("Word space (units, ideal 7)"), QColor(150, 60, 160), Qt::DashDotLine);
    auto* dateAxis = new QDateTimeAxis(chart);
    dateAxis->setTitleText(tr("Date"));
    dateAxis->setTickCount(6);
    auto* speedAxis = new QValueAxis(chart);
    speedAxis->setTitleText(tr("Words per minute"));
    speedAxis->setLabelFormat("%d");
    auto* unitAxis = new QValueAxis(chart);
    unitAxis->setTitleText(tr("Units"));
    // Fixed here and left alone by ReloadSending(), so the ideals of 3 and 7 units stay at the
    // same height from one reload to the next.
    unitAxis->setRange(0, 10);
    unitAxis->setLabelFormat("%d");
    chart->addAxis(dateAxis, Qt::AlignBottom);
    chart->addAxis(speedAxis, Qt::AlignLeft);
    chart->addAxis(unitAxis, Qt::AlignRight);
    // Runs after all series and axes have been added, as attachAxis() requires. Speed goes on the
    // left axis and the other three series on the right; the cast gives both branches of the
    // choice one pointer type.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(dateAxis);
        series->attachAxis(series == SendingSpeedSeries ? static_cast<QAbstractAxis*>(speedAxis) : unitAxis);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    SendingChartView = new QChartView(chart, this);
    SendingChartView->setObjectName(QStringLiteral("SendingChartView"));
    SendingChartView->setRenderHint(QPainter::Antialiasing);
    SendingChartView->setAccessibleName(tr("Sending practice chart"));
    SendingChartView->setMinimumHeight(240);
    column->addWidget(SendingChartView, 1);
    SendingLabel = new QLabel(this);
    SendingLabel->setObjectName(QStringLiteral("SendingLabel"));
    SendingLabel->setWordWrap(true);
    column->addWidget(SendingLabel);
}

// Rebuilds the four series from the history, then fits the axes, then words the label. A closed
// history is treated like one without practices, so old points are cleared in that case too.
void TProgressForm::ReloadSending()
{
    const QList<HistoryStore::SendingPractice> practices =
        History && History->isOpen() ? History->sendingPractices() : QList<HistoryStore::SendingPractice>();
    QList<QPointF> speed, ratio, characterSpace, wordSpace;
    // The least value for the top of the speed axis: slow practices are drawn on a scale of 0 to
    // 10 instead of being stretched to full height.
    double fastest = 10.0;
    for (const HistoryStore::SendingPractice& p : practices) {
        // QDateTimeAxis places points by milliseconds since the epoch, given as a double.
        const double when = double(p.startedAt.toMSecsSinceEpoch());
        speed.append(QPointF(when, p.wpm));
        fastest = std::max(fastest, p.wpm);
        // A ratio of 0 is left out, not drawn as a drop to zero; the line then runs straight from
        // the practice before to the one after. The spaces below are treated likewise when none
        // were counted, so the series can differ in length.
        if (p.dashToDot > 0.0)
            ratio.append(QPointF(when, p.dashToDot));
        if (p.count[CharacterSpace] > 0)
            characterSpace.append(QPointF(when, p.mean[CharacterSpace]));
        if (p.count[WordSpace] > 0)
            wordSpace.append(QPointF(when, p.mean[WordSpace]));
    }
    SendingSpeedSeries->replace(speed);
    DashRatioSeries->replace(ratio);
    CharacterSpaceSeries->replace(characterSpace);
    WordSpaceSeries->replace(wordSpace);

    // Relies on the practices being in order of date, oldest first: the ends of the list become
    // the ends of the axis. The pointers lead into the list itself, which lives until the end of
    // this method.
    const DateSpan dates = practices.isEmpty()
                               ? DateSpan::around(nullptr, nullptr)
                               : DateSpan::around(&practices.first().startedAt, &practices.last().startedAt);
    // Both value axes pass the cast, so the left alignment is what tells the speed axis from the
    // units axis.
    for (QAbstractAxis* axis : SendingChartView->chart()->axes()) {
        if (auto* dateAxis = qobject_cast<QDateTimeAxis*>(axis)) {
            dates.showOn(dateAxis);
        } else if (auto* value = qobject_cast<QValueAxis*>(axis); value && axis->alignment() == Qt::AlignLeft) {
            // Rounds up to a multiple of 5: for 17.2 wpm, 17.2 / 5 = 3.44, rounded up to 4, gives
            // a top of 20.
            value->setRange(0, std::ceil(fastest / 5.0) * 5.0);
        }
    }
    // Must come before last(), which needs a list that is not empty. The series and axes have been
    // reset by now, so just the label is left to set.
    if (practices.isEmpty()) {
        SendingLabel->setText(tr("No sending practice kept yet: each one is kept when you clear or close "
                                 "Sending Practice."));
        return;
    }
    const HistoryStore::SendingPractice& latest = practices.last();
    const QLocale locale;
    // The five texts go into one arg() call, which fills all places in a single pass, so a text
    // put in is not searched for markers again. Numbers follow the user's locale, with one
    // decimal.
    SendingLabel->setText((practices.size() == 1
                               ? tr("%1 sending practice kept; the last: %2 wpm, dash %3 times a dot, character "
                                    "spaces %4 units, word spaces %5 units.")
                               : tr("%1 sending practices kept; the last: %2 wpm, dash %3 times a dot, character "
                                    "spaces %4 units, word spaces %5 units."))
                              .arg(QString::number(practices.size()), locale.toString(latest.wpm, 'f', 1),
                                   locale.toString(latest.dashToDot, 'f', 1),
                                   locale.toString(latest.mean[CharacterSpace], 'f', 1),
                                   locale.toString(latest.mean[WordSpace], 'f', 1)));
}
