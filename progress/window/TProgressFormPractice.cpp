// The progress window's practice part: the weight each lesson character is
// drawn with when weak characters are practised more.
#include "progress/window/TProgressForm.h"

#include "history/HistoryStore.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>

#include <algorithm>

namespace {

// The flags leave out Qt::ItemIsEditable, so a cell is read-only by itself and not just through
// the table's edit triggers. The item has no owner until setItem() hands it to a table.
QTableWidgetItem* numberCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Takes a share between 0 and 1, not a percentage: 0.125 becomes "12.5 %" in an English locale and
// "12,5 %" in a German one.
QString percent(double share)
{
    return TProgressForm::tr("%1 %").arg(QLocale().toString(100.0 * share, 'f', 1));
}

}  // namespace

// Makes the widgets with no data in them; ReloadPractice() fills them. They are all made in this
// one call, which is why ReloadPractice() needs to test just WeightTable before using any of them.
void TProgressForm::BuildPracticeArea(QBoxLayout* column)
{
    WeightLabel = new QLabel(this);
    WeightLabel->setObjectName("WeightLabel");
    WeightLabel->setWordWrap(true);
    column->addWidget(WeightLabel);
    WeightTable = new QTableWidget(0, 4, this);
    WeightTable->setObjectName("WeightTable");
    // ReloadPractice() fills the columns by number, so the order here and the setItem() calls
    // there must change together.
    WeightTable->setHorizontalHeaderLabels({tr("Character"), tr("Drawn"), tr("Usually"), tr("Weakness")});
    WeightTable->verticalHeader()->hide();
    WeightTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    WeightTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WeightTable->setTabKeyNavigation(false);  // Tab leaves it; the arrows move inside
    WeightTable->setAccessibleName(tr("Weights of the lesson's characters"));
    WeightTable->setAccessibleDescription(
        tr("How often each character is drawn in random groups, beside its usual share, and how weak it is"));
    WeightLabel->setBuddy(WeightTable);
    column->addWidget(WeightTable, 1);

    // Made without a parent because the QChartView further down takes ownership of the chart, and
    // with it the series and axes.
    auto* chart = new QChart;
    chart->setTitle(tr("Median recognition time in the latest drill (ms)"));
    RecognitionSet = new QBarSet(tr("Median time (ms)"));
    auto* bars = new QBarSeries(chart);
    bars->append(RecognitionSet);
    chart->addSeries(bars);
    LimitSeries = new QLineSeries(chart);
    LimitSeries->setName(tr("Limit"));
    QPen limitPen(QColor(110, 110, 110));
    limitPen.setStyle(Qt::DotLine);  // told apart without colour too
    LimitSeries->setPen(limitPen);
    chart->addSeries(LimitSeries);
    RecognitionAxis = new QBarCategoryAxis(chart);
    auto* timeAxis = new QValueAxis(chart);
    timeAxis->setLabelFormat("%d");
    // No member points to this axis. ReloadPractice() finds it by this name, so a change here
    // without one there would leave the time scale unset.
    timeAxis->setObjectName("RecognitionTimeAxis");
    // An axis and a series must both belong to the chart before attachAxis() can join them, hence
    // the order: series, axes, then attaching.
    chart->addAxis(RecognitionAxis, Qt::AlignBottom);
    chart->addAxis(timeAxis, Qt::AlignLeft);
    bars->attachAxis(RecognitionAxis);
    // The bars and the limit line share the time axis; otherwise the line's height could not be
    // compared with the bars.
    bars->attachAxis(timeAxis);
    // The limit line runs on a hidden axis of its own across the categories.
    auto* across = new QValueAxis(chart);
    across->setVisible(false);
    // ReloadPractice() recognises this axis by its top alignment, so no other axis of this chart
    // may be put there.
    chart->addAxis(across, Qt::AlignTop);
    LimitSeries->attachAxis(across);
    LimitSeries->attachAxis(timeAxis);
    chart->legend()->setAlignment(Qt::AlignBottom);
    RecognitionChartView = new QChartView(chart, this);
    RecognitionChartView->setObjectName("RecognitionChartView");
    RecognitionChartView->setAccessibleName(tr("Recognition time chart"));
    RecognitionChartView->setMinimumHeight(200);
    column->addWidget(RecognitionChartView, 2);
    DrillKindsLabel = new QLabel(this);
    DrillKindsLabel->setObjectName("DrillKindsLabel");
    DrillKindsLabel->setWordWrap(true);
    column->addWidget(DrillKindsLabel);
}

// Keeps a copy of the lesson and refreshes the practice page alone; the other pages do not depend
// on the lesson.
void TProgressForm::SetLesson(const Lesson& lesson)
{
    Lesson_ = lesson;
    ReloadPractice();
}

// Fills the page from two sources: the drills in the history and the lesson in Lesson_. With the
// history closed the drill parts are hidden, while the weights are still worked out, from evidence
// that holds nothing but the recognition limit.
void TProgressForm::ReloadPractice()
{
    if (!WeightTable)
        return;
    const QList<HistoryStore::Recognition> drilled =
        History && History->isOpen() ? History->latestRecognition() : QList<HistoryStore::Recognition>();
    QStringList categories;
    // The old bars go first, because bars and categories are matched by position: the n-th value
    // stands over the n-th character.
    RecognitionSet->remove(0, RecognitionSet->count());
    // Starting from the limit keeps its line in view when every bar is shorter. With a limit of
    // 800 ms and a slowest character of 600 ms the axis ends at 800 * 1.15 = 920; with a slowest
    // of 1000 it ends at 1150.
    int highest = Lesson_.recognitionLimit;
    for (const HistoryStore::Recognition& r : drilled) {
        categories << r.character;
        RecognitionSet->append(r.medianMilliseconds);
        highest = std::max(highest, r.medianMilliseconds);
    }
    RecognitionAxis->setCategories(categories);
    // Two points from 0 to 1 on the hidden axis draw the line from edge to edge, however many
    // categories there are.
    LimitSeries->replace({QPointF(0, Lesson_.recognitionLimit), QPointF(1, Lesson_.recognitionLimit)});
    for (QAbstractAxis* axis : RecognitionChartView->chart()->axes()) {
        if (axis->objectName() == QLatin1String("RecognitionTimeAxis"))
            axis->setRange(0, highest * 1.15);
        else if (axis->alignment() == Qt::AlignTop)
            axis->setRange(0, 1);
    }
    // Without a drill the chart is hidden, so no empty axes are shown.
    RecognitionChartView->setVisible(!drilled.isEmpty());
    // Words and call signs: one line each for the latest drill; their times
    // are to the first key of a whole item, so they are never mixed with a
    // character's.
    QStringList kinds;
    if (History && History->isOpen()) {
        for (const HistoryStore::DrillSummary& d : History->latestDrills()) {
            if (d.kind == DrillKind::Characters)
                continue;
            // A negative median means there is no time to show, and the text without a second
            // place is used; a median of 0 still counts as a time.
            const bool timed = d.medianMilliseconds >= 0;
            QString line;
            if (d.kind == DrillKind::Words)
                line = timed ? tr("Latest drill of short words: %1 % right, median time to the first key %2 ms.")
                             : tr("Latest drill of short words: %1 % right.");
            else
                line = timed ? tr("Latest drill of call signs: %1 % right, median time to the first key %2 ms.")
                             : tr("Latest drill of call signs: %1 % right.");
            // The places are filled in two steps. For 92.4 the first arg() puts "92" into %1 and
            // leaves %2 alone; the second, for a timed drill, puts the milliseconds there. The "%"
            // before "right" is no place marker, as no digit follows it.
            line = line.arg(QLocale().toString(d.accuracy(), 'f', 0));
            kinds << (timed ? line.arg(d.medianMilliseconds) : line);
        }
    }
    DrillKindsLabel->setText(kinds.join(QLatin1Char('\n')));
    DrillKindsLabel->setVisible(!kinds.isEmpty());
    PracticeEvidence evidence;
    if (History && History->isOpen())
        evidence = History->practiceEvidence(CharacterWeights::RecentSessions);
    // Set after the history has been read, since practiceEvidence() replaces the whole object and
    // would overwrite an earlier value.
    evidence.recognitionLimitMilliseconds = Lesson_.recognitionLimit;
    const CharacterWeights weights = CharacterWeights::compute(Lesson_.characters, Lesson_.favourRecent, evidence);
    // The same characters and the same favourRecent, but no evidence: whatever differs between the
    // Drawn and Usually columns comes from the evidence.
    const CharacterWeights usual = CharacterWeights::compute(Lesson_.characters, Lesson_.favourRecent, {});
    QString text = Lesson_.weakFirst
                       ? tr("Random groups draw the lesson's characters this often (Practise weak "
                            "characters more is on):")
                       : tr("With Practise weak characters more on, random groups would draw the "
                            "lesson's characters this often:");
    // The pair is numbered from 1, and 0 means that there is none. A pair of 3 and 5 names
    // characters[2] and characters[4].
    if (weights.pairFirst() > 0)
        text += QLatin1Char(' ') + tr("%1 and %2, confused most, are also sent side by side more often.")
                    .arg(Lesson_.characters[weights.pairFirst() - 1], Lesson_.characters[weights.pairSecond() - 1]);
    WeightLabel->setText(text);
    WeightTable->setRowCount(weights.count());
    // The weights count from 1, the table's rows and the lesson's characters from 0. setItem()
    // deletes the item it replaces, so filling the table again leaks nothing.
    for (int index = 1; index <= weights.count(); ++index) {
        const int row = index - 1;
        auto* character = numberCell(Lesson_.characters[row]);
        character->setTextAlignment(Qt::AlignCenter);
        WeightTable->setItem(row, 0, character);
        // What is sent: the draws and the confused pair's partners alike.
        WeightTable->setItem(row, 1, numberCell(percent(weights.sentShare(index))));
        WeightTable->setItem(row, 2, numberCell(percent(usual.share(index))));
        // The factor is held in thousandths: 1000 shows as ×1.00 and 1500 as ×1.50.
        WeightTable->setItem(row, 3, numberCell(QStringLiteral("\u00d7%1").arg(QLocale().toString(weights.factor(index) / 1000.0, 'f', 2))));
    }
}
