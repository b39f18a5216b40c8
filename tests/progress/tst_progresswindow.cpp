// The progress window as a learner uses it: its pages and keyboard, its
// charts in the window's palette (and the sending practice's fist chart
// beside them), and tidying the history from it.
#include "history/SessionHistory.h"
#include "keying/window/TFistChart.h"
#include "progress/window/TProgressForm.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance and the contrast of two colours, as accessibility guides reckon them.
double luminance(const QColor& colour)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QPalette paletteOf(const QColor& base, const QColor& text)
{
    QPalette palette;
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        palette.setColor(role, base);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Mid, base.lightnessF() < 0.5 ? base.lighter(200) : base.darker(150));
    return palette;
}

HistoryStore::Session session(const QString& mode, int count, int daysAgo)
{
    HistoryStore::Session s;
    s.startedAt = QDateTime::currentDateTime().addDays(-daysAgo);
    s.mode = mode;
    s.characterWpm = 25;
    s.effectiveWpm = 18;
    s.characterCount = count;
    s.lesson = "kmrsu";
    s.sentText = "kmr sum";
    return s;
}

}  // namespace

class ProgressWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void tabLeavesEachTable_data();
    void tabLeavesEachTable();
    void chartsFollowThePalette_data();
    void chartsFollowThePalette();
    void chosenSessionsDeletedAfterACopy();
    void historyStartedAfreshAfterACopy();

private:
    // A history of three sessions, the middle one checked, and a sending practice.
    void fill();
    TProgressForm* makeForm();

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SessionHistory> history_;
    std::unique_ptr<TProgressForm> form_;
    QStringList questions_;
    QStringList messages_;
    bool answer_ = true;
    QList<qint64> ids_;
};

void ProgressWindowTest::init()
{
    form_.reset();
    history_.reset();
    dir_ = std::make_unique<QTemporaryDir>();
    history_ = std::make_unique<SessionHistory>(dir_->filePath("history.sqlite"));
    QVERIFY(history_->open());
    questions_.clear();
    messages_.clear();
    answer_ = true;
    fill();
}

void ProgressWindowTest::fill()
{
    ids_ = {history_->addSession(session("Random groups", 4, 3)), history_->addSession(session("Word list", 5, 2)),
            history_->addSession(session("Random groups", 5, 1))};
    QVERIFY(history_->storeCheck(ids_[1], "kmr sum", 100.0,
                                 {{"k", 1, 1, 0, 0}, {"m", 2, 2, 0, 0}, {"r", 1, 1, 0, 0}, {"s", 1, 0, 1, 0}}));
    HistoryStore::SendingPractice practice;
    practice.startedAt = QDateTime::currentDateTime();
    practice.input = "Straight key";
    practice.wpm = 14;
    QVERIFY(history_->addSendingPractice(practice) > 0);
}

TProgressForm* ProgressWindowTest::makeForm()
{
    TProgressForm::Services services;
    services.confirm = [this](QWidget*, const QString&, const QString& text) {
        questions_ << text;
        return answer_;
    };
    services.message = [this](const QString&, const QString& text) { messages_ << text; };
    form_ = std::make_unique<TProgressForm>(history_.get(), nullptr, services);
    TProgressForm::Lesson lesson;
    lesson.characters = {"k", "m", "r", "s"};
    form_->SetLesson(lesson);
    form_->show();
    form_->activateWindow();
    return form_.get();
}

void ProgressWindowTest::tabLeavesEachTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("page");
    QTest::newRow("per-character accuracy") << "CharacterTable" << 0;
    QTest::newRow("weights") << "WeightTable" << 1;
    QTest::newRow("sessions kept") << "SessionTable" << 3;
}

// Tab goes on to the window's next control (Export and Close are reached);
// the arrow keys move inside the table, which a screen reader reads as one.
void ProgressWindowTest::tabLeavesEachTable()
{
    QFETCH(QString, table);
    QFETCH(int, page);
    TProgressForm* form = makeForm();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->Pages->setCurrentIndex(page);
    auto* view = form->findChild<QAbstractItemView*>(table);
    QVERIFY(view);
    QVERIFY(view->model()->rowCount() >= 2);
    QCOMPARE(view->accessibleName().isEmpty(), false);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    QTRY_COMPARE(QApplication::focusWidget(), view);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->currentIndex().row(), 1);
    QCOMPARE(QApplication::focusWidget(), view);
    // At most a few Tabs (the page's own buttons) reach Export and Close.
    bool reached = false;
    for (int tab = 0; tab < 6 && !reached; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached = QApplication::focusWidget() == form->CloseButton || QApplication::focusWidget() == form->ExportButton;
        QVERIFY2(reached || QApplication::focusWidget() != view || tab > 0, "Tab stayed in the table");
    }
    QVERIFY2(reached, qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none"));
}

void ProgressWindowTest::chartsFollowThePalette_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(0x2a, 0x2a, 0x2a) << QColor(0xee, 0xee, 0xee);
}

void ProgressWindowTest::chartsFollowThePalette()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    TProgressForm* form = makeForm();
    // Given after the window is made, as a desktop switching to dark does.
    form->setPalette(paletteOf(base, text));
    const QList<QChartView*> views = form->findChildren<QChartView*>();
    QCOMPARE(views.size(), 3);
    for (QChartView* view : views) {
        QChart* chart = view->chart();
        const QString name = view->objectName();
        QCOMPARE(chart->backgroundBrush().color(), base);
        QCOMPARE(chart->titleBrush().color(), text);
        QCOMPARE(chart->legend()->labelColor(), text);
        for (QAbstractAxis* axis : chart->axes()) {
            QCOMPARE(axis->labelsBrush().color(), text);
            QCOMPARE(axis->titleBrush().color(), text);
        }
        // Every line and mark stands out from the background.
        for (QAbstractSeries* series : chart->series()) {
            QColor colour;
            if (auto* scatter = qobject_cast<QScatterSeries*>(series))
                colour = scatter->color();
            else if (auto* line = qobject_cast<QLineSeries*>(series))
                colour = line->pen().color();
            if (colour.isValid())
                QVERIFY2(contrast(colour, base) >= 3.0,
                         qPrintable(QStringLiteral("%1: %2 %3 on %4").arg(name, series->name(), colour.name(),
                                                                           base.name())));
        }
        // And what is drawn is drawn so: the chart's corner is the window's base.
        view->resize(400, 300);
        const QImage image = view->grab().toImage();
        QCOMPARE(image.pixelColor(3, 3).rgb(), base.rgb());
    }

    // The fist chart draws its ideal marks readably too (its only colours
    // before anything is keyed).
    TFistChart fist;
    fist.setPalette(paletteOf(base, text));
    fist.resize(360, 170);
    const QImage image = fist.grab().toImage();
    QCOMPARE(image.pixelColor(1, 1).rgb(), base.rgb());
    QList<double> marks;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60)
                marks << contrast(c, base);
        }
    QVERIFY(marks.size() > 50);
    std::sort(marks.begin(), marks.end());
    QVERIFY2(marks[marks.size() / 2] >= 3.0, qPrintable(QString::number(marks[marks.size() / 2])));
}

void ProgressWindowTest::chosenSessionsDeletedAfterACopy()
{
    TProgressForm* form = makeForm();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->Pages->setCurrentIndex(3);
    QTableView* table = form->SessionTable;
    QCOMPARE(table->model()->rowCount(), 3);
    // Newest first: the last session kept heads the list.
    QCOMPARE(table->model()->index(0, 2).data().toInt(), 5);
    QCOMPARE(table->model()->index(2, 2).data().toInt(), 4);
    QCOMPARE(table->model()->index(1, 3).data().toString(), QString("100.0 %"));
    QVERIFY(!form->DeleteSessionsButton->isEnabled());
    // The first and the last: the newest and the oldest.
    table->selectionModel()->select(table->model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->select(table->model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(form->DeleteSessionsButton->isEnabled());
    QCOMPARE(form->chosenSessions(), (QList<qint64>{ids_[0], ids_[2]}));

    // Answered no: nothing is changed, nothing written beside the history.
    answer_ = false;
    const QStringList before = QDir(dir_->path()).entryList(QDir::Files);
    form->DeleteSessionsButton->click();
    QCOMPARE(questions_.size(), 1);
    QVERIFY2(questions_[0].contains("2 chosen sessions"), qPrintable(questions_[0]));
    QCOMPARE(history_->progress().size(), 3);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), before);
    QVERIFY(messages_.isEmpty());

    // Yes, from the Delete key: the two go, the copy keeps all three.
    answer_ = true;
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(questions_.size(), 2);
    QCOMPARE(history_->progress().size(), 1);
    QCOMPARE(history_->progress().first().id, ids_[1]);
    QCOMPARE(messages_.size(), 1);
    const QStringList copies = QDir(dir_->path()).entryList({"history-*.sqlite"}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QVERIFY2(messages_[0].contains(dir_->filePath(copies[0])), qPrintable(messages_[0]));
    SessionHistory copy(dir_->filePath(copies[0]));
    QVERIFY(copy.openForReading());
    QCOMPARE(copy.progress().size(), 3);
    // Every view of the window shows what is left.
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(form->CountSeries->count(), 1);
    QCOMPARE(form->AccuracySeries->count(), 1);
    QVERIFY(!form->DeleteSessionsButton->isEnabled());
}

void ProgressWindowTest::historyStartedAfreshAfterACopy()
{
    TProgressForm* form = makeForm();
    QVERIFY(form->StartAfreshButton->isEnabled());
    answer_ = false;
    form->StartAfreshButton->click();
    QCOMPARE(history_->progress().size(), 3);
    answer_ = true;
    form->StartAfreshButton->click();
    QCOMPARE(questions_.size(), 2);
    QVERIFY2(questions_[1].contains("3 sessions") && questions_[1].contains("1 sending practice"),
             qPrintable(questions_[1]));
    QVERIFY(history_->progress().isEmpty());
    QVERIFY(history_->sendingPractices().isEmpty());
    QCOMPARE(form->SessionTable->model()->rowCount(), 0);
    QCOMPARE(form->CharacterTable->rowCount(), 0);
    QCOMPARE(form->SendingSpeedSeries->count(), 0);
    // Started afresh once more within the second: a copy of its own beside the first.
    form->StartAfreshButton->click();
    QStringList copies = QDir(dir_->path()).entryList({"history-*.sqlite"}, QDir::Files, QDir::Name);
    QCOMPARE(copies.size(), 2);
    // By time, and within one second the one without a number first.
    std::sort(copies.begin(), copies.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    SessionHistory first(dir_->filePath(copies[0]));
    QVERIFY(first.openForReading());
    QCOMPARE(first.progress().size(), 3);
    QCOMPARE(first.sendingPractices().size(), 1);
    // The history carries on.
    QVERIFY(history_->addSession(session("Text file", 5, 0)) > 0);
    form->Reload();
    QCOMPARE(form->SessionTable->model()->rowCount(), 1);
}

QTEST_MAIN(ProgressWindowTest)
#include "tst_progresswindow.moc"
