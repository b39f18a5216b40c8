/*
 * Shows the session history as a chart of accuracy and lesson size and a table of the weakest
 * characters, and exports it as CSV. The constructor builds the widgets once and ends with Reload,
 * which reads the history afresh and replaces what the chart, the summary and the table show, then
 * hands on to ReloadPractice. The history may be null or not open: the window then stays empty,
 * says why and offers no export.
 */
#include "progress/TProgressForm.h"

#include "history/SessionHistory.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The caller hands the new item to QTableWidget::setItem, which takes ownership of it. Right
// alignment lines the figures up; the flags allow selecting but not editing.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

// A message service given by the caller takes the place of the modal box, so the text can be
// received without a box waiting for an answer.
void TProgressForm::showMessage(const QString& caption, const QString& text)
{
    if (Services_.message)
        Services_.message(caption, text);
    else
        QMessageBox::information(this, caption, text);
}

TProgressForm::TProgressForm(SessionHistory* history, QWidget* parent, Services services)
    : QDialog(parent), History(history), Services_(std::move(services))
{
    setObjectName("ProgressForm");
    setWindowTitle("Progress");
    resize(760, 640);
    auto* column = new QVBoxLayout(this);

    // Has no parent at first; the QChartView made further down takes ownership of it.
    auto* chart = new QChart;
    chart->setTitle("Accuracy and character count by session");
    AccuracySeries = new QLineSeries(chart);
    AccuracySeries->setName("Accuracy (%)");
    AccuracySeries->setPointsVisible(true);
    QPen accuracyPen(QColor(0, 100, 190));
    accuracyPen.setWidth(2);
    AccuracySeries->setPen(accuracyPen);
    CountSeries = new QLineSeries(chart);
    CountSeries->setName("Characters in the lesson");
    QPen countPen(QColor(200, 90, 0));
    countPen.setWidth(2);
    countPen.setStyle(Qt::DashLine);  // told apart without colour too
    CountSeries->setPen(countPen);
    CountSeries->setPointsVisible(true);
    GoalSeries = new QLineSeries(chart);
    GoalSeries->setName("90 % goal");
    QPen goalPen(QColor(110, 110, 110));
    goalPen.setStyle(Qt::DotLine);
    GoalSeries->setPen(goalPen);
    chart->addSeries(AccuracySeries);
    chart->addSeries(CountSeries);
    chart->addSeries(GoalSeries);

    auto* sessionAxis = new QValueAxis(chart);
    sessionAxis->setTitleText("Session");
    sessionAxis->setLabelFormat("%d");
    auto* accuracyAxis = new QValueAxis(chart);
    accuracyAxis->setTitleText("Accuracy (%)");
    accuracyAxis->setRange(0, 100);
    accuracyAxis->setLabelFormat("%d");
    auto* countAxis = new QValueAxis(chart);
    countAxis->setTitleText("Characters");
    countAxis->setLabelFormat("%d");
    // Reload tells the axes apart by these sides alone: bottom for sessions, right for character
    // counts. Moving an axis to another side changes which range it is given there.
    chart->addAxis(sessionAxis, Qt::AlignBottom);
    chart->addAxis(accuracyAxis, Qt::AlignLeft);
    chart->addAxis(countAxis, Qt::AlignRight);
    // A series can be attached to an axis only when both already belong to the chart, so the calls
    // that add them come first. Accuracy and goal share the left axis; the counts have their own
    // on the right.
    AccuracySeries->attachAxis(sessionAxis);
    AccuracySeries->attachAxis(accuracyAxis);
    CountSeries->attachAxis(sessionAxis);
    CountSeries->attachAxis(countAxis);
    GoalSeries->attachAxis(sessionAxis);
    GoalSeries->attachAxis(accuracyAxis);
    chart->legend()->setAlignment(Qt::AlignBottom);

    ChartView = new QChartView(chart, this);
    ChartView->setObjectName("ChartView");
    ChartView->setRenderHint(QPainter::Antialiasing);
    ChartView->setAccessibleName("Progress chart");
    ChartView->setMinimumHeight(340);
    column->addWidget(ChartView, 3);

    SummaryLabel = new QLabel(this);
    SummaryLabel->setObjectName("SummaryLabel");
    SummaryLabel->setWordWrap(true);
    column->addWidget(SummaryLabel);

    // RecentSessions is also what Reload passes to weakestCharacters, so the caption and the
    // figures cover the same number of sessions.
    auto* tableCaption = new QLabel(
        QStringLiteral("Characters over the last %1 checked sessions, weakest first:").arg(RecentSessions), this);
    column->addWidget(tableCaption);
    CharacterTable = new QTableWidget(0, 4, this);
    CharacterTable->setObjectName("CharacterTable");
    CharacterTable->setHorizontalHeaderLabels({"Character", "Accuracy", "Right", "Sent"});
    CharacterTable->verticalHeader()->hide();
    CharacterTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    CharacterTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CharacterTable->setAccessibleName("Per-character accuracy");
    tableCaption->setBuddy(CharacterTable);
    column->addWidget(CharacterTable, 1);
    BuildPracticeArea(column);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ExportButton = new QPushButton("&Export to CSV...", this);
    CloseButton = new QPushButton("Close", this);
    buttons->addWidget(ExportButton);
    buttons->addWidget(CloseButton);
    column->addLayout(buttons);
    connect(ExportButton, &QPushButton::clicked, this, &TProgressForm::ExportButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

    // Has to come last, since Reload writes to the widgets made above.
    Reload();
}

// Can be called again whenever the history has changed. A history that is not open is treated as
// one without points, so old curves and rows are removed too.
void TProgressForm::Reload()
{
    const bool open = History && History->isOpen();
    const QList<SessionHistory::ProgressPoint> points = open ? History->progress() : QList<SessionHistory::ProgressPoint>();
    QList<QPointF> accuracy;
    QList<QPointF> counts;
    accuracy.reserve(points.size());
    counts.reserve(points.size());
    // Starting at 2 gives the right axis a range of at least 0 to 3, even with no sessions.
    int maximumCount = 2;
    int checked = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const SessionHistory::ProgressPoint& p = points[i];
        // Sessions are numbered from 1 by their place in the list. An unchecked one has a count
        // but no accuracy point: with sessions 1 and 3 checked, the accuracy line runs straight
        // from x = 1 to x = 3.
        counts.append(QPointF(double(i + 1), p.characterCount));
        maximumCount = std::max(maximumCount, p.characterCount);
        if (p.checked) {
            accuracy.append(QPointF(double(i + 1), p.accuracy));
            ++checked;
        }
    }
    // Markers help a few sessions and only blur thousands.
    AccuracySeries->setPointsVisible(points.size() <= 200);
    CountSeries->setPointsVisible(points.size() <= 200);
    // replace() swaps all the points in one step, where adding them one by one would update the
    // chart for each.
    AccuracySeries->replace(accuracy);
    CountSeries->replace(counts);
    // Half a step of margin keeps the last point off the edge: ten sessions end at 10.5, and an
    // empty history at 1.5.
    const double last = double(std::max<qsizetype>(1, points.size())) + 0.5;
    // Spans the same range as the session axis, so the goal line crosses the whole chart.
    GoalSeries->replace({QPointF(0.5, 90.0), QPointF(last, 90.0)});
    // Whole-number ticks only: sessions and characters are counted.
    auto wholeTicks = [](QValueAxis* axis, double low, double high, double first) {
        axis->setRange(low, high);
        // Dynamic ticks are counted from the anchor, not by dividing the range, so the session
        // axis can begin at 0.5 and still have its ticks at 1, 2, 3.
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(first);
        // Aims at about eight steps of whole size. Twenty sessions span 0.5 to 20.5, so 20 / 8 =
        // 2.5 is rounded up to 3 and the ticks fall at 1, 4, 7 and so on up to 19.
        axis->setTickInterval(std::max(1.0, std::ceil((high - low) / 8.0)));
    };
    const auto axes = ChartView->chart()->axes();
    for (QAbstractAxis* axis : axes) {
        auto* value = qobject_cast<QValueAxis*>(axis);
        if (!value)
            continue;
        // The left axis matches neither case and keeps the fixed range of 0 to 100 from the
        // constructor.
        if (axis->alignment() == Qt::AlignBottom)
            wholeTicks(value, 0.5, double(std::max<qsizetype>(1, points.size())) + 0.5, 1.0);
        else if (axis->alignment() == Qt::AlignRight)
            wholeTicks(value, 0.0, maximumCount + 1.0, 0.0);
    }

    if (!open)
        SummaryLabel->setText(History ? QStringLiteral("The session history is not available: %1").arg(History->errorString())
                                      : QStringLiteral("The session history is not available."));
    else if (points.isEmpty())
        SummaryLabel->setText("No sessions kept yet. Every session you finish is kept here; use Check Copy after "
                              "a session to add its accuracy.");
    else
        SummaryLabel->setText(QStringLiteral("%1 %2 kept, %3 of them checked.")
                                  .arg(points.size())
                                  .arg(points.size() == 1 ? "session" : "sessions")
                                  .arg(checked));

    const QList<SessionHistory::CharacterAccuracy> weakest =
        open ? History->weakestCharacters(RecentSessions) : QList<SessionHistory::CharacterAccuracy>();
    // A shorter list drops the surplus rows; in rows that stay, setItem deletes the old item and
    // puts in the new one.
    CharacterTable->setRowCount(int(weakest.size()));
    for (int row = 0; row < weakest.size(); ++row) {
        const SessionHistory::CharacterAccuracy& c = weakest[row];
        // A space would look like an empty cell, so it is written out.
        CharacterTable->setItem(row, 0, cell(c.character == QLatin1String(" ") ? QStringLiteral("word space") : c.character,
                                             Qt::AlignCenter));
        CharacterTable->setItem(row, 1, cell(QStringLiteral("%1 %").arg(c.accuracy(), 0, 'f', 1)));
        CharacterTable->setItem(row, 2, cell(QString::number(c.right)));
        CharacterTable->setItem(row, 3, cell(QString::number(c.sent)));
    }
    // With no session kept there is nothing to export.
    ExportButton->setEnabled(open && !points.isEmpty());
    ReloadPractice();
}

// The state is tested again here because the button shows only how things stood at the last
// Reload.
void TProgressForm::ExportButtonClick()
{
    if (!History || !History->isOpen())
        return;
    QString fileName;
    if (Services_.saveFile)
        fileName = Services_.saveFile(this);
    else
        fileName = QFileDialog::getSaveFileName(this, "Export History", "dorvane-history.csv", "CSV Files (*.csv)");
    // An empty name means that the choice of a file was cancelled, which is no failure and gives
    // no message.
    if (fileName.isEmpty())
        return;
    // Written aside and moved into place, so a failed export leaves an older file whole.
    QSaveFile file(fileName);
    // The order matters: commit() is what replaces the target file, and it is reached only after
    // the file was opened and the export reported success.
    if (!file.open(QIODevice::WriteOnly) || !History->exportCsv(file) || !file.commit()) {
        file.cancelWriting();
        showMessage("Export History",
                    QStringLiteral("The history could not be written to %1: %2").arg(fileName, file.errorString()));
    }
}
